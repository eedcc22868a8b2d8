// Revisions and the version history over HTTP: ETag and If-Match on a game, the kept versions,
// one version's texts, restoring one.
#include "server/service_world.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
class History : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(w.ann_game.empty()); }
  ServiceReply put(const Json& body, const HeaderLines& extra = {}, const std::string& game = "") const {
    return w.svc.call_with("PUT", "/api/projects/" + (game.empty() ? w.ann_game : game), body, w.ann, extra);
  }
  ServiceReply open() const { return w.as(w.ann, "GET", "/api/editor/" + w.ann_game); }
  Json versions(const std::string& token = "") const {
    return w.as(token.empty() ? w.ann : token, "GET", "/api/projects/" + w.ann_game + "/versions").body;
  }
  std::string vpath(const std::string& id) const { return "/api/projects/" + w.ann_game + "/versions/" + id; }
  World w;
};

TEST_F(History, AGameIsOpenedWithItsRevisionAndEachSaveAdvancesIt) {
  ServiceReply first = open();
  EXPECT_EQ(first.header("etag"), "\"1\"");
  EXPECT_EQ(jr::whole(first.body, "revision"), 1);
  ServiceReply saved = put({{"name", "Two"}});
  ASSERT_EQ(saved.status, 200) << saved.raw;
  EXPECT_TRUE(jr::truth(saved.body, "ok"));
  EXPECT_EQ(jr::whole(saved.body, "revision"), 2);
  EXPECT_GT(jr::whole(saved.body, "updatedAt"), 0) << "what it answered before stays";
  EXPECT_EQ(saved.header("etag"), "\"2\"");
  EXPECT_EQ(open().header("etag"), "\"2\"");
  EXPECT_EQ(jr::whole(open().body, "revision"), 2);
}

struct MatchRow {
  const char* what;
  std::string if_match;  // sent after one save, so the stored revision is 2
  int status;
};

class IfMatchSaves : public History, public ::testing::WithParamInterface<MatchRow> {};

TEST_P(IfMatchSaves, LandOnlyOnTheStoredRevision) {
  ASSERT_EQ(put({{"name", "Second"}}).status, 200);
  ServiceReply r = put({{"name", "Third"}, {"def", {{"title", "Third"}}}}, {{"If-Match", GetParam().if_match}});
  EXPECT_EQ(r.status, GetParam().status) << r.raw;
  const Json after = open().body;
  if (r.status == 200) {
    EXPECT_EQ(jr::whole(r.body, "revision"), 3);
    EXPECT_EQ(jr::str(after, "name"), "Third");
    return;
  }
  EXPECT_EQ(jr::str(after, "name"), "Second") << "nothing written";
  EXPECT_EQ(jr::whole(after, "revision"), 2);
  EXPECT_EQ(jr::list(versions(), "versions").size(), 2u);
  if (r.status == 409) {
    EXPECT_EQ(jr::str(r.body, "error"), "This game was changed elsewhere since you opened it.");
    EXPECT_EQ(jr::whole(r.body, "revision"), 2);
  } else {
    EXPECT_FALSE(jr::str(r.body, "error").empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Table, IfMatchSaves, ::testing::Values(
    MatchRow{"current", "\"2\"", 200}, MatchRow{"current_unquoted", "2", 200}, MatchRow{"any", "*", 200},
    MatchRow{"stale", "\"1\"", 409}, MatchRow{"from_the_future", "\"9\"", 409}, MatchRow{"weak", "W/\"2\"", 400},
    MatchRow{"words", "\"two\"", 400}, MatchRow{"list", "\"1\", \"2\"", 200}, MatchRow{"sql", "\"2'; DROP TABLE games --\"", 400}),
    [](const auto& p) { return std::string(p.param.what); });

TEST_F(History, AnyMatchesOnlyAStoredGame) {
  EXPECT_EQ(put({{"name", "x"}}, {{"If-Match", "*"}}, w.bob_game).status, 404) << "not ann's";
  EXPECT_EQ(w.as(w.bob, "GET", "/api/editor/" + w.bob_game).body["name"], "My first game");
}

TEST_F(History, ListsTheKeptVersionsNewestFirstWithTheirClient) {
  ASSERT_EQ(put({{"def", {{"title", "v2"}}}}, {{"User-Agent", "Game Launcher/1.5.2 (desk\x01-7)"}}).status, 200);
  ASSERT_EQ(put({{"def", {{"title", "v3"}}}}, {{"User-Agent", std::string(300, 'u')}}).status, 200);
  ServiceReply r = w.as(w.ann, "GET", "/api/projects/" + w.ann_game + "/versions");
  ASSERT_EQ(r.status, 200) << r.raw;
  const Json& list = jr::list(r.body, "versions");
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(jr::whole(list[0], "revision"), 3);
  EXPECT_EQ(jr::whole(list[2], "revision"), 1) << "the game as it was made";
  EXPECT_EQ(jr::str(list[0], "client"), std::string(120, 'u'));
  EXPECT_EQ(jr::str(list[1], "client"), "Game Launcher/1.5.2 (desk-7)");
  EXPECT_GE(jr::whole(list[0], "savedAt"), jr::whole(list[1], "savedAt"));
  EXPECT_GT(jr::whole(list[0], "size"), 10);
  ServiceReply v = w.as(w.ann, "GET", vpath(jr::str(list[1], "id")));
  ASSERT_EQ(v.status, 200) << v.raw;
  EXPECT_EQ(v.body["def"], Json({{"title", "v2"}}));
  EXPECT_TRUE(v.body["studio"].is_object());
  EXPECT_EQ(jr::whole(v.body, "revision"), 2);
}

TEST_F(History, RestoringSavesANewRevisionAndForgetsNothing) {
  ASSERT_EQ(put({{"def", {{"title", "mine"}}}}).status, 200);
  ASSERT_EQ(put({{"def", {{"title", "theirs"}}}}).status, 200);
  const std::string mine = jr::str(jr::list(versions(), "versions")[1], "id");
  ServiceReply stale = w.svc.call_with("POST", vpath(mine) + "/restore", Json(), w.ann, {{"If-Match", "\"2\""}});
  EXPECT_EQ(stale.status, 409) << stale.raw;
  EXPECT_EQ(jr::whole(stale.body, "revision"), 3);
  ServiceReply r = w.svc.call_with("POST", vpath(mine) + "/restore", Json(), w.ann, {{"If-Match", "\"3\""}});
  ASSERT_EQ(r.status, 200) << r.raw;
  EXPECT_EQ(jr::whole(r.body, "revision"), 4);
  EXPECT_EQ(r.header("etag"), "\"4\"");
  EXPECT_EQ(open().body["def"], Json({{"title", "mine"}}));
  const Json list = jr::list(versions(), "versions");
  ASSERT_EQ(list.size(), 4u) << "every version stays";
  EXPECT_EQ(jr::whole(list[0], "revision"), 4);
}

TEST_F(History, AKeptCopyJoinsTheHistoryAndTheGameStaysAsItWas) {
  ASSERT_EQ(put({{"name", "Theirs"}, {"def", {{"title", "theirs"}}}}).status, 200);
  ServiceReply kept = w.svc.call_with("POST", "/api/projects/" + w.ann_game + "/versions",
                                      {{"name", "Mine"}, {"def", {{"title", "mine"}}}, {"studio", {{"cast", Json::array()}}}},
                                      w.ann, {{"User-Agent", "Game Launcher/1.5.2 (desk)"}});
  ASSERT_EQ(kept.status, 200) << kept.raw;
  const Json now = open().body;
  EXPECT_EQ(now["def"], Json({{"title", "theirs"}})) << "the stored game stays current";
  EXPECT_EQ(jr::str(now, "name"), "Theirs");
  EXPECT_EQ(jr::whole(kept.body, "revision"), jr::whole(now, "revision"));
  EXPECT_EQ(kept.header("etag"), open().header("etag"));
  const Json& version = jr::object(kept.body, "version");
  EXPECT_EQ(jr::str(version, "client"), "Game Launcher/1.5.2 (desk)");
  ServiceReply mine = w.as(w.ann, "GET", vpath(jr::str(version, "id")));
  ASSERT_EQ(mine.status, 200) << mine.raw;
  EXPECT_EQ(mine.body["def"], Json({{"title", "mine"}}));
  EXPECT_EQ(jr::str(mine.body, "name"), "Mine");
  std::vector<std::string> titles;
  const Json all = versions();
  for (const Json& v : jr::list(all, "versions"))
    titles.push_back(jr::str(w.as(w.ann, "GET", vpath(jr::str(v, "id"))).body["def"], "title"));
  EXPECT_NE(std::find(titles.begin(), titles.end(), "theirs"), titles.end()) << ::testing::PrintToString(titles);
  EXPECT_NE(std::find(titles.begin(), titles.end(), "mine"), titles.end());
}

// A copy kept in the history puts the game back as it was: a save on the revision it passed over
// overwrites nothing its client has not seen, so it lands; after a real change it does not.
TEST_F(History, ASaveOnARevisionThatOnlyCameBackLandsAndOneAfterARealChangeDoesNot) {
  ASSERT_EQ(put({{"def", {{"title", "a"}}}}).status, 200);
  const std::string seen = open().header("etag");
  ASSERT_EQ(w.as(w.ann, "POST", "/api/projects/" + w.ann_game + "/versions", {{"def", {{"title", "kept"}}}}).status, 200);
  ServiceReply after_keep = put({{"def", {{"title", "b"}}}}, {{"If-Match", seen}});
  ASSERT_EQ(after_keep.status, 200) << after_keep.raw;
  EXPECT_EQ(jr::str(open().body["def"], "title"), "b");
  ServiceReply stale = put({{"def", {{"title", "c"}}}}, {{"If-Match", seen}});
  EXPECT_EQ(stale.status, 409) << "b changed the game since";
  EXPECT_EQ(jr::str(open().body["def"], "title"), "b");
}

TEST_F(History, KeepingACopyIsTheOwnersOnlyAndItsBodyIsChecked) {
  const std::string path = "/api/projects/" + w.ann_game + "/versions";
  const size_t before = jr::list(versions(), "versions").size();
  EXPECT_EQ(w.as(w.bob, "POST", path, {{"def", Json::object()}}).status, 404);
  EXPECT_EQ(w.as("", "POST", path, {{"def", Json::object()}}).status, 401);
  EXPECT_EQ(w.as(w.ann, "POST", path, {{"def", "not an object"}}).status, 400);
  EXPECT_EQ(w.as(w.ann, "POST", path, {{"name", std::string(201, 'n')}}).status, 400);
  EXPECT_EQ(w.as(w.ann, "POST", "/api/projects/%2e%2e/versions", {{"def", Json::object()}}).status, 404);
  EXPECT_EQ(jr::list(versions(), "versions").size(), before) << "nothing kept";
}

TEST_F(History, KeepsTheLastFiftySaves) {
  for (int i = 0; i < 53; ++i) ASSERT_EQ(put({{"def", {{"title", std::to_string(i)}}}}).status, 200) << i;
  const Json list = jr::list(versions(), "versions");
  ASSERT_EQ(list.size(), 50u);
  EXPECT_EQ(jr::whole(list[0], "revision"), 54);
  EXPECT_EQ(jr::whole(list[49], "revision"), 5);
}

TEST_F(History, IsTheOwnersOnlyAndItsIdsAreChecked) {
  const std::string id = jr::str(jr::list(versions(), "versions")[0], "id");
  EXPECT_EQ(w.as(w.bob, "GET", "/api/projects/" + w.ann_game + "/versions").status, 404);
  EXPECT_EQ(w.as(w.bob, "GET", vpath(id)).status, 404);
  EXPECT_EQ(w.as(w.bob, "POST", vpath(id) + "/restore").status, 404);
  EXPECT_EQ(w.as(w.ann, "GET", "/api/projects/" + w.bob_game + "/versions/" + id).status, 404) << "another game";
  EXPECT_EQ(w.as("", "GET", "/api/projects/" + w.ann_game + "/versions").status, 401);
  for (const std::string bad : {"..", "%27%20OR%201%3D1", "ABCDEF0123456789ABCDEF0123456789", "0123456789abcdef"})
    EXPECT_EQ(w.as(w.ann, "GET", vpath(bad)).status, 404) << bad;
  EXPECT_EQ(w.as(w.ann, "GET", "/api/projects/%2e%2e/versions").status, 404);
}

TEST(HistoryQuota, TheOldestVersionsOfAnAccountGoFirstAndTheCurrentStays) {
  World w({.history_quota_mb = 1});
  ASSERT_FALSE(w.ann.empty());
  const Json big = {{"title", std::string(300000, 'q')}};
  for (int i = 0; i < 5; ++i)
    ASSERT_EQ(w.as(w.ann, "PUT", "/api/projects/" + w.ann_game, {{"def", big}, {"name", std::to_string(i)}}).status,
              200);
  const Json list = jr::list(w.as(w.ann, "GET", "/api/projects/" + w.ann_game + "/versions").body, "versions");
  ASSERT_EQ(list.size(), 3u) << "three of 300 KB fit in 1 MB";
  EXPECT_EQ(jr::whole(list[0], "revision"), 6);
  EXPECT_EQ(jr::whole(list[2], "revision"), 4);
  EXPECT_EQ(jr::str(w.as(w.ann, "GET", "/api/editor/" + w.ann_game).body, "name"), "4");
  EXPECT_EQ(jr::list(w.as(w.bob, "GET", "/api/projects/" + w.bob_game + "/versions").body, "versions").size(), 1u)
      << "each account has its own";
}
}  // namespace
