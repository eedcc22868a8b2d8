#pragma once
// Games made ready to answer, kept by id and revision (see revision_cache.h).
#include "server/editor_payload.h"
#include "server/revision_cache.h"

/// The bytes an entry stands for.
size_t served_bytes(const ServedGame& g);

class GameCache {
 public:
  /// Keeps at most max_bytes of texts; 0 keeps nothing.
  explicit GameCache(size_t max_bytes) : kept_(max_bytes) {}

  /// The game kept at that revision, or nullptr.
  std::shared_ptr<const ServedGame> find(const std::string& id, int64_t revision) { return kept_.find(id, revision); }
  /// Keeps g (in place of an older revision of it), forgetting the least used past the bound.
  void keep(std::shared_ptr<const ServedGame> g) {
    const size_t bytes = served_bytes(*g);
    const std::string id = g->game.id;
    const int64_t revision = g->game.revision;  // read before g is moved into the call
    kept_.keep(id, revision, std::move(g), bytes);
  }

 private:
  RevisionCache<ServedGame> kept_;
};
