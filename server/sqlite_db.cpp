/*
 * Opens SQLite connections, lends out their prepared statements and wraps transactions. A Stmt
 * borrows the connection's kept statement for its text, or prepares its own when that one is in
 * use, and gives it back reset on destruction. Failed prepares, binds, steps and fixed SQL go
 * through fail, which picks the exception. Stmt and Tx hold a reference to their Db, so the Db
 * must outlive both.
 */
#include "server/sqlite_db.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace {
using Why = StoreUnavailable::Why;

// What the caller can do about a failure decides its kind: wait (busy), free space (full), or
// nothing until the file is back (gone); anything else is a fault of ours.
[[noreturn]] void fail(sqlite3* db, const char* what) {
  const std::string msg = std::string(what) + ": " + sqlite3_errmsg(db);
  const int err = sqlite3_system_errno(db);
  // The low byte is the primary code: an extended SQLITE_IOERR_WRITE, 778, becomes 10,
  // SQLITE_IOERR.
  switch (sqlite3_extended_errcode(db) & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: throw StoreUnavailable(Why::Busy, msg);
    case SQLITE_FULL: throw StoreUnavailable(Why::Full, msg);
    case SQLITE_IOERR:
      // A full disk can also surface as an I/O error; the system errno tells it from a lost file.
      if (err == ENOSPC || err == EFBIG || err == EDQUOT) throw StoreUnavailable(Why::Full, msg);
      throw StoreUnavailable(Why::Gone, msg);
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN: throw StoreUnavailable(Why::Gone, msg);
    default: throw std::runtime_error(msg);
  }
}

// SQLite gives the -wal and -shm files the mode of the database file, so making that one
// owner-only is enough; a folder we create is owner-only as well.
void create_private(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash != std::string::npos && slash > 0) ::mkdir(path.substr(0, slash).c_str(), 0700);
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);
}
}  // namespace

Db::Db(const std::string& path, Use use) : path_(path) {
  if (use == Use::Write) create_private(path);
  const int flags = use == Use::Write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READWRITE;
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    // A failed open usually still yields a handle, and the message must be copied out before the
    // close that frees it.
    std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("cannot open database: " + msg);
  }
  struct stat st{};
  if (::stat(path.c_str(), &st) == 0) dev_ = st.st_dev, ino_ = st.st_ino;
  // Reads seldom wait (WAL), and then the usual five seconds; the writer waits until wait_until's
  // time, five seconds for what it does as it opens.
  busy_until_ = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  if (use == Use::Read) sqlite3_busy_timeout(db_, 5000);
  else sqlite3_busy_handler(db_, on_busy, this);
  if (use == Use::Read)
    exec_fixed("PRAGMA query_only=ON;");
  else
    exec_fixed("PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON; PRAGMA synchronous=NORMAL;");
}

int Db::on_busy(void* self, int tries) {
  const auto until = static_cast<Db*>(self)->busy_until_;
  if (std::chrono::steady_clock::now() >= until) return 0;
  std::this_thread::sleep_for(std::chrono::milliseconds(tries < 10 ? 1 : 10));
  return 1;
}

Db::~Db() {
  // sqlite3_close refuses while statements remain, so they go first.
  for (auto& [sql, c] : stmts_) sqlite3_finalize(c.st);
  sqlite3_close(db_);
}

void Db::check_file() const {
  struct stat st{};
  // An open descriptor keeps working after its file is deleted or swapped, so device and inode are
  // compared to notice that writes would go astray.
  if (::stat(path_.c_str(), &st) != 0 || st.st_dev != dev_ || st.st_ino != ino_) throw StoreUnavailable(Why::Gone, "the database file is gone or replaced");
}

sqlite3_stmt* Db::cached(const std::string& sql) {
  Cached& c = stmts_[sql];
  if (c.busy) return nullptr;
  if (!c.st && sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &c.st, nullptr) != SQLITE_OK) {
    stmts_.erase(sql);
    fail(db_, "prepare");
  }
  c.busy = true;
  return c.st;
}

void Db::give_back(const std::string& sql) {
  auto it = stmts_.find(sql);
  if (it == stmts_.end()) return;
  sqlite3_reset(it->second.st);
  // Reset alone keeps the bound values, which would then reach the next user of this text.
  sqlite3_clear_bindings(it->second.st);
  it->second.busy = false;
}

void Db::exec_fixed(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(db_, "exec");
}
int Db::changes() const { return sqlite3_changes(db_); }

Stmt::Stmt(Db& db, const std::string& sql) : db_(db), sql_(sql), st_(db.cached(sql)) {
  if (st_) return;
  own_ = true;
  if (sqlite3_prepare_v2(db.handle(), sql.c_str(), -1, &st_, nullptr) != SQLITE_OK) {
    sqlite3_finalize(st_);
    fail(db.handle(), "prepare");
  }
}
Stmt::~Stmt() {
  if (own_) sqlite3_finalize(st_);
  else db_.give_back(sql_);
}

Stmt& Stmt::bind(int i, int64_t v) {
  if (sqlite3_bind_int64(st_, i, v) != SQLITE_OK) fail(db_.handle(), "bind");
  return *this;
}
Stmt& Stmt::bind(int i, const std::string& v) {
  // SQLITE_TRANSIENT has SQLite copy the bytes, so the caller may pass a temporary.
  if (sqlite3_bind_text(st_, i, v.data(), int(v.size()), SQLITE_TRANSIENT) != SQLITE_OK) fail(db_.handle(), "bind");
  return *this;
}
Stmt& Stmt::bind_blob(int i, const std::string& v) {
  if (sqlite3_bind_blob(st_, i, v.data(), int(v.size()), SQLITE_TRANSIENT) != SQLITE_OK) fail(db_.handle(), "bind");
  return *this;
}

bool Stmt::step() {
  int rc = sqlite3_step(st_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  fail(db_.handle(), "step");
}
void Stmt::run() {
  while (step()) {
  }
}

int64_t Stmt::whole(int col) const { return sqlite3_column_int64(st_, col); }
std::string Stmt::text(int col) const {
  // Text first, then its byte count, as the conversion can change the length; NULL gives an empty
  // string.
  auto p = reinterpret_cast<const char*>(sqlite3_column_text(st_, col));
  return p ? std::string(p, size_t(sqlite3_column_bytes(st_, col))) : std::string();
}
std::string Stmt::blob(int col) const {
  auto p = static_cast<const char*>(sqlite3_column_blob(st_, col));
  return p ? std::string(p, size_t(sqlite3_column_bytes(st_, col))) : std::string();
}

// Taking the write lock up front puts the wait here, not halfway through when a read turns into a
// write.
Tx::Tx(Db& db) : db_(db) { db_.exec_fixed("BEGIN IMMEDIATE"); }
Tx::~Tx() {
  // Not exec_fixed, which could throw during unwinding; if SQLite has already rolled back by
  // itself, the error from this call is ignored.
  if (!done_) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}
void Tx::commit() {
  // A failed COMMIT throws with done_ still false, so the destructor rolls back.
  db_.exec_fixed("COMMIT");
  done_ = true;
}
