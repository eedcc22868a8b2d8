// The index of a large object's keys, and the keyed hash under it: linear whatever the keys.
#include "common/key_index.h"
#include "common/keyed_hash.h"
#include "support/colliding_keys.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

namespace {
// Adds every key; the probes it took.
size_t probes_for(const std::vector<std::string>& keys, const HashKey& key) {
  KeyIndex index(key);
  auto key_at = [&](uint32_t pos) -> std::string_view { return keys[pos]; };
  for (uint32_t i = 0; i < keys.size(); ++i) EXPECT_FALSE(index.find_or_add(keys[i], i, key_at)) << keys[i];
  return index.probes();
}

TEST(KeyedHash, IsSipHash24) {
  // The reference vector of SipHash-2-4: key 00..0f, message 00..0e.
  HashKey key;
  std::iota(key.begin(), key.end(), 0);
  std::string message(15, '\0');
  std::iota(message.begin(), message.end(), 0);
  EXPECT_EQ(keyed_hash(message, key), 0xa129ca6149be45e5ull);
}

TEST(KeyedHash, TheProcessKeyIsDrawnOnce) {
  EXPECT_NE(process_hash_key(), HashKey{}) << "an all-zero key is a key anybody knows";
  EXPECT_EQ(&process_hash_key(), &process_hash_key());
  EXPECT_EQ(KeyedHash{}("ground"), keyed_hash("ground", process_hash_key()));
}

TEST(KeyIndex, FindsEachEarlierKey) {
  std::vector<std::string> keys;
  for (int i = 0; i < 500; ++i) keys.push_back("k" + std::to_string(i));
  KeyIndex index;
  auto key_at = [&](uint32_t pos) -> std::string_view { return keys[pos]; };
  for (uint32_t i = 0; i < keys.size(); ++i) ASSERT_FALSE(index.find_or_add(keys[i], i, key_at));
  for (uint32_t i = 0; i < keys.size(); i += 7) EXPECT_EQ(index.find_or_add(keys[i], 9999, key_at), i) << keys[i];
  EXPECT_FALSE(index.find_or_add("k500", 500, key_at));
}

// Keys that all land on one slot when the hash key is known: the index then probes quadratically,
// which is what an unkeyed (or fixed-key) index would do for an attacker.
TEST(KeyIndex, KeysAimedAtAKnownKeySpreadUnderTheProcessKey) {
  const std::vector<std::string> keys = slot_colliding_keys(1500, 12, HashKey{});
  EXPECT_GT(probes_for(keys, HashKey{}), keys.size() * keys.size() / 4) << "the keys do collide";
  EXPECT_LT(probes_for(keys, process_hash_key()), keys.size() * 3);
}

TEST(KeyIndex, KeysOfOneStdHashSpreadUnderTheProcessKey) {
  const std::vector<std::string> keys = std_hash_colliding_keys(12);
  std::set<size_t> hashes;
  for (const std::string& k : keys) hashes.insert(std::hash<std::string>{}(k));
  ASSERT_EQ(hashes.size(), 1u) << "the keys share one std::hash value";
  ASSERT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
  EXPECT_LT(probes_for(keys, process_hash_key()), keys.size() * 3);
}
}  // namespace
