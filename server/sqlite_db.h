#pragma once
// A thin RAII layer over SQLite: one connection, prepared statements, transactions.
// Failures throw std::runtime_error; an open transaction then rolls back.
#include <sqlite3.h>

#include <cstdint>
#include <string>

class Stmt {
 public:
  Stmt(sqlite3* db, const char* sql);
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
  sqlite3* db_;
  sqlite3_stmt* st_ = nullptr;
};

class Db {
 public:
  /// Opens (creating) the file with WAL, foreign keys and a busy time-out.
  explicit Db(const std::string& path);
  ~Db();
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;

  /// Runs fixed SQL text of ours (schema, pragmas); never data.
  void exec_fixed(const char* sql);
  /// Rows changed by the last statement.
  int changes() const;
  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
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
