#pragma once
// Counts open connections in all and per client address, so that one address, or a crowd of
// them, cannot hold every connection the service can keep.
#include <cstddef>
#include <map>
#include <mutex>
#include <string>

namespace http {

class Admission {
 public:
  Admission(size_t in_all, size_t per_address) : in_all_(in_all), per_address_(per_address) {}

  /// Takes a place for a new connection from address; false when either cap is reached.
  bool enter(const std::string& address);
  /// Gives back a place that enter() took.
  void leave(const std::string& address);
  /// Open connections in all.
  size_t open() const;

 private:
  const size_t in_all_, per_address_;
  mutable std::mutex mu_;
  size_t open_ = 0;
  // Ordered, not hashed: the keys come from outside.
  std::map<std::string, size_t, std::less<>> by_address_;
};

}  // namespace http
