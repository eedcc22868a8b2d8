// Games kept ready to answer: found only at their revision, bounded in bytes, least used out first.
#include "server/game_cache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {
// Tests two caches that look things up by id and revision: one is handed finished games, the other
// builds a missing value itself. The games made here get their size from the length of def, and
// the bounds are worked out with served_bytes, so the tests do not depend on how many bytes an
// entry takes besides its text. Each test uses a cache of its own.
std::shared_ptr<const ServedGame> served(const std::string& id, int64_t revision, size_t def_bytes = 1000) {
  ServedGame g;
  g.game.id = id;
  g.game.revision = revision;
  g.def = std::string(def_bytes, 'd');
  return std::make_shared<const ServedGame>(std::move(g));
}

TEST(GameCache, FindsAGameOnlyAtTheRevisionItKept) {
  GameCache c(1 << 20);
  c.keep(served("a", 3));
  EXPECT_TRUE(c.find("a", 3));
  EXPECT_FALSE(c.find("a", 4)) << "another instance saved since";
  EXPECT_FALSE(c.find("a", 2));
  EXPECT_FALSE(c.find("b", 3));
  c.keep(served("a", 4));
  EXPECT_TRUE(c.find("a", 4));
  EXPECT_FALSE(c.find("a", 3)) << "one revision of a game is kept";
  // Revision 2 arrives after 4 and must lose, or a slow fetch would put back an old state.
  c.keep(served("a", 2));
  EXPECT_TRUE(c.find("a", 4)) << "an older fetch that arrives late does not replace a newer one";
}

TEST(GameCache, StaysWithinItsBytesDroppingTheLeastRecentlyUsed) {
  const size_t one = served_bytes(*served("x", 1, 100000));
  // Room for exactly three games of this size; the one-letter ids keep them all equal.
  GameCache c(3 * one);
  for (const char* id : {"a", "b", "c"}) c.keep(served(id, 1, 100000));
  // A find counts as a use. The order from oldest is now b, c, a, so keeping d drops b.
  EXPECT_TRUE(c.find("a", 1));  // a is now the most recently used
  c.keep(served("d", 1, 100000));
  EXPECT_FALSE(c.find("b", 1)) << "the least recently used went";
  for (const char* id : {"a", "c", "d"}) EXPECT_TRUE(c.find(id, 1)) << id;
  // Its text alone is four times one, above the bound of three.
  c.keep(served("huge", 1, 4 * one));
  EXPECT_FALSE(c.find("huge", 1)) << "larger than the whole bound: not kept";
  EXPECT_TRUE(c.find("a", 1)) << "and nothing pushed out for it";
  GameCache none(0);
  none.keep(served("a", 1));
  EXPECT_FALSE(none.find("a", 1));
}

TEST(GameCache, AKeptGameOutlivesItsEntryForWhoeverHoldsIt) {
  // The bound fits one such game, so keeping b has to drop a.
  GameCache c(served_bytes(*served("x", 1)));
  c.keep(served("a", 1));
  auto held = c.find("a", 1);
  c.keep(served("b", 1));
  EXPECT_FALSE(c.find("a", 1));
  ASSERT_TRUE(held);
  EXPECT_EQ(held->def.size(), 1000u) << "an answer being written keeps its texts";
}
}  // namespace

namespace {
// A crowd that misses at once waits for one build; a new revision is built anew.
TEST(RevisionCache, ACrowdThatMissesAtOnceBuildsOnce) {
  RevisionCache<std::string> c(1 << 20);
  std::atomic<int> builds{0};
  std::atomic<bool> go{false};
  auto make = [&] {
    ++builds;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // long enough for the crowd to arrive
    return std::string("page");
  };
  // Tells the cache how many bytes a value counts for against its bound.
  auto size = [](const std::string& s) { return s.size(); };
  std::vector<std::thread> crowd;
  std::atomic<int> got{0};
  for (int i = 0; i < 16; ++i)
    crowd.emplace_back([&] {
      while (!go) std::this_thread::yield();
      got += *c.find_or_make("g", 1, make, size) == "page";
    });
  go = true;
  for (auto& t : crowd) t.join();
  EXPECT_EQ(got, 16);
  EXPECT_EQ(builds, 1);
  c.find_or_make("g", 2, make, size);
  EXPECT_EQ(builds, 2) << "another revision is made anew";
}

TEST(RevisionCache, AFailedBuildIsTriedAgainByTheNextRequest) {
  RevisionCache<std::string> c(1 << 20);
  auto size = [](const std::string& s) { return s.size(); };
  // The exception must reach the caller and leave no entry behind: the next call asks for the same
  // id and revision and has to run its own builder.
  EXPECT_THROW(c.find_or_make("g", 1, []() -> std::string { throw std::bad_alloc(); }, size), std::bad_alloc);
  EXPECT_EQ(*c.find_or_make("g", 1, [] { return std::string("ok"); }, size), "ok");
}
}  // namespace
