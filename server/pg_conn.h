#pragma once
// A thin RAII layer over libpq: a connection that keeps its prepared statements, results, and
// parameters that are always sent apart from the statement's text.
// Failures throw: StoreUnavailable when the server cannot be reached, is busy, full or read-only;
// PgRetry for a transaction the server gave up (deadlock, serialization); else std::runtime_error.
#include "server/store.h"

#include <libpq-fe.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

/// The server ended the transaction to resolve a conflict; running it again may succeed.
struct PgRetry : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The server gave no answer within the wait: the connection was given up. Not worth trying again
/// at once (the wait is what it would cost again).
struct PgNoAnswer : StoreUnavailable {
  explicit PgNoAnswer(const std::string& what) : StoreUnavailable(Why::Gone, what) {}
};

/// Parameters of one statement: whole numbers and texts as text, bytes as binary.
class PgParams {
 public:
  PgParams& add(int64_t v);
  PgParams& add(const std::string& v);
  PgParams& add(bool v);
  PgParams& add_bytes(const std::string& v);
  PgParams& add_null();
  /// An optional text, NULL when absent.
  PgParams& add(const std::optional<std::string>& v) { return v ? add(*v) : add_null(); }

  int count() const { return int(values_.size()); }
  const char* const* values() const { return values_.data(); }
  const int* lengths() const { return lengths_.data(); }
  const int* formats() const { return formats_.data(); }

 private:
  PgParams& push(const char* p, int length, int format);
  std::deque<std::string> kept_;  // stable addresses for the values
  std::vector<const char*> values_;
  std::vector<int> lengths_, formats_;
};

/// One statement's rows.
class PgResult {
 public:
  explicit PgResult(PGresult* r) : r_(r, PQclear) {}
  int rows() const { return PQntuples(r_.get()); }
  /// Rows a write changed.
  int64_t changed() const;
  bool null(int row, int col) const { return PQgetisnull(r_.get(), row, col) != 0; }
  std::string text(int row, int col) const;
  int64_t whole(int row, int col) const;
  bool truth(int row, int col) const;

 private:
  std::unique_ptr<PGresult, void (*)(PGresult*)> r_;
};

class PgConn {
 public:
  /// Connects with conninfo (a postgresql:// address or key=value words); throws StoreUnavailable
  /// when the server cannot be reached. A statement whose answer has not come within answer_wait
  /// is given up with the connection (StoreUnavailable): a server that stops answering holds no
  /// request for longer.
  explicit PgConn(const std::string& conninfo, std::chrono::milliseconds answer_wait = std::chrono::seconds(5));
  ~PgConn();
  PgConn(const PgConn&) = delete;
  PgConn& operator=(const PgConn&) = delete;

  /// Runs sql, prepared on this connection at first use, with p bound as data; binary_rows asks
  /// for the rows in binary form (for bytea columns).
  PgResult run(const std::string& sql, const PgParams& p = {}, bool binary_rows = false);
  /// Runs fixed SQL text of ours without parameters (transactions, migrations); never data.
  void exec_fixed(const char* sql);
  /// Ends an open transaction without keeping it; never throws.
  void rollback();
  /// Whether the connection still works.
  bool ok() const { return PQstatus(conn_) == CONNECTION_OK; }

 private:
  [[noreturn]] void fail(PGresult* r, const char* what);
  /// Sends what was queued and collects its results within the answer wait: the first that
  /// failed, else the last.
  PGresult* await(const char* what);
  /// Waits for the socket until the deadline; past it, gives the connection up and throws.
  void wait_for(short events, std::chrono::steady_clock::time_point until);
  PGconn* conn_ = nullptr;
  std::chrono::milliseconds answer_wait_;
  std::unordered_map<std::string, std::string> prepared_;  // sql to statement name
};

/// BEGIN (or fixed text of ours that begins) on construction; ROLLBACK unless commit() was called.
class PgTx {
 public:
  explicit PgTx(PgConn& c, const char* begin = "BEGIN") : c_(c) { c_.exec_fixed(begin); }
  ~PgTx();
  PgTx(const PgTx&) = delete;
  PgTx& operator=(const PgTx&) = delete;
  void commit() {
    c_.exec_fixed("COMMIT");
    done_ = true;
  }

 private:
  PgConn& c_;
  bool done_ = false;
};
