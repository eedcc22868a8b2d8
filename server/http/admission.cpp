/*
 * Keeps a total and a count per address under one mutex; leave() must get the same string that
 * enter() took.
 */
#include "server/http/admission.h"

namespace http {

bool Admission::enter(const std::string& address) {
  std::lock_guard lock(mu_);
  if (open_ >= in_all_) return false;
  auto it = by_address_.find(address);
  if (it != by_address_.end() && it->second >= per_address_) return false;
  // Emplacing comes before either count changes, so a throw here leaves both as they were.
  if (it == by_address_.end()) it = by_address_.emplace(address, 0).first;
  ++it->second;
  ++open_;
  return true;
}

void Admission::leave(const std::string& address) {
  std::lock_guard lock(mu_);
  auto it = by_address_.find(address);
  if (it == by_address_.end()) return;
  --open_;
  if (--it->second == 0) by_address_.erase(it);
}

size_t Admission::open() const {
  std::lock_guard lock(mu_);
  return open_;
}

}  // namespace http
