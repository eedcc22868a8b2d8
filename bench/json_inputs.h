#pragma once
// The texts the JSON benchmarks read: a large game as the service serves it, and the hostile
// bodies of the service's tests.
#include "common/json_read.h"

#include <string>

/// The sample project with 64 x 64 levels added until its text passes bytes (1 MB: the game the
/// opening figures use).
Json big_payload(size_t bytes = 1000000);
/// The text of big_payload(), made once.
const std::string& game_text();
/// 8 MiB of one object of about 900,000 small keys ({"0":0,"1":0,...}).
const std::string& many_keys_text();
/// An object of 32,768 keys that share one std::hash<std::string> value (8 MiB).
const std::string& std_hash_collisions_text();
/// An object of 4,096 keys on one slot of an index hashed with SipHash under an all-zero key.
const std::string& known_key_collisions_text();
/// 4,096 lists nested 256 deep, the deepest a parse accepts, side by side (2 MiB).
const std::string& deep_lists_text();
/// 100,000 nested lists, which a parse refuses.
const std::string& too_deep_text();
