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
                {"maps", {{{"w", 2}, {"h", 1}, {"ground", {"grass", "</script>"}}, {"objects", {nullptr, nullptr}}}}}};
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

// The page's own script, run by node against a recording canvas when node is installed.
TEST_F(PlayPage, ItsScriptDrawsTheLevel) {
  const QString node = QStandardPaths::findExecutable("node");
  if (node.isEmpty()) GTEST_SKIP() << "node is not installed";
  QTemporaryDir dir;
  QFile page(dir.filePath("play.html"));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write(QByteArray::fromStdString(w.svc.call("GET", "/play/" + w.ann_game + "?preview=1").raw));
  page.close();
  QProcess p;
  p.start(node, {QStringLiteral(GL_SOURCE_DIR "/tests/server/play_page_check.js"), page.fileName()});
  ASSERT_TRUE(p.waitForFinished(20000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  Json drawn = jr::parse(p.readAllStandardOutput().toStdString());
  EXPECT_EQ(jr::whole(drawn, "width"), 192) << "two cells wide, side by side in the isometric view";
  // One ground from the palette's image, the unknown one as a plain diamond, nothing standing.
  EXPECT_EQ(jr::whole(jr::object(drawn, "calls"), "drawImage"), 1) << drawn.dump();
  EXPECT_EQ(jr::whole(jr::object(drawn, "calls"), "fill"), 1) << drawn.dump();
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
