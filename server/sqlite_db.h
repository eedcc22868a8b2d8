#pragma once
// A thin RAII layer over SQLite: connections that keep their prepared statements, transactions.
// Failures throw: StoreUnavailable when the file is gone, unwritable, busy or full, else
// std::runtime_error; an open transaction then rolls back.
#include "server/store.h"

#include <sqlite3.h>

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

class Db {
 public:
  enum class Use { Write, Read };
  /// Opens (creating, owner-only: folder 0700, files 0600) the file with WAL, foreign keys and a
  /// busy time-out; a Read connection only reads and creates nothing.
  explicit Db(const std::string& path, Use use = Use::Write);
  ~Db();
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;

  /// Runs fixed SQL text of ours (schema, pragmas); never data.
  void exec_fixed(const char* sql);
  /// Rows changed by the last statement.
  int changes() const;
  sqlite3* handle() const { return db_; }
  /// Throws StoreUnavailable unless the path still names the file this connection opened.
  void check_file() const;
  /// When a lock held by another connection stops being waited for: the statements after this
  /// give up (busy) at that time rather than after the usual five seconds.
  void wait_until(std::chrono::steady_clock::time_point t) { busy_until_ = t; }

 private:
  friend class Stmt;
  /// The connection's prepared statement for sql, prepared on first use; nullptr when in use.
  sqlite3_stmt* cached(const std::string& sql);
  void give_back(const std::string& sql);

  static int on_busy(void* self, int tries);
  sqlite3* db_ = nullptr;
  std::string path_;
  std::chrono::steady_clock::time_point busy_until_{};
  dev_t dev_ = 0;
  ino_t ino_ = 0;
  struct Cached {
    sqlite3_stmt* st = nullptr;
    bool busy = false;
  };
  std::unordered_map<std::string, Cached> stmts_;
};

class Stmt {
 public:
  /// The statement for sql on db, reusing the connection's prepared one when it is free.
  Stmt(Db& db, const std::string& sql);
  ~Stmt();
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;

  /// Binds parameter i (from 1) as a whole number, text or blob.
  Stmt& bind(int i, int64_t v);
  Stmt& bind(int i, const std::string& v);
  Stmt& bind_blob(int i, const std::string& bytes);
  /// Runs one step; true when a row is ready.
  bool step();
  /// Runs to completion, for statements without rows.
  void run();
  int64_t whole(int col) const;
  std::string text(int col) const;
  std::string blob(int col) const;

 private:
  Db& db_;
  std::string sql_;
  sqlite3_stmt* st_ = nullptr;
  bool own_ = false;  // prepared for this use alone, because the cached one was busy
};

/// BEGIN IMMEDIATE on construction; rolls back unless commit() was called.
class Tx {
 public:
  explicit Tx(Db& db);
  ~Tx();
  void commit();

 private:
  Db& db_;
  bool done_ = false;
};
