#pragma once
// Hashing text that comes from outside (keys of a document, ids of a palette): SipHash under a key
// drawn at random for this process, so nobody can choose many texts that fall on one slot.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

using HashKey = std::array<unsigned char, 16>;

/// This process's secret key, drawn once at the first use.
const HashKey& process_hash_key();

/// SipHash-2-4 of bytes under key.
uint64_t keyed_hash(std::string_view bytes, const HashKey& key);

/// A hasher for unordered containers of outside text, under the process's key.
struct KeyedHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return size_t(keyed_hash(s, process_hash_key())); }
};
