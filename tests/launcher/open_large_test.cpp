// Opening games whose answers are large or hostile: the window keeps answering, memory and time
// stay bounded, and an answer too large to hold fails as the call's failure.
#include "common/stall_meter.h"
#include "launcher_harness.h"
#include "scripted_service.h"
#include "support/colliding_keys.h"
#include "support/process_memory.h"
#include "zevador_edit/workspace/editor.h"

#include <QElapsedTimer>

#include <unistd.h>

namespace {
constexpr size_t kMiB = size_t(1) << 20;

// A signed-in launcher, shown, listing one game whose payload is the given text.
struct OneGame {
  explicit OneGame(LauncherTest& t, std::string payload)
      : text(std::move(payload)), svc([this](const httplib::Request& req, httplib::Response& res) {
          if (req.path == "/api/editor/auth/refresh") return reply(res, 200, R"({"idToken":"id-1","expiresIn":3600})");
          if (req.path == "/api/projects") return reply(res, 200, R"({"projects":[{"id":"g0","name":"Big"}]})");
          reply(res, 200, text);
        }) {
    l = t.make_launcher(svc.site());
    l->request_timeout_ms = 20000;
    l->start();
    l->email = QStringLiteral("ada@example.com");
    l->_refresh_token = QStringLiteral("r1");
    l->show();
    l->_load_projects();
  }
  bool listed() { return QTest::qWaitFor([&] { return button(l.get(), QStringLiteral("EDIT")) != nullptr; }, 5000); }
  static QPushButton* button(QWidget* in, const QString& text) {
    for (QPushButton* b : in->findChildren<QPushButton*>())
      if (b->text() == text && b->isVisible()) return b;
    return nullptr;
  }
  std::string text;
  ScriptedService svc;
  std::unique_ptr<Launcher> l;
};

// 32,768 keys of one std::hash value in 8 MiB: while the parser's index was keyed by that hash,
// opening this froze the editor for 28 to 42 s.
TEST_F(LauncherTest, AStudioOfCollidingKeysOpensWithoutHoldingTheWindow) {
  const std::vector<std::string> keys = std_hash_colliding_keys(15);
  OneGame game(*this, R"({"def":{"title":"Flood"},"studio":)" + object_of_keys(keys) + "}");
  ASSERT_TRUE(game.listed());
  QElapsedTimer took;
  took.start();
  StallMeter stalls;
  QTest::mouseClick(OneGame::button(game.l.get(), QStringLiteral("EDIT")), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return game.l->_editor != nullptr; }, 20000));
  QTest::qWait(50);  // the editor's first frames
  EXPECT_LT(took.elapsed(), 2000);
  EXPECT_LT(stalls.longest_ms(), 100.0);
  EXPECT_LT(memory_of(getpid()).peak_mb, 600) << "the test's own peak, in MB";
  const Json& studio = game.l->_editor->model().doc.studio;
  EXPECT_EQ(studio.size(), keys.size() + 6) << "every key kept, and the six lists added";
  EXPECT_EQ(jr::whole(studio, keys.back(), -1), 0);
}

// Long lists of empty lists: a tree of 24 times the text, past any answer's budget.
TEST_F(LauncherTest, AnAnswerTooLargeToHoldFailsAsNoAnswer) {
  std::string lists = R"({"def":{"maps":[[])";
  while (lists.size() < 4 * kMiB) lists += ",[]";
  OneGame game(*this, lists + "]}}");
  ASSERT_TRUE(game.listed());
  QTest::mouseClick(OneGame::button(game.l.get(), QStringLiteral("EDIT")), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return game.l->_status->text() == u"Could not open that game."; }, 10000))
      << "not an empty game in place of the real one: " << game.l->_status->text().toStdString();
  EXPECT_EQ(game.l->_editor, nullptr);
  EXPECT_FALSE(game.l->busy);
}

// Answers from 256 KiB on are read on a worker thread: the same record as read here.
TEST_F(LauncherTest, ALargeAnswerArrivesWhole) {
  Json maps = Json::array();
  for (int i = 0; i < 40; ++i) maps.push_back({{"id", "l" + std::to_string(i)}, {"ground", Json::array({"grass", "sand", "é😀"})},
                                               {"cells", std::string(8000, 'x')}});
  const Json payload = {{"def", {{"title", "Large"}, {"maps", maps}, {"zz", {{"kept", true}}}}}};
  OneGame game(*this, payload.dump());
  ASSERT_GT(game.text.size(), size_t(256 * 1024));
  ASSERT_TRUE(game.listed());
  QTest::mouseClick(OneGame::button(game.l.get(), QStringLiteral("EDIT")), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return game.l->_editor != nullptr; }, 10000));
  const Json& def = game.l->_editor->model().doc.def;
  EXPECT_EQ(def["maps"], maps);
  EXPECT_EQ(def["zz"], payload["def"]["zz"]);
  EXPECT_EQ(def.begin().key(), "title") << "order kept";
}
}  // namespace

namespace {
TEST(StallMeter, MeasuresTheLongestHoldOfTheThread) {
  StallMeter stalls;
  QTest::qWait(30);
  QElapsedTimer held;
  held.start();
  while (held.elapsed() < 120) {
  }
  QTest::qWait(30);
  EXPECT_GE(stalls.longest_ms(), 120.0);
  EXPECT_LT(stalls.longest_ms(), 1000.0);
}
}  // namespace
