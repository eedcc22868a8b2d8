#pragma once
// Read connections beside the writer: in WAL mode a read sees the last commit and never waits
// behind a write transaction, in this process or another.
#include "server/sqlite_db.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

class ReaderPool {
 public:
  /// Opens n read connections to an existing database file.
  ReaderPool(const std::string& path, size_t n);

  /// One connection for the caller alone until the lease ends.
  class Lease {
   public:
    Lease(ReaderPool& pool, Db* db) : pool_(pool), db_(db) {}
    ~Lease() { pool_.give_back(db_); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    Db& operator*() const { return *db_; }

   private:
    ReaderPool& pool_;
    Db* db_;
  };

  /// Waits for a free connection.
  Lease lease();

 private:
  void give_back(Db* db);
  std::vector<std::unique_ptr<Db>> all_;
  std::vector<Db*> free_;
  std::mutex mu_;
  std::condition_variable freed_;
};
