#pragma once
// Games made ready to answer, kept by id and revision. A revision's texts never change (every save
// makes a new one), so an entry is right for as long as the database still holds that revision,
// and each request asks it for the current one first: a save on another instance is seen at once.
// Bounded in bytes; the least recently used go first.
#include "server/editor_payload.h"

#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

class GameCache {
 public:
  /// Keeps at most max_bytes of texts; 0 keeps nothing.
  explicit GameCache(size_t max_bytes) : max_bytes_(max_bytes) {}

  /// The game kept at that revision, or nullptr.
  std::shared_ptr<const ServedGame> find(const std::string& id, int64_t revision);
  /// Keeps g (in place of an older revision of it), forgetting the least used past the bound.
  void keep(std::shared_ptr<const ServedGame> g);

 private:
  using Order = std::list<std::shared_ptr<const ServedGame>>;  // most recently used first
  void forget(Order::iterator it);
  const size_t max_bytes_;
  size_t bytes_ = 0;
  Order order_;
  std::unordered_map<std::string, Order::iterator> by_id_;
  std::mutex mu_;
};

/// The bytes an entry stands for.
size_t served_bytes(const ServedGame& g);
