// The play test and the "LET'S BEGIN" prompt.
#include "sample/sample_project.h"
#include "zevador_edit/title/look.h"
#include "zevador_edit/workspace/map_view.h"
#include "zevador_edit/save_flow/save_harness.h"
#include "support/stall_server.h"
#include "zevador_edit/workspace/frame_probe.h"

#include <QPointer>

namespace {

// The tests press the play test button, or the preview's own start button, in an editor opened on
// sample data, then look at the prompt, the status text, the requests a stall server counted and
// the addresses the test browser was given. With nothing playable the press shows a prompt instead
// of a page; with something playable it opens the game's address, after trying a save when the
// game has changed. open() starts the launcher, loads the payload and returns the launcher's own
// editor, so each test keeps its launcher alive while it uses the reference.
class PlayTest : public LauncherTest {
 public:
  /// An editor on a launcher at site, with no account, on payload.
  Editor& open(Launcher& l, const QString& id, const Json& payload) {
    l.start();
    l._open_editor_data(id, payload);
    return *l._editor;
  }
};

TEST_F(PlayTest, NothingPlayableShowsThePromptAndNeitherSavesNorOpens) {
  StallServer stall;
  auto l = make_launcher(stall.site());
  Editor& ed = open(*l, QStringLiteral("g1"), sample::_smoke_data(false));
  ASSERT_FALSE(ed.model().doc._has_playable_content());
  // Marks the game changed, so that the zero requests counted below mean the prompt held a save
  // back, not that there was nothing to save.
  ed.model().doc.touch();
  const QString before = status_text(ed);
  ASSERT_TRUE(click(&ed, QStringLiteral("▶ PLAY TEST")));
  ASSERT_NE(ed.modal_layer, nullptr);
  // Asks for the prompt again while it is up; the count of one below shows that a second one is
  // not stacked on the first.
  ed._show_begin();
  EXPECT_EQ(ed.findChildren<QWidget*>(QStringLiteral("beginPrompt")).size(), 1);
  EXPECT_TRUE(browser->opened.empty());
  EXPECT_EQ(status_text(ed), before);
  EXPECT_EQ(stall.puts(), 0);
  EXPECT_EQ(ed.modal_layer->geometry(), ed.rect());

  ASSERT_TRUE(click(ed.modal_layer, QStringLiteral("Not yet")));
  EXPECT_EQ(ed.modal_layer, nullptr);
  EXPECT_EQ(ed.model().workspace_mode(), u"start");
  EXPECT_TRUE(ed.model().doc.dirty());
}

struct PromptChoice {
  const char* button;
  const char* mode;
};

TEST_F(PlayTest, PromptButtonsHideItAndGoToTheirMode) {
  const PromptChoice choices[] = {{"CREATE A CHARACTER", "create"}, {"BUILD A LEVEL", "build"}, {"Not yet", "start"}};
  auto l = make_launcher(QStringLiteral("http://127.0.0.1:9"));
  Editor& ed = open(*l, QStringLiteral("g1"), sample::_smoke_data(false));
  for (const PromptChoice& c : choices) {
    // Each row leaves the mode where its button went. "Not yet" follows "BUILD A LEVEL", so
    // without this reset it would begin in build and could not end in start.
    ed._set_mode(QStringLiteral("start"));
    ed._show_begin();
    ASSERT_TRUE(click(ed.modal_layer, QString::fromUtf8(c.button))) << c.button;
    EXPECT_EQ(ed.modal_layer, nullptr) << c.button;
    EXPECT_EQ(ed.model().workspace_mode(), QString::fromLatin1(c.mode)) << c.button;
  }
  workspace::_hide_begin(ed.model());  // nothing shown: nothing happens
  EXPECT_EQ(ed.modal_layer, nullptr);
}

TEST_F(PlayTest, PromptTakesThePointerFromEverythingBeneath) {
  auto l = make_launcher(QStringLiteral("http://127.0.0.1:9"));
  Editor& ed = open(*l, QStringLiteral("g1"), sample::_smoke_data(false));
  l->show();
  ed._show_begin();
  QPushButton* save = button(&ed, QStringLiteral("SAVE"));
  ASSERT_NE(save, nullptr);
  // childAt() takes a point in the editor's coordinates, so the centre of the button is mapped up
  // from its own.
  const QPoint at = save->mapTo(&ed, save->rect().center());
  // childAt() returns the topmost child, so getting the layer and not the button shows that a
  // click here cannot reach SAVE.
  EXPECT_EQ(ed.childAt(at), ed.modal_layer);
}

TEST_F(PlayTest, ChangedGameWhoseSaveFailsStillOpensTheEscapedPlayAddress) {
  StallServer stall;
  stall.put_answer = {StallServer::Kind::status, 500};
  auto l = make_launcher(stall.site());
  l->email = QStringLiteral("ann@example.com");
  l->_refresh_token = QStringLiteral("r");
  l->_id_token = QStringLiteral("t");
  // The token still has an hour to run, so the save gets as far as the server and fails on its
  // 500, not on signing in.
  l->_id_token_exp = l->wall_clock() + 3600;
  Editor& ed = open(*l, QStringLiteral("my game/1?x"), sample::_smoke_data(true));
  ed.model().doc.touch();
  QSignalSpy ended(&ed.model(), &EditorModel::save_ended);
  ASSERT_TRUE(click(&ed, QStringLiteral("▶ PLAY TEST")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !browser->opened.empty(); }, 5000));
  EXPECT_EQ(stall.puts(), 1);
  EXPECT_EQ(status_text(ed), unsaved(QStringLiteral("Save failed (500).")));
  // The space becomes %20, the slash %2F and the question mark %3F, so the id stays one path
  // segment and the only bare question mark starts the query.
  EXPECT_EQ(browser->opened[0].toString(QUrl::FullyEncoded), stall.site() + QStringLiteral("/play/my%20game%2F1%3Fx?preview=1"));
}

TEST_F(PlayTest, StartButtonOfThePreviewIsThePlayTestToo) {
  auto l = make_launcher(QStringLiteral("http://127.0.0.1:9"));
  Editor& ed = open(*l, QStringLiteral("smoke-project"), sample::_smoke_data(true));
  ASSERT_EQ(ed.model().workspace_mode(), u"start");
  const QSize s = ed.map_view->size();
  const QRectF start = title::preview_start_rect(title::_start_kind(ed.model().doc._title_screen()), s.width(), s.height());
  // The button is drawn inside the map view, not a widget of its own, so the click goes to the
  // centre of the rectangle worked out for the view's present size.
  QTest::mouseClick(ed.map_view, Qt::LeftButton, {}, start.center().toPoint());
  ASSERT_EQ(browser->opened.size(), 1u);
  EXPECT_EQ(browser->opened[0].toString(), u"http://127.0.0.1:9/play/smoke-project?preview=1");
}

}  // namespace
