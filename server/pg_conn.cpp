/*
 * Runs SQL on one PostgreSQL connection through libpq's non-blocking calls, so that each statement
 * has a deadline. run and exec_fixed send a command, await flushes it and collects the result, and
 * wait_for does the polling. Errors go through fail, which frees the result and lets raise pick
 * the exception from the SQLSTATE. A statement that gets no answer in time closes the connection
 * for good. PgTx rolls back on destruction unless it was marked done.
 */
#include "server/pg_conn.h"

#include <poll.h>

#include <cerrno>
#include <charconv>
#include <cstring>

namespace {
using Why = StoreUnavailable::Why;

// What the caller can do about a failure decides its kind, as for SQLite: try again (busy), free
// space (full), or nothing until the server is back (gone); anything else is a fault of ours.
[[noreturn]] void raise(const std::string& state, const std::string& msg, bool connection_lost) {
  if (connection_lost) throw StoreUnavailable(Why::Gone, msg);
  // Serialization failures and deadlocks undo the transaction, but running it again can succeed,
  // so they get a type of their own.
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
  // Only the pointer is handed on, so the copy in kept_ has to stay alive and unmoved until the
  // statement is sent.
  kept_.push_back(v);
  return push(kept_.back().c_str(), int(v.size()), 0);
}
PgParams& PgParams::add(int64_t v) { return add(std::to_string(v)); }
// The std::string is needed: a bare const char* would convert to bool and call this same overload
// without end.
PgParams& PgParams::add(bool v) { return add(std::string(v ? "t" : "f")); }
PgParams& PgParams::add_null() { return push(nullptr, 0, 0); }
PgParams& PgParams::add_bytes(const std::string& v) {
  kept_.push_back(v);
  // Format 1 is binary, where the length counts and zero bytes pass through; a text value ends at
  // its first zero byte.
  return push(kept_.back().data(), int(v.size()), 1);
}

int64_t PgResult::changed() const {
  const char* n = PQcmdTuples(r_.get());
  return n && *n ? std::strtoll(n, nullptr, 10) : 0;
}

std::string PgResult::text(int row, int col) const {
  return std::string(PQgetvalue(r_.get(), row, col), size_t(PQgetlength(r_.get(), row, col)));
}

// Needs a row in text form; a NULL has length 0, so v stays 0.
int64_t PgResult::whole(int row, int col) const {
  const char* p = PQgetvalue(r_.get(), row, col);
  int64_t v = 0;
  std::from_chars(p, p + PQgetlength(r_.get(), row, col), v);
  return v;
}

bool PgResult::truth(int row, int col) const { return PQgetvalue(r_.get(), row, col)[0] == 't'; }

PgConn::PgConn(const std::string& conninfo, std::chrono::milliseconds answer_wait) : answer_wait_(answer_wait) {
  // Defaults first: the caller's own words, expanded from dbname, override them.
  const char* keys[] = {"connect_timeout", "application_name", "tcp_user_timeout", "keepalives_idle",
                        "client_encoding", "dbname",           nullptr};
  const char* values[] = {"2", "zodaro-service", "5000", "5", "UTF8", conninfo.c_str(), nullptr};
  // The 1 makes libpq expand dbname, so conninfo may be a URL or key=value words.
  conn_ = PQconnectdbParams(keys, values, 1);
  if (!ok()) {
    const std::string msg = "cannot reach the database: " + first_line(conn_ ? PQerrorMessage(conn_) : "no memory");
    // The message is copied first because it belongs to conn_. The connection is freed here
    // because a destructor does not run when its constructor throws.
    PQfinish(conn_);
    throw StoreUnavailable(Why::Gone, msg);
  }
  PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);  // the service logs nothing
  PQsetnonblocking(conn_, 1);  // every wait is ours to bound
  exec_fixed("SET idle_in_transaction_session_timeout = '30s'");
}

PgConn::~PgConn() { PQfinish(conn_); }

void PgConn::fail(PGresult* r, const char* what) {
  const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
  const std::string msg = std::string(what) + ": " + first_line(r ? PQresultErrorMessage(r) : PQerrorMessage(conn_));
  const std::string code = state ? state : "";
  // code and msg are copies by now; state points into r and would dangle after this.
  PQclear(r);
  raise(code, msg, !ok());
}

void PgConn::wait_for(short events, std::chrono::steady_clock::time_point until) {
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    pollfd p{PQsocket(conn_), events, 0};
    // The time left is worked out anew on each pass, so interrupted polls cannot stretch the
    // deadline; less than a millisecond counts as none.
    const int n = left.count() > 0 ? ::poll(&p, 1, int(left.count())) : 0;
    if (n > 0) return;
    if (n < 0 && errno == EINTR) continue;
    // Given up with its connection: a later statement must never read this one's late answer, and a
    // transaction on it ends with it on the server.
    PQfinish(conn_);
    conn_ = nullptr;
    throw PgNoAnswer("the database did not answer within " + std::to_string(answer_wait_.count()) + " ms");
  }
}

PGresult* PgConn::await(const char* what) {
  // One deadline covers sending and answering: with 5000 ms, a flush that takes 4000 leaves 1000
  // for the results.
  const auto until = std::chrono::steady_clock::now() + answer_wait_;
  for (int f; (f = PQflush(conn_)) != 0;) {
    if (f < 0) fail(nullptr, what);
    // Input is read while sending, because a server blocked on its own output may stop reading
    // ours, and then neither side could go on.
    wait_for(POLLOUT | POLLIN, until);
    if (!PQconsumeInput(conn_)) fail(nullptr, what);
  }
  PGresult* kept = nullptr;
  auto failed = [](PGresult* r) {
    const auto st = PQresultStatus(r);
    return st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK;
  };
  // libpq takes no new command until PQgetResult has returned null, so the loop drains the results
  // and keeps the last one, or the first that failed.
  for (;;) {
    while (PQisBusy(conn_)) {
      try {
        wait_for(POLLIN, until);
      } catch (...) {
        PQclear(kept);
        throw;
      }
      if (!PQconsumeInput(conn_)) {
        PQclear(kept);
        fail(nullptr, what);
      }
    }
    PGresult* r = PQgetResult(conn_);
    if (!r) return kept;
    if (kept && failed(kept)) {
      PQclear(r);
      continue;
    }
    PQclear(kept);
    kept = r;
  }
}

void PgConn::exec_fixed(const char* sql) {
  if (!PQsendQuery(conn_, sql)) fail(nullptr, "exec");
  PGresult* r = await("exec");
  const auto st = PQresultStatus(r);
  if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) fail(r, "exec");
  PQclear(r);
}

PgResult PgConn::run(const std::string& sql, const PgParams& p, bool binary_rows) {
  auto it = prepared_.find(sql);
  if (it == prepared_.end()) {
    std::string name = std::to_string(prepared_.size());
    name.insert(0, 1, 's');
    if (!PQsendPrepare(conn_, name.c_str(), sql.c_str(), p.count(), nullptr)) fail(nullptr, "prepare");
    PGresult* r = await("prepare");
    if (PQresultStatus(r) != PGRES_COMMAND_OK) fail(r, "prepare");
    PQclear(r);
    // Remembered only once the server has accepted it, so a failed prepare is tried again next
    // time.
    it = prepared_.emplace(sql, name).first;
  }
  if (!PQsendQueryPrepared(conn_, it->second.c_str(), p.count(), p.values(), p.lengths(), p.formats(),
                           binary_rows ? 1 : 0))
    fail(nullptr, "query");
  PGresult* r = await("query");
  const auto st = PQresultStatus(r);
  if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) fail(r, "query");
  return PgResult(r);
}

void PgConn::rollback() {
  if (!ok()) return;
  // Errors stop here because ~PgTx calls this, and an exception leaving a destructor would end the
  // program.
  try {
    exec_fixed("ROLLBACK");
  } catch (const std::exception&) {
    // A connection that cannot roll back is given up or broken; either way its transaction ends.
  }
}

PgTx::~PgTx() {
  if (!done_) c_.rollback();
}
