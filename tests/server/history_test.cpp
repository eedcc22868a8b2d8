// Revisions and the version history over HTTP: ETag and If-Match on a game, the kept versions,
// one version's texts, restoring one, keeping a copy.
#include "server/service_world.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// Drives the game and version routes over HTTP and follows how revisions, ETags and kept versions
// move together. Each test gets a fresh World in which ann's game is at revision 1 with one
// version, and the expected numbers count from there: a save or a restore adds one, a kept copy
// adds two. Tests change the game with put(), read it back with open(), and take version ids from
// versions() to build paths with vpath(). IfMatchSaves runs the same fixture over a table, and
// HistoryQuota builds its own World with a small quota.
class History : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test sends requests with an
  // empty game id.
  void SetUp() override { ASSERT_FALSE(w.ann_game.empty()); }
  // An empty game stands for ann's own. The token is ann's in either case, so passing bob's game
  // tries to save what is not hers.
  ServiceReply put(const Json& body, const HeaderLines& extra = {}, const std::string& game = "") const {
    return w.svc.call_with("PUT", "/api/projects/" + (game.empty() ? w.ann_game : game), body, w.ann, extra);
  }
  ServiceReply open() const { return w.as(w.ann, "GET", "/api/editor/" + w.ann_game); }
  // Gives the whole answer, from which callers take the "versions" list. An empty token stands for
  // ann here, so a request without a sign-in has to go through w.as("", ...) instead.
  Json versions(const std::string& token = "") const {
    return w.as(token.empty() ? w.ann : token, "GET", "/api/projects/" + w.ann_game + "/versions").body;
  }
  // The id goes in as it is, so a test that needs special characters in the path must pass them
  // percent-encoded.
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

// The parameter comes from WithParamInterface because TestWithParam would bring in a second
// ::testing::Test base beside the one History already has.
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
  // The two are the game as made and "Second". A third would mean that a refused save reached the
  // history although the game itself looks untouched.
  EXPECT_EQ(jr::list(versions(), "versions").size(), 2u);
  if (r.status == 409) {
    EXPECT_EQ(jr::str(r.body, "error"), "This game was changed elsewhere since you opened it.");
    // A conflict names the stored revision, not the one the client sent: the row with "9" also
    // gets 2 back.
    EXPECT_EQ(jr::whole(r.body, "revision"), 2);
  } else {
    EXPECT_FALSE(jr::str(r.body, "error").empty());
  }
}

// A list lands when one of its members is the stored revision, here the 2 after the 1. A
// well-formed number that does not match is a conflict, 409, while a value that cannot be read as
// a revision is a bad request, 400.
INSTANTIATE_TEST_SUITE_P(Table, IfMatchSaves, ::testing::Values(
    MatchRow{"current", "\"2\"", 200}, MatchRow{"current_unquoted", "2", 200}, MatchRow{"any", "*", 200},
    MatchRow{"stale", "\"1\"", 409}, MatchRow{"from_the_future", "\"9\"", 409}, MatchRow{"weak", "W/\"2\"", 400},
    MatchRow{"words", "\"two\"", 400}, MatchRow{"list", "\"1\", \"2\"", 200}, MatchRow{"sql", "\"2'; DROP TABLE games --\"", 400}),
    [](const auto& p) { return std::string(p.param.what); });

TEST_F(History, AnyMatchesOnlyAStoredGame) {
  // The star matches whatever revision is stored, so ownership alone has to stop this save.
  EXPECT_EQ(put({{"name", "x"}}, {{"If-Match", "*"}}, w.bob_game).status, 404) << "not ann's";
  EXPECT_EQ(w.as(w.bob, "GET", "/api/editor/" + w.bob_game).body["name"], "My first game");
}

TEST_F(History, ListsTheKeptVersionsNewestFirstWithTheirClient) {
  ASSERT_EQ(put({{"def", {{"title", "v2"}}}}, {{"User-Agent", "Game Launcher/1.5.2 (desk\x01-7)"}}).status, 200);
  ASSERT_EQ(put({{"def", {{"title", "v3"}}}}, {{"User-Agent", std::string(300, 'u')}}).status, 200);
  ServiceReply r = w.as(w.ann, "GET", "/api/projects/" + w.ann_game + "/versions");
  ASSERT_EQ(r.status, 200) << r.raw;
  // A reference will do because r lives to the end of the test. Where versions() is passed
  // straight in, the tests keep a copy, since that answer is gone after the statement.
  const Json& list = jr::list(r.body, "versions");
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(jr::whole(list[0], "revision"), 3);
  EXPECT_EQ(jr::whole(list[2], "revision"), 1) << "the game as it was made";
  // The 300 characters sent are cut to 120, and the entry below has lost its control character:
  // the label rules hold for what is stored from a real request.
  EXPECT_EQ(jr::str(list[0], "client"), std::string(120, 'u'));
  EXPECT_EQ(jr::str(list[1], "client"), "Game Launcher/1.5.2 (desk-7)");
  EXPECT_GE(jr::whole(list[0], "savedAt"), jr::whole(list[1], "savedAt"));
  EXPECT_GT(jr::whole(list[0], "size"), 10);
  ServiceReply v = w.as(w.ann, "GET", vpath(jr::str(list[1], "id")));
  ASSERT_EQ(v.status, 200) << v.raw;
  // The game is at "v3" by now, so this text can only come from the version asked for.
  EXPECT_EQ(v.body["def"], Json({{"title", "v2"}}));
  EXPECT_TRUE(v.body["studio"].is_object());
  EXPECT_EQ(jr::whole(v.body, "revision"), 2);
}

TEST_F(History, RestoringSavesANewRevisionAndForgetsNothing) {
  ASSERT_EQ(put({{"def", {{"title", "mine"}}}}).status, 200);
  ASSERT_EQ(put({{"def", {{"title", "theirs"}}}}).status, 200);
  // Newest first, index 0 is "theirs" at revision 3 and index 1 is "mine" at revision 2.
  const std::string mine = jr::str(jr::list(versions(), "versions")[1], "id");
  // A restore obeys If-Match as a save does: the stored revision is 3, so 2 is refused. The
  // refusal must not use up a number, or the restore below would not become 4.
  ServiceReply stale = w.svc.call_with("POST", vpath(mine) + "/restore", Json(), w.ann, {{"If-Match", "\"2\""}});
  EXPECT_EQ(stale.status, 409) << stale.raw;
  EXPECT_EQ(jr::whole(stale.body, "revision"), 3);
  ServiceReply r = w.svc.call_with("POST", vpath(mine) + "/restore", Json(), w.ann, {{"If-Match", "\"3\""}});
  ASSERT_EQ(r.status, 200) << r.raw;
  EXPECT_EQ(jr::whole(r.body, "revision"), 4);
  EXPECT_EQ(r.header("etag"), "\"4\"");
  EXPECT_EQ(open().body["def"], Json({{"title", "mine"}}));
  const Json list = jr::list(versions(), "versions");
  // Restoring adds to the end instead of going back: made, mine, theirs, and mine again as
  // revision 4.
  ASSERT_EQ(list.size(), 4u) << "every version stays";
  EXPECT_EQ(jr::whole(list[0], "revision"), 4);
}

TEST_F(History, AKeptCopyJoinsTheHistoryAndTheGameStaysAsItWas) {
  ASSERT_EQ(put({{"name", "Theirs"}, {"def", {{"title", "theirs"}}}}).status, 200);
  // The copy takes revision 3 and the stored game is written once more as revision 4. The highest
  // revision is thus still the current game, and the two versions before the call become four.
  ServiceReply kept = w.svc.call_with("POST", "/api/projects/" + w.ann_game + "/versions",
                                      {{"name", "Mine"}, {"def", {{"title", "mine"}}}, {"studio", {{"cast", Json::array()}}}},
                                      w.ann, {{"User-Agent", "Game Launcher/1.5.2 (desk)"}});
  ASSERT_EQ(kept.status, 200) << kept.raw;
  EXPECT_TRUE(jr::truth(kept.body, "ok"));
  const Json now = open().body;
  EXPECT_EQ(now["def"], Json({{"title", "theirs"}})) << "the stored game stays current";
  EXPECT_EQ(jr::str(now, "name"), "Theirs");
  EXPECT_EQ(jr::whole(kept.body, "revision"), 4) << "one past the copy";
  EXPECT_EQ(jr::whole(kept.body, "revision"), jr::whole(now, "revision"));
  EXPECT_EQ(kept.header("etag"), "\"4\"");
  EXPECT_EQ(kept.header("etag"), open().header("etag"));
  const Json& version = jr::object(kept.body, "version");
  EXPECT_EQ(jr::whole(version, "revision"), 3);
  EXPECT_EQ(jr::str(version, "client"), "Game Launcher/1.5.2 (desk)");
  EXPECT_GT(jr::whole(version, "savedAt"), 0);
  EXPECT_GT(jr::whole(version, "size"), 10);
  const Json listed = jr::list(versions(), "versions");
  ASSERT_EQ(listed.size(), 4u);
  EXPECT_EQ(jr::whole(listed[0], "revision"), 4) << "the newest listed is the game as it is";
  // Compares the whole objects, so the answer to a keep and the later listing must agree in every
  // field, the id and the time included.
  EXPECT_EQ(listed[1], version) << "listed as answered";
  ServiceReply mine = w.as(w.ann, "GET", vpath(jr::str(version, "id")));
  ASSERT_EQ(mine.status, 200) << mine.raw;
  EXPECT_EQ(mine.body["def"], Json({{"title", "mine"}}));
  EXPECT_EQ(jr::str(mine.body, "name"), "Mine");
  std::vector<std::string> titles;
  // The answer gets a name so that it outlives the loop; a temporary inside the loop header could
  // be gone before the first pass.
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
  // seen is "2". The keep made 3 the copy and 4 the game again with the content of 2, so this save
  // passes over no change and lands as revision 5.
  ServiceReply after_keep = put({{"def", {{"title", "b"}}}}, {{"If-Match", seen}});
  ASSERT_EQ(after_keep.status, 200) << after_keep.raw;
  EXPECT_EQ(jr::str(open().body["def"], "title"), "b");
  // The same ETag is refused now, because revision 5 holds "b" and the client that sends "2" has
  // not seen it.
  ServiceReply stale = put({{"def", {{"title", "c"}}}}, {{"If-Match", seen}});
  EXPECT_EQ(stale.status, 409) << "b changed the game since";
  EXPECT_EQ(jr::str(open().body["def"], "title"), "b");
}

// The store refuses to write the game's own version once more (a disk that fills up on
// PostgreSQL, a failing write on SQLite) half way through the keep: the keep fails whole, and the
// game the creator chose stays current with nothing of the copy left behind.
TEST_F(History, AKeepThatFailsHalfWayLeavesTheChosenGameCurrentAndNoCopy) {
  ASSERT_EQ(put({{"name", "Theirs"}, {"def", {{"title", "theirs"}}}}).status, 200);
  const bool pg = w.svc.on_postgres();
  // The copy is named "Mine" and passes the trigger as revision 3; the game's own row, "Theirs" at
  // revision 4, is refused. The failure therefore comes after the copy was inserted. In SQLite
  // RAISE(ABORT) undoes only its own statement, so removing the copy is left to the service's
  // rollback.
  ASSERT_TRUE(w.run_sql(pg ? "CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                             "RAISE EXCEPTION 'no room' USING ERRCODE = 'disk_full'; END $$; "
                             "CREATE TRIGGER refuse BEFORE INSERT ON versions FOR EACH ROW "
                             "WHEN (NEW.name = 'Theirs' AND NEW.revision > 2) EXECUTE FUNCTION refuse()"
                           : "CREATE TRIGGER refuse BEFORE INSERT ON versions "
                             "WHEN NEW.name = 'Theirs' AND NEW.revision > 2 BEGIN SELECT RAISE(ABORT, 'no room'); END"));
  const std::string path = "/api/projects/" + w.ann_game + "/versions";
  ServiceReply failed = w.as(w.ann, "POST", path, {{"name", "Mine"}, {"def", {{"title", "mine-set-aside"}}}});
  // The PostgreSQL trigger raises the disk_full error code, which is answered as full storage with
  // 507. The SQLite trigger can only raise a plain constraint failure, hence 500.
  EXPECT_EQ(failed.status, pg ? 507 : 500) << failed.raw;
  ServiceReply now = open();
  EXPECT_EQ(jr::str(now.body, "name"), "Theirs");
  EXPECT_EQ(now.body["def"], Json({{"title", "theirs"}}));
  // Still the revision of the save above: neither the copy's 3 nor the game's 4 may remain.
  EXPECT_EQ(now.header("etag"), "\"2\"");
  EXPECT_EQ(w.svc.call("GET", "/play/" + w.ann_game).raw.find("mine-set-aside"), std::string::npos) << "nor is it played";
  EXPECT_EQ(jr::list(versions(), "versions").size(), 2u) << "no copy kept";
  // PostgreSQL needs the table's name to drop a trigger and SQLite does not accept one. With the
  // trigger gone the same request succeeds, so the failed keep left nothing that blocks the next.
  ASSERT_TRUE(w.run_sql("DROP TRIGGER refuse" + std::string(pg ? " ON versions" : "")));
  EXPECT_EQ(w.as(w.ann, "POST", path, {{"name", "Mine"}, {"def", {{"title", "mine-set-aside"}}}}).status, 200);
  EXPECT_EQ(jr::str(open().body, "name"), "Theirs");
}

// A keep forgets what a save would: the fifty newest stay, the copy and the game among them.
TEST_F(History, AKeepKeepsTheLastFiftyToo) {
  // The saves bring the game from revision 1 to 54. The keep adds 55 for the copy and 56 for the
  // game, so the fifty newest run from 56 down to 7.
  for (int i = 0; i < 53; ++i) ASSERT_EQ(put({{"def", {{"title", std::to_string(i)}}}}).status, 200) << i;
  ServiceReply kept = w.as(w.ann, "POST", "/api/projects/" + w.ann_game + "/versions", {{"def", {{"title", "copy"}}}});
  ASSERT_EQ(kept.status, 200) << kept.raw;
  const Json list = jr::list(versions(), "versions");
  ASSERT_EQ(list.size(), 50u);
  EXPECT_EQ(jr::whole(list[0], "revision"), 56);
  EXPECT_EQ(jr::str(list[1], "id"), jr::str(jr::object(kept.body, "version"), "id"));
  EXPECT_EQ(jr::whole(list[49], "revision"), 7);
}

TEST_F(History, KeepingACopyIsTheOwnersOnlyAndItsBodyIsChecked) {
  const std::string path = "/api/projects/" + w.ann_game + "/versions";
  const size_t before = jr::list(versions(), "versions").size();
  EXPECT_EQ(w.as(w.bob, "POST", path, {{"def", Json::object()}}).status, 404);
  EXPECT_EQ(w.as("", "POST", path, {{"def", Json::object()}}).status, 401);
  EXPECT_EQ(w.as(w.ann, "POST", path, {{"def", "not an object"}}).status, 400);
  EXPECT_EQ(w.as(w.ann, "POST", path, {{"name", std::string(201, 'n')}}).status, 400);
  // The path decodes to two dots, so the id has to be checked in its decoded form.
  EXPECT_EQ(w.as(w.ann, "POST", "/api/projects/%2e%2e/versions", {{"def", Json::object()}}).status, 404);
  // This id has the right form, 32 lower-case hex digits, but belongs to no game, so the refusal
  // comes from the lookup. Bob got the same status for a game that does exist.
  ServiceReply missing = w.as(w.ann, "POST", "/api/projects/0123456789abcdef0123456789abcdef/versions", {{"def", Json::object()}});
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(jr::str(missing.body, "error"), "no such game");
  EXPECT_EQ(jr::list(versions(), "versions").size(), before) << "nothing kept";
  EXPECT_EQ(open().header("etag"), "\"1\"");
}

TEST_F(History, KeepsTheLastFiftySaves) {
  for (int i = 0; i < 53; ++i) ASSERT_EQ(put({{"def", {{"title", std::to_string(i)}}}}).status, 200) << i;
  const Json list = jr::list(versions(), "versions");
  ASSERT_EQ(list.size(), 50u);
  // 53 saves on top of revision 1 give 54, and the fifty newest end at 54 - 49 = 5.
  EXPECT_EQ(jr::whole(list[0], "revision"), 54);
  EXPECT_EQ(jr::whole(list[49], "revision"), 5);
}

TEST_F(History, IsTheOwnersOnlyAndItsIdsAreChecked) {
  // A real id of ann's game, so the refusals that follow come from whose game it is and not from a
  // bad id.
  const std::string id = jr::str(jr::list(versions(), "versions")[0], "id");
  EXPECT_EQ(w.as(w.bob, "GET", "/api/projects/" + w.ann_game + "/versions").status, 404);
  EXPECT_EQ(w.as(w.bob, "GET", vpath(id)).status, 404);
  EXPECT_EQ(w.as(w.bob, "POST", vpath(id) + "/restore").status, 404);
  // Ann may read this version, but only under its own game: the id must belong to the game named
  // in the path.
  EXPECT_EQ(w.as(w.ann, "GET", "/api/projects/" + w.bob_game + "/versions/" + id).status, 404) << "another game";
  EXPECT_EQ(w.as("", "GET", "/api/projects/" + w.ann_game + "/versions").status, 401);
  // The encoded text decodes to a quote and an SQL condition. The other two are hex but in
  // capitals or only 16 digits long, and are turned away like an unknown id.
  for (const std::string bad : {"..", "%27%20OR%201%3D1", "ABCDEF0123456789ABCDEF0123456789", "0123456789abcdef"})
    EXPECT_EQ(w.as(w.ann, "GET", vpath(bad)).status, 404) << bad;
  EXPECT_EQ(w.as(w.ann, "GET", "/api/projects/%2e%2e/versions").status, 404);
}

TEST(HistoryQuota, TheOldestVersionsOfAnAccountGoFirstAndTheCurrentStays) {
  World w({.history_quota_mb = 1});
  ASSERT_FALSE(w.ann.empty());
  const Json big = {{"title", std::string(300000, 'q')}};
  // The loop number goes in as the name, so the last save, "4", can be told apart as the current
  // game at revision 6.
  for (int i = 0; i < 5; ++i)
    ASSERT_EQ(w.as(w.ann, "PUT", "/api/projects/" + w.ann_game, {{"def", big}, {"name", std::to_string(i)}}).status,
              200);
  const Json list = jr::list(w.as(w.ann, "GET", "/api/projects/" + w.ann_game + "/versions").body, "versions");
  // A fourth version would make 1200000 bytes, over the limit. Revision 1 is gone too although it
  // is tiny and would have fitted: age decides, not size.
  ASSERT_EQ(list.size(), 3u) << "three of 300 KB fit in 1 MB";
  EXPECT_EQ(jr::whole(list[0], "revision"), 6);
  EXPECT_EQ(jr::whole(list[2], "revision"), 4);
  EXPECT_EQ(jr::str(w.as(w.ann, "GET", "/api/editor/" + w.ann_game).body, "name"), "4");
  EXPECT_EQ(jr::list(w.as(w.bob, "GET", "/api/projects/" + w.bob_game + "/versions").body, "versions").size(), 1u)
      << "each account has its own";
}
}  // namespace
