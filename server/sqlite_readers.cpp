/*
 * Lends out a fixed set of read connections: lease() blocks until one is free, and the end of the
 * lease hands it back through give_back().
 */
#include "server/sqlite_readers.h"

ReaderPool::ReaderPool(const std::string& path, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    all_.push_back(std::make_unique<Db>(path, Db::Use::Read));
    free_.push_back(all_.back().get());
  }
}

ReaderPool::Lease ReaderPool::lease() {
  std::unique_lock lock(mu_);
  freed_.wait(lock, [this] { return !free_.empty(); });
  Db* db = free_.back();
  free_.pop_back();
  return Lease(*this, db);
}

void ReaderPool::give_back(Db* db) {
  {
    std::lock_guard lock(mu_);
    free_.push_back(db);
  }
  freed_.notify_one();
}
