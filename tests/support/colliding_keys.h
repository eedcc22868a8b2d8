#pragma once
// Keys an attacker would send to flood a hash index: all with one std::hash<std::string> value,
// or all on one slot of an index hashed with SipHash under a key the attacker knows.
#include "common/keyed_hash.h"

#include <cstddef>
#include <string>
#include <vector>

/// 2^units distinct keys of 16 * units bytes of text (UTF-8) with equal std::hash<std::string>.
std::vector<std::string> std_hash_colliding_keys(int units);

/// n distinct keys whose keyed_hash under key agrees in the low bits (an index of up to 2^bits
/// slots puts them all on one slot); about n * 2^bits hashes to find.
std::vector<std::string> slot_colliding_keys(size_t n, int bits, const HashKey& key);

/// A JSON object text of the keys, each with the value 0.
std::string object_of_keys(const std::vector<std::string>& keys);
