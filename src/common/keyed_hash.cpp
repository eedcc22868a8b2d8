/*
 * Hashes text with libsodium's short hash under a caller's key, or under one drawn once per
 * process. Hashes made with the process key therefore mean nothing in another run.
 */
#include "common/keyed_hash.h"

#include <sodium.h>

#include <cstdlib>

const HashKey& process_hash_key() {
  static const HashKey key = [] {
    HashKey k{};
    // Without a random source a guessable key would be no key at all.
    if (sodium_init() < 0) std::abort();
    randombytes_buf(k.data(), k.size());
    return k;
  }();
  return key;
}

uint64_t keyed_hash(std::string_view bytes, const HashKey& key) {
  static_assert(crypto_shorthash_BYTES == sizeof(uint64_t) && crypto_shorthash_KEYBYTES == sizeof(HashKey));
  unsigned char out[crypto_shorthash_BYTES];
  crypto_shorthash(out, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), key.data());
  uint64_t h = 0;
  // Assembles the bytes little-endian, out[0] lowest, so the number doesn't depend on the
  // machine's byte order.
  for (int i = crypto_shorthash_BYTES - 1; i >= 0; --i) h = (h << 8) | out[i];
  return h;
}
