/*
 * Hands out connections by slot index. lease() takes an index under the lock and opens or reopens
 * that slot's connection outside it; the Lease's destructor returns the index through give_back(),
 * which wakes one waiter.
 */
#include "server/pg_pool.h"

PgPool::PgPool(std::string conninfo, size_t size, std::chrono::milliseconds wait, std::chrono::milliseconds answer_wait)
    : conninfo_(std::move(conninfo)), wait_(wait), answer_wait_(answer_wait), slots_(size) {
  for (size_t i = size; i-- > 0;) free_.push_back(i);
  slots_[0] = std::make_unique<PgConn>(conninfo_, answer_wait_);
}

PgPool::Lease PgPool::lease() {
  size_t slot = 0;
  {
    std::unique_lock lock(mu_);
    if (!freed_.wait_for(lock, wait_, [this] { return !free_.empty(); }))
      throw StoreUnavailable(StoreUnavailable::Why::Busy, "every database connection is in use");
    slot = free_.back();
    free_.pop_back();
  }
  if (!slots_[slot] || !slots_[slot]->ok()) {
    slots_[slot].reset();
    try {
      slots_[slot] = std::make_unique<PgConn>(conninfo_, answer_wait_);
    } catch (...) {
      // No Lease exists yet, so its destructor cannot return the slot; without this, each failed
      // connect would shrink the pool by one.
      give_back(slot);
      throw;
    }
  }
  return Lease(*this, slot);
}

void PgPool::give_back(size_t slot) {
  {
    std::lock_guard lock(mu_);
    if (slots_[slot] && !slots_[slot]->ok()) slots_[slot].reset();
    free_.push_back(slot);
  }
  freed_.notify_one();
}
