#include "server/pg_conn.h"

#include <charconv>
#include <cstring>

namespace {
using Why = StoreUnavailable::Why;

// What the caller can do about a failure decides its kind, as for SQLite: try again (busy), free
// space (full), or nothing until the server is back (gone); anything else is a fault of ours.
[[noreturn]] void raise(const std::string& state, const std::string& msg, bool connection_lost) {
  if (connection_lost) throw StoreUnavailable(Why::Gone, msg);
  if (state == "40001" || state == "40P01") throw PgRetry(msg);
  if (state == "53100") throw StoreUnavailable(Why::Full, msg);
  if (state == "55P03" || state == "57014" || state == "53300" || state == "53200")
    throw StoreUnavailable(Why::Busy, msg);
  if (state.rfind("08", 0) == 0 || state.rfind("57P", 0) == 0 || state == "25006")
    throw StoreUnavailable(Why::Gone, msg);
  throw std::runtime_error(msg);
}

std::string first_line(const char* msg) {
  std::string s = msg ? msg : "";
  return s.substr(0, s.find('\n'));
}
}  // namespace

PgParams& PgParams::push(const char* p, int length, int format) {
  values_.push_back(p);
  lengths_.push_back(length);
  formats_.push_back(format);
  return *this;
}

PgParams& PgParams::add(const std::string& v) {
  kept_.push_back(v);
  return push(kept_.back().c_str(), int(v.size()), 0);
}
PgParams& PgParams::add(int64_t v) { return add(std::to_string(v)); }
PgParams& PgParams::add(bool v) { return add(std::string(v ? "t" : "f")); }
PgParams& PgParams::add_null() { return push(nullptr, 0, 0); }
PgParams& PgParams::add_bytes(const std::string& v) {
  kept_.push_back(v);
  return push(kept_.back().data(), int(v.size()), 1);
}

int64_t PgResult::changed() const {
  const char* n = PQcmdTuples(r_.get());
  return n && *n ? std::strtoll(n, nullptr, 10) : 0;
}

std::string PgResult::text(int row, int col) const {
  return std::string(PQgetvalue(r_.get(), row, col), size_t(PQgetlength(r_.get(), row, col)));
}

int64_t PgResult::whole(int row, int col) const {
  const char* p = PQgetvalue(r_.get(), row, col);
  int64_t v = 0;
  std::from_chars(p, p + PQgetlength(r_.get(), row, col), v);
  return v;
}

bool PgResult::truth(int row, int col) const { return PQgetvalue(r_.get(), row, col)[0] == 't'; }

PgConn::PgConn(const std::string& conninfo) {
  // Defaults first: the caller's own words, expanded from dbname, override them.
  const char* keys[] = {"connect_timeout", "application_name", "tcp_user_timeout", "keepalives_idle",
                        "client_encoding", "dbname",           nullptr};
  const char* values[] = {"2", "zodaro-service", "5000", "5", "UTF8", conninfo.c_str(), nullptr};
  conn_ = PQconnectdbParams(keys, values, 1);
  if (!ok()) {
    const std::string msg = "cannot reach the database: " + first_line(conn_ ? PQerrorMessage(conn_) : "no memory");
    PQfinish(conn_);
    throw StoreUnavailable(Why::Gone, msg);
  }
  PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);  // the service logs nothing
  exec_fixed("SET idle_in_transaction_session_timeout = '30s'");
}

PgConn::~PgConn() { PQfinish(conn_); }

void PgConn::fail(PGresult* r, const char* what) {
  const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
  const std::string msg = std::string(what) + ": " + first_line(r ? PQresultErrorMessage(r) : PQerrorMessage(conn_));
  const std::string code = state ? state : "";
  PQclear(r);
  raise(code, msg, !ok());
}

void PgConn::exec_fixed(const char* sql) {
  PGresult* r = PQexec(conn_, sql);
  const auto st = PQresultStatus(r);
  if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) fail(r, "exec");
  PQclear(r);
}

PgResult PgConn::run(const std::string& sql, const PgParams& p, bool binary_rows) {
  auto it = prepared_.find(sql);
  if (it == prepared_.end()) {
    std::string name = std::to_string(prepared_.size());
    name.insert(0, 1, 's');
    PGresult* r = PQprepare(conn_, name.c_str(), sql.c_str(), p.count(), nullptr);
    if (PQresultStatus(r) != PGRES_COMMAND_OK) fail(r, "prepare");
    PQclear(r);
    it = prepared_.emplace(sql, name).first;
  }
  PGresult* r = PQexecPrepared(conn_, it->second.c_str(), p.count(), p.values(), p.lengths(), p.formats(),
                               binary_rows ? 1 : 0);
  const auto st = PQresultStatus(r);
  if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) fail(r, "query");
  return PgResult(r);
}

void PgConn::rollback() {
  if (ok()) PQclear(PQexec(conn_, "ROLLBACK"));
}

PgTx::~PgTx() {
  if (!done_) c_.rollback();
}
