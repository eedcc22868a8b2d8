#pragma once
// A write that another process holds open on the service's SQLite database, until destroyed.
#include <sqlite3.h>

#include <QString>

class HeldWrite {
 public:
  explicit HeldWrite(const QString& db_path) {
    ok_ = sqlite3_open(db_path.toUtf8().constData(), &db_) == SQLITE_OK &&
          sqlite3_exec(db_, "BEGIN IMMEDIATE; UPDATE users SET coins = 1", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~HeldWrite() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
  }
  HeldWrite(const HeldWrite&) = delete;
  HeldWrite& operator=(const HeldWrite&) = delete;

  /// Whether the write lock is held.
  bool ok() const { return ok_; }

 private:
  sqlite3* db_ = nullptr;
  bool ok_ = false;
};
