// Two editors on one game: the second save is refused instead of overwriting the first, the
// editor asks keep mine or take theirs, and the version history then holds both.
#include "e2e/e2e_harness.h"
#include "zevador_edit/workspace/frame_probe.h"

namespace {

const QString kMail = QStringLiteral("erin@example.com"), kPass = QStringLiteral("two-desks");
const QString kGame = QStringLiteral("My first game");

// One answer to the conflict question, with what must follow from it. The test body is the same
// for both answers and takes its expectations from here.
struct Choice {
  const char* name;
  const char* button;
  const char* current;        // the game's title afterwards
  bool first_is_asked_again;  // the first editor's next save finds a real change
};

class TwoEditors : public EndToEnd, public ::testing::WithParamInterface<Choice> {
 public:
  // True means the click landed and the editor is no longer busy, not that the game was written: a
  // refused save ends with true as well. Callers must look at dirty() or last_save_status for the
  // outcome.
  static bool save(Editor& ed) {
    (void)QTest::qWaitFor([&] { return button(&ed, QStringLiteral("SAVE")) != nullptr; }, 2000);
    if (!click(&ed, QStringLiteral("SAVE"))) return false;
    return QTest::qWaitFor([&] { return !ed.model().busy; }, 10000);
  }
};

// Asks the service directly, one call for the list of versions and one more for each version's
// content, since the title is read from the def inside it. An answer without a list of versions
// gives no titles.
std::vector<std::string> kept_titles(const ServiceFixture& svc, const std::string& token, const std::string& game) {
  const std::string path = "/api/projects/" + game + "/versions";
  const Json list = svc.call("GET", path, Json(), token).body;
  std::vector<std::string> titles;
  for (const Json& v : jr::list(list, "versions"))
    titles.push_back(jr::str(svc.call("GET", path + "/" + jr::str(v, "id"), Json(), token).body["def"], "title"));
  return titles;
}

TEST_P(TwoEditors, TheSecondSaveAsksAndTheHistoryThenHoldsBoth) {
  const Choice c = GetParam();
  ServiceFixture svc;
  ASSERT_TRUE(svc.ok());
  auto first = signed_in_as(svc, kMail, kPass);
  auto second = started(svc);
  sign_in_with(*second, kMail, kPass);
  Editor* a = open_listed(*first, kGame);
  Editor* b = open_listed(*second, kGame);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(title_edit(*a, QStringLiteral("From the first desk")));
  // Both edits are made before either save, so the two editors start from the same stored game and
  // the second save finds it changed.
  ASSERT_TRUE(title_edit(*b, QStringLiteral("From the second desk")));

  ASSERT_TRUE(save(*a));
  EXPECT_FALSE(a->model().doc.dirty());
  ASSERT_TRUE(save(*b));
  EXPECT_TRUE(b->model().doc.dirty()) << "refused, not written";
  // 409 is the HTTP status for a conflict with the current state.
  EXPECT_EQ(b->model().last_save_status, 409);
  EXPECT_EQ(b->model().question, EditorModel::Question::conflict);
  // This has to stop the test on failure, because the lines below reach through the pointer.
  ASSERT_NE(b->question_layer, nullptr);
  EXPECT_TRUE(b->question_layer->isVisible());
  bool says = false;
  for (QLabel* lab : b->question_layer->findChildren<QLabel*>())
    says = says || lab->text() == u"This game was changed elsewhere since you opened it.";
  EXPECT_TRUE(says);
  EXPECT_NE(button(b->question_layer, QStringLiteral("KEEP MINE")), nullptr);
  EXPECT_NE(button(b->question_layer, QStringLiteral("TAKE THEIRS")), nullptr);
  const std::string token = svc.login(kMail, kPass);
  const std::string game = b->model().doc.project_id.toStdString();
  // Read from the service rather than from an editor, to show that the refused save left the
  // stored game alone.
  EXPECT_EQ(jr::str(svc.call("GET", "/api/editor/" + game, Json(), token).body["def"], "title"), "From the first desk");

  ASSERT_TRUE(click(b->question_layer, QString::fromUtf8(c.button)));
  // All three must hold at once: the question is answered, no request is running, and nothing is
  // left unsaved. Checking earlier could catch the editor halfway through.
  ASSERT_TRUE(QTest::qWaitFor([&] { return b->model().question == EditorModel::Question::none && !b->model().busy &&
                                           !b->model().doc.dirty(); }, 10000))
      << status_text(*b).toStdString();
  EXPECT_EQ(jr::str(b->model().doc.def, "title"), c.current);
  // The editor and the service must agree on the title, whichever answer was given.
  EXPECT_EQ(jr::str(svc.call("GET", "/api/editor/" + game, Json(), token).body["def"], "title"), c.current);
  const std::vector<std::string> titles = kept_titles(svc, token, game);
  EXPECT_NE(std::find(titles.begin(), titles.end(), "From the first desk"), titles.end());
  EXPECT_NE(std::find(titles.begin(), titles.end(), "From the second desk"), titles.end());

  // The first desk goes on: asked only when the game really changed since it saved.
  ASSERT_TRUE(title_edit(*a, QStringLiteral("First desk again")));
  ASSERT_TRUE(save(*a));
  // After KEEP MINE the stored game is the second desk's, so the first desk's copy is out of date
  // and it is asked. After TAKE THEIRS the game is still what the first desk saved, so its new
  // save goes through.
  EXPECT_EQ(a->model().question == EditorModel::Question::conflict, c.first_is_asked_again) << status_text(*a).toStdString();
  EXPECT_EQ(a->model().doc.dirty(), c.first_is_asked_again);
}

// The name becomes part of the test's name, where GoogleTest allows letters, digits and
// underscores, hence keepMine and not the button's text.
INSTANTIATE_TEST_SUITE_P(Choices, TwoEditors, ::testing::Values(
    Choice{"keepMine", "KEEP MINE", "From the second desk", true},
    Choice{"takeTheirs", "TAKE THEIRS", "From the first desk", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
