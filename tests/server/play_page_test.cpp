// The play-test page: the game's texts escaped, its level data and a locked-down script.
#include "server/service_world.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>


#include <regex>

namespace {
class PlayPage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(w.ann_game.empty());
    Json def = {{"title", "<script>alert(1)</script>"},
                {"titleScreen", {{"eyebrow", "Tom & \"Jerry\""}, {"subtitle", "</script><b>bold</b>"},
                                 {"startLabel", "Go'n"}, {"accent", "red;background:url(x)"}}},
                {"maps", {{{"name", "</script><b>"}, {"w", 2}, {"h", 1}, {"ground", {"grass", "</script>"}},
                           {"objects", {nullptr, nullptr}}}}}};
    ASSERT_EQ(w.as(w.ann, "PUT", "/api/projects/" + w.ann_game, {{"name", "x"}, {"def", def}}).status, 200);
  }
  World w;
};

TEST_F(PlayPage, ShowsTheTextsEscaped) {
  ServiceReply r = w.svc.call("GET", "/play/" + w.ann_game + "?preview=1");
  ASSERT_EQ(r.status, 200);
  EXPECT_NE(r.content_type.find("text/html"), std::string::npos);
  EXPECT_NE(r.raw.find("<h1>&lt;script&gt;alert(1)&lt;/script&gt;</h1>"), std::string::npos);
  EXPECT_NE(r.raw.find("Tom &amp; &quot;Jerry&quot;"), std::string::npos);
  EXPECT_NE(r.raw.find("&lt;/script&gt;&lt;b&gt;bold&lt;/b&gt;"), std::string::npos);
  EXPECT_NE(r.raw.find("Go&#39;n"), std::string::npos);
  EXPECT_EQ(r.raw.find("<script>alert"), std::string::npos);
  EXPECT_EQ(r.raw.find("url(x)"), std::string::npos) << "only a plain colour reaches the style";
  EXPECT_NE(r.raw.find("--accent:#00ff85"), std::string::npos);
}

TEST_F(PlayPage, CarriesTheFirstLevelForTheCanvasWithoutBreakingOutOfTheScript) {
  ServiceReply r = w.svc.call("GET", "/play/" + w.ann_game + "?preview=1");
  // Exactly the two script elements of ours: the data block and the drawing code.
  size_t closes = 0;
  for (size_t at = 0; (at = r.raw.find("</script>", at)) != std::string::npos; ++at) ++closes;
  EXPECT_EQ(closes, 2u);
  EXPECT_NE(r.raw.find("<canvas id=\"level\""), std::string::npos);
  EXPECT_NE(r.raw.find("\"w\":2"), std::string::npos);
  EXPECT_NE(r.raw.find("\\u003c/script\\u003e"), std::string::npos);
  EXPECT_NE(r.raw.find("getContext(\"2d\")"), std::string::npos);
}

TEST_F(PlayPage, OnlyItsOwnScriptMayRun) {
  httplib::Client cli("127.0.0.1", w.svc.port());
  auto res = cli.Get(("/play/" + w.ann_game + "?preview=1").c_str());
  ASSERT_TRUE(res);
  std::smatch m;
  const std::string csp = res->get_header_value("Content-Security-Policy");
  ASSERT_TRUE(std::regex_search(csp, m, std::regex("script-src 'nonce-([A-Za-z0-9_-]+)'"))) << csp;
  EXPECT_NE(res->body.find("<script nonce=\"" + m[1].str() + "\">"), std::string::npos);
  EXPECT_NE(csp.find("default-src 'none'"), std::string::npos);
}

// The page's own script, run by node against a recording canvas when node is installed: the
// pictures of one frame, in the order they were drawn.
class PlayScript : public PlayPage {
 protected:
  Json drawn() {
    const QString node = QStandardPaths::findExecutable("node");
    if (node.isEmpty()) return Json();
    QTemporaryDir dir;
    QFile page(dir.filePath("play.html"));
    EXPECT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(QByteArray::fromStdString(w.svc.call("GET", "/play/" + w.ann_game + "?preview=1").raw));
    page.close();
    QProcess p;
    p.start(node, {QStringLiteral(GL_SOURCE_DIR "/tests/server/play_page_check.js"), page.fileName()});
    EXPECT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return jr::parse(p.readAllStandardOutput().toStdString());
  }
  const Json& kit() {
    if (palette.empty()) palette = jr::object(w.as(w.ann, "GET", "/api/editor/" + w.ann_game).body, "palette");
    return palette;
  }
  std::string art(const char* table, const std::string& id) { return jr::str(jr::object(jr::object(kit(), table), id), "svg"); }
  Json palette;
};

TEST_F(PlayScript, DrawsTheKnownGroundAndNothingForAnUnknownOne) {
  const Json d = drawn();
  if (d.is_null()) GTEST_SKIP() << "node is not installed";
  ASSERT_EQ(jr::list(d, "draws").size(), 1u) << d.dump();
  EXPECT_EQ(jr::list(d, "draws")[0], art("ground", "grass"));
}

// Ground first; then by depth, objects before characters at equal depth: a character at (2.3, 4)
// stands in front of the object at (3, 3), one at (4, 1) behind it.
TEST_F(PlayScript, DrawsInTheEditorsDepthOrder) {
  const std::string object = jr::object(kit(), "objects").begin().key();
  Json objects(25, nullptr);
  objects[3 * 5 + 3] = {{"obj", object}, {"rot", 1}};
  const Json entities = {{{"kind", "npc"}, {"sprite", "char:4:0:0:0"}, {"x", 2.3}, {"y", 4}},
                         {{"kind", "npc"}, {"sprite", "char:1:0:0:0"}, {"x", 4}, {"y", 1}},
                         {{"kind", "npc"}, {"sprite", "char:3:0:0:0"}, {"x", 0}, {"y", 0}}};
  const Json def = {{"maps", {{{"w", 5}, {"h", 5}, {"ground", Json(std::vector<std::string>(25, "grass"))},
                               {"objects", objects}, {"entities", entities}}}}};
  ASSERT_EQ(w.as(w.ann, "PUT", "/api/projects/" + w.ann_game, {{"name", "x"}, {"def", def}}).status, 200);
  const Json d = drawn();
  if (d.is_null()) GTEST_SKIP() << "node is not installed";
  std::vector<std::string> order;
  for (const Json& src : jr::list(d, "draws")) {
    const std::string s = src.is_string() ? src.get<std::string>() : "";
    if (s == art("ground", "grass")) order.push_back("ground");
    else if (s == art("objects", object)) order.push_back("object");
    else for (const char* skin : {"#d9aa83", "#744936", "#4b3028"})
      if (s.find(skin) != std::string::npos) order.push_back(skin);
  }
  // The window of 1024 by 768 around the map's middle holds all 25 cells.
  const std::vector<std::string> ground(25, "ground");
  std::vector<std::string> want = ground;
  for (const char* t : {"#744936", "#d9aa83", "object", "#4b3028"}) want.push_back(t);
  EXPECT_EQ(order, want) << d.dump();
}

// The editor is served the house kit's palette for a game stored without one; the page plays it so.
TEST_F(PlayPage, AGameStoredWithoutAPaletteIsPlayedWithTheHouseKits) {
  const std::string sql = "UPDATE games SET palette = '{}' WHERE id = '" + w.ann_game + "'";  // a hex id of ours
  ASSERT_TRUE(w.run_sql(sql));
  const std::string page = w.svc.call("GET", "/play/" + w.ann_game).raw;
  // Found by plain search: std::regex recurses per character and overflows the stack on a page
  // carrying the whole house kit.
  const std::string open = "id=\"game-data\">";
  const size_t from = page.find(open), to = page.find("</script>", from);
  ASSERT_TRUE(from != std::string::npos && to != std::string::npos);
  const Json ground = jr::parse(page.substr(from + open.size(), to - from - open.size()))["palette"]["ground"];
  const Json kit = jr::object(jr::object(w.as(w.ann, "GET", "/api/editor/" + w.ann_game).body, "palette"), "ground");
  ASSERT_FALSE(kit.empty());
  ASSERT_EQ(ground.size(), kit.size());
  EXPECT_EQ(ground[0]["art"]["svg"], kit.begin().value()["svg"]);
}

// The page is laid out once per revision: a save shows at once, and every answer has a nonce of its own.
TEST_F(PlayPage, FollowsEverySaveWithAFreshNonceEachTime) {
  auto nonce_of = [](const std::string& page) {
    const size_t at = page.find("<script nonce=\"");
    return at == std::string::npos ? std::string() : page.substr(at + 15, page.find('"', at + 15) - at - 15);
  };
  const std::string first = w.svc.call("GET", "/play/" + w.ann_game).raw, again = w.svc.call("GET", "/play/" + w.ann_game).raw;
  ASSERT_FALSE(nonce_of(first).empty());
  EXPECT_NE(nonce_of(first), nonce_of(again));
  ASSERT_EQ(w.as(w.ann, "PUT", "/api/projects/" + w.ann_game, {{"def", {{"title", "Second take"}}}}).status, 200);
  const std::string saved = w.svc.call("GET", "/play/" + w.ann_game).raw;
  EXPECT_NE(saved.find("<h1>Second take</h1>"), std::string::npos);
  EXPECT_NE(w.svc.call("GET", "/play/" + w.ann_game + "?preview=1").raw.find("PLAY TEST"), std::string::npos);
  EXPECT_EQ(saved.find("PLAY TEST"), std::string::npos) << "the two views are kept apart";
}

TEST_F(PlayPage, UnknownGamesAreNotFound) {
  for (const std::string& id : {std::string("0123456789abcdef0123456789abcdef"), std::string("%3Cscript%3E"),
                                std::string("..")}) {
    ServiceReply r = w.svc.call("GET", "/play/" + id + "?preview=1");
    EXPECT_EQ(r.status, 404) << id;
    EXPECT_EQ(r.raw.find("<script>"), std::string::npos);
  }
}
}  // namespace
