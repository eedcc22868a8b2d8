// Saving against the real service: the body lands whole, edits made meanwhile stay changed, one
// save at a time.
#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/canvas/edits.h"
#include "zevador_edit/save/recovery_store.h"
#include "zevador_edit/save_flow/save_harness.h"
#include "support/stall_server.h"
#include "zevador_edit/workspace/frame_probe.h"

#include <QFile>

namespace {

/// A level painted at (2, 3), a new title and a key the editor does not know, all through the document.
void edit_everything(Editor& ed) {
  SaveFlowTest::retitle(ed, QStringLiteral("Harbour Lights"));
  // Painting needs a level to paint on, so one is added when the game has none.
  if (!ed.model().doc._has_map()) ed.model().doc._append_map(ed.model().doc._new_map(QStringLiteral("Docks")));
  // A failed ASSERT returns from this helper only: the edits below are skipped, while the calling
  // test carries on with the failure recorded.
  ASSERT_TRUE(edits::paint_ground({ed.model().doc._map(), ed.model().canvas.sel}, "sand", 2, 3));
  ed.model().doc.def["futureKey"] = Json{{"kept", true}, {"list", {1, 2, 3}}};
  ed.model().doc.studio["notes"].push_back("bring the lantern");
  ed.model().doc.touch();
}

TEST_F(SaveFlowTest, SaveButtonPutsTheWholeGameAndServiceHoldsItKeyForKey) {
  auto l = signed_in(svc.site());
  Editor* ed = open_game(*l, game);
  ASSERT_NE(ed, nullptr);
  edit_everything(*ed);
  ASSERT_TRUE(ed->model().doc.dirty());
  // The spy is set up before the click, so the end of the save cannot slip past it.
  QSignalSpy ended(&ed->model(), &EditorModel::save_ended);
  ASSERT_TRUE(click(ed, QStringLiteral("SAVE")));
  // Read before the event loop runs again, so the save is still on its way and the game still
  // counts as unsaved.
  EXPECT_EQ(status_text(*ed), unsaved(QStringLiteral("Saving...")));
  ASSERT_TRUE(ended.wait(10000));
  EXPECT_EQ(status_text(*ed), u"Saved and synced to your game page.");
  EXPECT_FALSE(ed->model().doc.dirty());
  EXPECT_FALSE(ed->model().busy);

  const Json back = served(game);
  EXPECT_EQ(back["def"], ed->model().doc.def);
  EXPECT_EQ(back["studio"], ed->model().doc.studio);
  EXPECT_EQ(jr::str(back["def"], "title"), "Harbour Lights");
  // Ground is one flat list, row after row, in a level 16 cells wide: (2, 3) is 3 * 16 + 2 = 50.
  EXPECT_EQ(back["def"]["maps"][0]["ground"][3 * 16 + 2], "sand");
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(back["def"]["futureKey"]["list"], (Json{1, 2, 3}));
}

TEST_F(SaveFlowTest, EditMadeWhileTheSaveTravelsStaysChanged) {
  auto l = signed_in(svc.site());
  Editor* ed = open_game(*l, game);
  ASSERT_NE(ed, nullptr);
  // A short interval lets the kept copy reach the disk soon after an edit.
  ed->model().recovery()->set_interval_ms(20);
  retitle(*ed, QStringLiteral("First"));
  QSignalSpy ended(&ed->model(), &EditorModel::save_ended);
  // The event loop does not run between this call and the next edit, so the answer cannot be
  // handled before that edit is made.
  workspace::_save(ed->model());
  // The body left with "First"; this edit comes after it.
  retitle(*ed, QStringLiteral("Second"));
  ASSERT_TRUE(ended.wait(10000));
  EXPECT_EQ(status_text(*ed), unsaved(QStringLiteral("Saved and synced to your game page.")))
      << "the later edit is still unsaved";
  EXPECT_TRUE(ed->model().doc.dirty());
  EXPECT_EQ(jr::str(served(game)["def"], "title"), "First");
  // The later edit is still kept for recovery.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(ed->model().recovery()->path()); }, 5000));
  ASSERT_TRUE(save_now(*ed));
  EXPECT_FALSE(ed->model().doc.dirty());
  EXPECT_EQ(jr::str(served(game)["def"], "title"), "Second");
  // The kept copy goes once a save has carried the last edit; after the first save it had to stay,
  // because "Second" was not in it.
  EXPECT_FALSE(QFile::exists(ed->model().recovery()->path()));
}

TEST_F(SaveFlowTest, SavePressedTwiceAndCtrlSDuringASaveSendOneRequest) {
  StallServer slow;
  // The answer has to be outstanding still when the second click and Ctrl+S arrive, or they would
  // rightly start saves of their own.
  slow.put_answer = {StallServer::Kind::status, 200, 600};
  auto l = signed_in(slow.site());
  l->show();
  l->activateWindow();
  // Qt runs shortcuts only in the active window, so the test waits for that before it sends any
  // keys.
  ASSERT_TRUE(QTest::qWaitForWindowActive(l.get()));
  l->_open_editor_data(game, served(game));
  Editor* ed = l->_editor;
  ASSERT_NE(ed, nullptr);
  retitle(*ed, QStringLiteral("Once"));
  // Buttons added to a shown window appear on the next pass of the event loop.
  ASSERT_TRUE(QTest::qWaitFor([&] { return button(ed, QStringLiteral("SAVE")) != nullptr; }, 2000));
  QSignalSpy ended(&ed->model(), &EditorModel::save_ended);
  ASSERT_TRUE(click(ed, QStringLiteral("SAVE")));
  ASSERT_TRUE(click(ed, QStringLiteral("SAVE")));
  QTest::keyClick(ed, Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(ended.wait(10000));
  // Leaves time for a wrongly queued second save to reach the server before the requests are
  // counted.
  QTest::qWait(200);
  EXPECT_EQ(slow.puts(), 1);
  EXPECT_EQ(ended.size(), 1);
  EXPECT_FALSE(ed->model().doc.dirty());

  // Ctrl+S on its own saves.
  retitle(*ed, QStringLiteral("Twice"));
  QTest::keyClick(ed, Qt::Key_S, Qt::ControlModifier);
  // The count runs on from the first part: one request from there and one from this key press.
  ASSERT_TRUE(QTest::qWaitFor([&] { return slow.puts() == 2; }, 5000));
}

TEST_F(SaveFlowTest, SmokeRunSaveSaysSignInExpiredAndPlayTestOpensTheSampleGame) {
  set_site(QStringLiteral("http://127.0.0.1:9"));
  // Built by hand because it needs command line flags; the test's browser and a window size are
  // therefore set here, before start() opens the editor by itself.
  auto l = std::make_unique<Launcher>(QStringList{QStringLiteral("--editor-smoke"), QStringLiteral("--with-level")});
  l->browser = browser;
  l->resize(1280, 800);
  l->start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return l->_editor != nullptr; }, 5000));
  Editor& ed = *l->_editor;
  ASSERT_TRUE(click(&ed, QStringLiteral("SAVE")));
  // Checked straight after the click, with no wait: without a sign-in the save ends at once, and
  // busy must be clear again.
  EXPECT_EQ(status_text(ed), u"Sign in expired. Reopen the creator.");
  EXPECT_FALSE(ed.model().busy);
  ASSERT_TRUE(click(&ed, QStringLiteral("▶ PLAY TEST")));
  ASSERT_EQ(browser->opened.size(), 1u);
  EXPECT_EQ(browser->opened[0].toString(), u"http://127.0.0.1:9/play/smoke-project?preview=1");
}

TEST_F(SaveFlowTest, LevelEditInBuildIsKeptForRecoveryWhileTheClockStandsStill) {
  auto l = signed_in(svc.site());
  Editor* ed = open_game(*l, game);
  ASSERT_NE(ed, nullptr);
  if (!ed->model().doc._has_map()) ed->model().doc._append_map(ed->model().doc._new_map(QStringLiteral("Docks")));
  ed->_set_mode(QStringLiteral("build"));
  ed->model().recovery()->set_interval_ms(20);
  // The file must be absent here, or the wait below could be satisfied by an older copy and prove
  // nothing about the paint.
  ASSERT_FALSE(QFile::exists(ed->model().recovery()->path()));
  // The canvas's own edit, with no frame drawn after it: only the change itself can keep it.
  ed->model().canvas.tool = Json{{"mode", "ground"}, {"tile", "sand"}};
  ASSERT_TRUE(canvas::_apply(ed->model(), 1, 1));
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(ed->model().recovery()->path()); }, 3000));
  const auto kept = ed->model().recovery()->load();
  ASSERT_EQ(kept.kind, RecoveryStore::Loaded::Kind::found);
  // Row 1, column 1 of a level 16 cells wide is index 17, so the kept copy holds the painted cell
  // itself.
  EXPECT_EQ(kept.rec.body["def"]["maps"][0]["ground"][1 * 16 + 1], "sand");
}

}  // namespace
