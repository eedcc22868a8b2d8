#include "server/game_cache.h"

// Sizes a cache entry, counting the studio as text and parsed.
size_t served_bytes(const ServedGame& g) {
  return g.def.size() + g.palette.size() + 2 * g.studio_text.size() + g.game.name.size() + 256;
}
