#pragma once
// Things made from one revision of a game, kept by the game's id and that revision. A revision's
// texts never change (every save makes a new one), so an entry is right for as long as the
// database still holds that revision; callers ask the database for the current one first, so a
// save on another instance is seen at once. Bounded in bytes; the least recently used go first.
#include <cstdint>
#include <future>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

template <class T>
class RevisionCache {
 public:
  using Ptr = std::shared_ptr<const T>;
  /// Keeps at most max_bytes; 0 keeps nothing.
  explicit RevisionCache(size_t max_bytes) : max_bytes_(max_bytes) {}

  /// What is kept for key at that revision, or nullptr.
  Ptr find(const std::string& key, int64_t revision) {
    std::lock_guard lock(mu_);
    auto it = by_key_.find(key);
    if (it == by_key_.end() || it->second->revision != revision) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return order_.front().value;
  }

  /// Keeps value for key at revision (in place of an older revision), forgetting the least used
  /// past the bound; a newer revision already kept stays.
  void keep(const std::string& key, int64_t revision, Ptr value, size_t bytes) {
    if (bytes > max_bytes_) return;
    std::lock_guard lock(mu_);
    if (auto it = by_key_.find(key); it != by_key_.end()) {
      // Two requests may fetch different revisions at once: the newer stays.
      if (it->second->revision > revision) return;
      forget(it->second);
    }
    while (!order_.empty() && bytes_ + bytes > max_bytes_) forget(std::prev(order_.end()));
    order_.push_front({key, revision, bytes, std::move(value)});
    by_key_[key] = order_.begin();
    bytes_ += bytes;
  }

  /// What is kept for key at revision, else made by make() and kept. Requests that miss at once
  /// wait for one make() instead of each making their own: a crowd costs one build, not many.
  template <class Make, class Bytes>
  Ptr find_or_make(const std::string& key, int64_t revision, Make make, Bytes bytes_of) {
    if (Ptr kept = find(key, revision)) return kept;
    const std::string slot = key + '\n' + std::to_string(revision);
    std::promise<Ptr> mine;
    std::shared_future<Ptr> pending;
    {
      std::lock_guard lock(mu_);
      auto [it, first] = making_.try_emplace(slot);
      if (first) it->second = mine.get_future().share();
      else pending = it->second;
    }
    if (pending.valid()) return pending.get();
    Ptr made;
    try {
      made = std::make_shared<const T>(make());
      keep(key, revision, made, bytes_of(*made));
      mine.set_value(made);
    } catch (...) {
      mine.set_exception(std::current_exception());
      std::lock_guard lock(mu_);
      making_.erase(slot);
      throw;
    }
    std::lock_guard lock(mu_);
    making_.erase(slot);
    return made;
  }

 private:
  struct Entry {
    std::string key;
    int64_t revision;
    size_t bytes;
    Ptr value;
  };
  using Order = std::list<Entry>;  // most recently used first
  void forget(typename Order::iterator it) {
    bytes_ -= it->bytes;
    by_key_.erase(it->key);
    order_.erase(it);
  }
  const size_t max_bytes_;
  size_t bytes_ = 0;
  Order order_;
  // Keys are ids that name stored games (checked before any look-up), never free outside text.
  std::unordered_map<std::string, typename Order::iterator> by_key_;
  std::map<std::string, std::shared_future<Ptr>> making_;
  std::mutex mu_;
};
