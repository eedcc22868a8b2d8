#pragma once
// A fixed number of PostgreSQL connections shared by the request threads. A connection that broke
// is opened again on its next use, so the service recovers by itself when the server comes back.
#include "server/pg_conn.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class PgPool {
 public:
  /// Up to size connections to conninfo; a caller waits at most wait for one (then busy), and a
  /// statement at most answer_wait for its answer. Opens the first at once, so a server that
  /// cannot be reached is known at start (StoreUnavailable).
  PgPool(std::string conninfo, size_t size, std::chrono::milliseconds wait, std::chrono::milliseconds answer_wait);

  /// One connection for the caller alone until the lease ends.
  class Lease {
   public:
    Lease(PgPool& pool, size_t slot) : pool_(pool), slot_(slot) {}
    ~Lease() { pool_.give_back(slot_); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    PgConn& operator*() const { return *pool_.slots_[slot_]; }

   private:
    PgPool& pool_;
    size_t slot_;
  };

  /// Waits for a free connection and makes sure it is open; throws StoreUnavailable when none is
  /// free in time (busy) or the server cannot be reached (gone).
  Lease lease();

 private:
  void give_back(size_t slot);
  const std::string conninfo_;
  const std::chrono::milliseconds wait_, answer_wait_;
  std::vector<std::unique_ptr<PgConn>> slots_;  // empty: not open (yet, or since it broke)
  std::vector<size_t> free_;
  std::mutex mu_;
  std::condition_variable freed_;
};
