// Games: the list, the editor payload and saving, each only for the owning account.
#include "server/service_world.h"

#include <gtest/gtest.h>

namespace {
// Reads and saves games through the service and compares what the editor gets back. Each test has
// its own World with two accounts, ann and bob, each with a first game. A save is never judged by
// its own answer alone: the game is fetched again through payload, and the refusal tests compare
// it with a copy fetched before the call.
class Games : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(w.ann_game.empty()); }
  // Gives the body whatever the status was, so a refused call yields its error object and the
  // field checks fail on that.
  Json payload(const std::string& token, const std::string& game) const {
    return w.as(token, "GET", "/api/editor/" + game).body;
  }
  World w;
};

TEST_F(Games, ListShowsOnlyOwnGames) {
  ServiceReply r = w.as(w.ann, "GET", "/api/projects");
  ASSERT_EQ(r.status, 200);
  const Json& list = jr::list(r.body, "projects");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(jr::str(list[0], "name"), "My first game");
  // The fallback is true, so a missing field does not pass as unpublished.
  EXPECT_FALSE(jr::truth(list[0], "published", true));
  EXPECT_NE(jr::str(list[0], "id"), w.bob_game);
  EXPECT_EQ(jr::str(list[0], "id").size(), 32u);
}

TEST_F(Games, EditorPayloadCarriesTheHouseKit) {
  Json p = payload(w.ann, w.ann_game);
  EXPECT_EQ(jr::str(jr::object(p, "def"), "title"), "My first game");
  EXPECT_EQ(jr::str(p, "template"), "iso");
  EXPECT_TRUE(jr::object(jr::object(p, "palette"), "ground").contains("grass"));
  EXPECT_EQ(jr::list(p, "startScreenPresets").size(), 10u);
  std::vector<std::string> presets;
  for (const Json& l : jr::list(p, "levelPresets")) presets.push_back(jr::str(l, "id"));
  // Comparing whole vectors also fixes the order of the presets.
  EXPECT_EQ(presets, (std::vector<std::string>{"village", "forest", "beach", "room", "snowpath"}));
  EXPECT_TRUE(jr::list(jr::object(p, "studio"), "cast").empty());
}

TEST_F(Games, SaveStoresTheFieldsAndTime) {
  const int64_t before = jr::whole(payload(w.ann, w.ann_game), "updatedAt");
  // "extra" is there to show that content of a def comes back complete, not just a few chosen
  // keys.
  Json def = {{"title", "Fog Harbour"}, {"template", "top"}, {"maps", Json::array()}, {"extra", {{"keep", 1}}}};
  Json studio = {{"cast", {{{"id", "c1"}, {"name", "Mia"}}}}, {"notes", Json::array()}};
  ServiceReply r = w.as(w.ann, "PUT", "/api/projects/" + w.ann_game,
                        {{"name", "Fog Harbour"}, {"def", def}, {"studio", studio}, {"template", "top"}});
  ASSERT_EQ(r.status, 200) << r.raw;
  Json p = payload(w.ann, w.ann_game);
  EXPECT_EQ(p["def"], def);
  EXPECT_EQ(p["studio"], studio);
  EXPECT_EQ(jr::str(p, "template"), "top");
  EXPECT_EQ(jr::str(p, "name"), "Fog Harbour");
  // Not strictly greater, because both times may fall on the same tick of the clock.
  EXPECT_GE(jr::whole(p, "updatedAt"), before);
  EXPECT_EQ(jr::whole(p, "updatedAt"), jr::whole(r.body, "updatedAt"));
  // Only the name is sent this time; the def saved above must survive it.
  ASSERT_EQ(w.as(w.ann, "PUT", "/api/projects/" + w.ann_game, {{"name", "Renamed"}}).status, 200);
  EXPECT_EQ(payload(w.ann, w.ann_game)["def"], def) << "a field left out keeps its value";
}

TEST(DemoGames, TheSampleGameComesWithItsLevel) {
  ServiceFixture svc({.demo = true});
  ASSERT_TRUE(svc.ok());
  std::string token = svc.login("demo@example.com", svc.demo_password());
  ASSERT_FALSE(token.empty()) << svc.demo_password().toStdString();
  // Copied because the reply it comes from is a temporary that ends with this statement.
  const Json list = jr::list(svc.call("GET", "/api/projects", {}, token).body, "projects");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(jr::str(list[0], "name"), "The Lantern Keepers");
  Json p = svc.call("GET", "/api/editor/" + jr::str(list[0], "id"), {}, token).body;
  const Json& map = jr::list(jr::object(p, "def"), "maps").at(0);
  EXPECT_EQ(jr::whole(map, "w"), 12);
  // Index 39 needs a level of at least 40 objects, so this also shows that the level came
  // complete.
  EXPECT_EQ(jr::str(map["objects"][39], "obj"), "house");
  EXPECT_EQ(jr::str(jr::object(p, "def"), "startMap"), "ready");
  EXPECT_EQ(jr::whole(svc.call("GET", "/api/me", {}, token).body, "coins"), 200);
}

struct BadSave {
  std::string body;
  int status;
};

// Each row gets a new World, so one row's save cannot hide or cause a failure in another.
class BadSaves : public Games, public ::testing::WithParamInterface<BadSave> {};

TEST_P(BadSaves, StoreNothing) {
  const Json before = payload(w.ann, w.ann_game);
  ServiceReply r = w.svc.call_raw("PUT", "/api/projects/" + w.ann_game, GetParam().body, "application/json", w.ann);
  EXPECT_EQ(r.status, GetParam().status) << r.raw;
  EXPECT_FALSE(jr::str(r.body, "error").empty());
  Json after = payload(w.ann, w.ann_game);
  // Several rows pair a good field with a bad one, such as a valid name with a def that is no
  // object. A save must take all or nothing, so the good field may not be stored either.
  EXPECT_EQ(after["def"], before["def"]);
  EXPECT_EQ(after["name"], before["name"]);
  EXPECT_EQ(after["updatedAt"], before["updatedAt"]);
}

// The fifth row lacks its last brace. The last one is balanced, 300 arrays inside each other, and
// must be answered with 400 like any other bad body.
INSTANTIATE_TEST_SUITE_P(Table, BadSaves, ::testing::Values(
    BadSave{R"({"name":"Half","def":"not an object"})", 400},
    BadSave{R"({"name":"Half","studio":[1,2]})", 400},
    BadSave{R"({"name":5,"def":{"title":"x"}})", 400},
    BadSave{R"({"def":{"title":"x"},"template":{"a":1}})", 400},
    BadSave{R"({"def":{"title":"x"})", 400},
    BadSave{R"("just text")", 400},
    BadSave{std::string(300, '[') + std::string(300, ']'), 400}));

TEST_F(Games, AnotherAccountsGameIsNeverShownOrWritten) {
  const Json before = payload(w.ann, w.ann_game);
  // 404 is also the answer for an id that does not exist, so bob cannot tell that the game is
  // there.
  EXPECT_EQ(w.as(w.bob, "GET", "/api/editor/" + w.ann_game).status, 404);
  EXPECT_EQ(w.as(w.bob, "PUT", "/api/projects/" + w.ann_game, {{"name", "Mine now"}}).status, 404);
  EXPECT_EQ(payload(w.ann, w.ann_game)["name"], before["name"]);
}

class BadIds : public Games, public ::testing::WithParamInterface<std::string> {};

TEST_P(BadIds, AreNotFound) {
  for (const std::string& path : {"/api/editor/" + GetParam(), "/api/projects/" + GetParam()}) {
    // rfind with position 0 tests whether the path starts with the prefix. The PUT carries a valid
    // body, so its 404 can only be about the id.
    ServiceReply r = w.as(w.ann, path.rfind("/api/editor", 0) == 0 ? "GET" : "PUT", path, {{"name", "x"}});
    EXPECT_EQ(r.status, 404) << path << " " << r.raw;
    EXPECT_FALSE(jr::str(r.body, "error").empty()) << path;
  }
  EXPECT_EQ(w.as(w.ann, "GET", "/api/editor/" + w.ann_game).status, 200) << "still serving";
}

// Slashes, quotes and spaces are percent-encoded so that they travel inside a single path segment.
// The last two have the 32 characters of a real id, one in capitals and one that belongs to no
// game.
INSTANTIATE_TEST_SUITE_P(Table, BadIds, ::testing::Values(
    "..", "..%2F..%2Fetc", "a%2Fb", "%22%27", "1%27%20OR%20%271%27%3D%271", "x%3BDROP%20TABLE%20games",
    "ABCDEF0123456789ABCDEF0123456789", "0123456789abcdef0123456789abcdef"));
}  // namespace
