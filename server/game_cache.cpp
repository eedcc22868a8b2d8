#include "server/game_cache.h"

size_t served_bytes(const ServedGame& g) {
  return g.def.size() + g.palette.size() + 2 * g.studio_text.size() + g.game.name.size() + 256;
}

std::shared_ptr<const ServedGame> GameCache::find(const std::string& id, int64_t revision) {
  std::lock_guard lock(mu_);
  auto it = by_id_.find(id);
  if (it == by_id_.end() || (*it->second)->game.revision != revision) return nullptr;
  order_.splice(order_.begin(), order_, it->second);
  return order_.front();
}

void GameCache::forget(Order::iterator it) {
  bytes_ -= served_bytes(**it);
  by_id_.erase((*it)->game.id);
  order_.erase(it);
}

void GameCache::keep(std::shared_ptr<const ServedGame> g) {
  const size_t size = served_bytes(*g);
  if (size > max_bytes_) return;
  std::lock_guard lock(mu_);
  if (auto it = by_id_.find(g->game.id); it != by_id_.end()) {
    // Two requests may fetch different revisions at once: the newer stays.
    if ((*it->second)->game.revision > g->game.revision) return;
    forget(it->second);
  }
  while (!order_.empty() && bytes_ + size > max_bytes_) forget(std::prev(order_.end()));
  order_.push_front(std::move(g));
  by_id_[order_.front()->game.id] = order_.begin();
  bytes_ += size;
}
