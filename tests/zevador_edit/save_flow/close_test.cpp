// Leaving the editor (◂ MY GAMES, or closing the window) never throws unsaved work away unasked.
#include "zevador_edit/save/recovery_store.h"
#include "zevador_edit/save_flow/save_harness.h"
#include "support/stall_server.h"
#include "zevador_edit/workspace/frame_probe.h"

#include <QFile>
#include <QPointer>

namespace {

const QString kBack = QStringLiteral("◂ MY GAMES");

QString leave_warning(int status) {
  return unsaved(QStringLiteral("Save failed (%1). Your changes are kept on this computer. Press ◂ MY GAMES or the "
                                "window's close button again to leave without saving.")
                     .arg(status));
}

/// The title kept in the recovery file at path, or "" when there is none.
std::string kept_title(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return jr::str(jr::object(jr::object(jr::parse(f.readAll().toStdString()), "body"), "def"), "title");
}

TEST_F(SaveFlowTest, MyGamesWithoutChangesSendsNothingAndLeavesAtOnce) {
  StallServer stall;
  auto l = signed_in(stall.site());
  l->_open_editor_data(game, served(game));
  QPointer<Editor> ed = l->_editor;
  QSignalSpy closed(ed.data(), &Editor::closed);
  ASSERT_TRUE(click(ed, kBack));
  EXPECT_EQ(closed.size(), 1);
  EXPECT_EQ(l->_editor, nullptr);
  QTest::qWait(50);
  EXPECT_EQ(stall.puts(), 0);
  EXPECT_TRUE(ed.isNull());
}

TEST_F(SaveFlowTest, MyGamesWhoseSaveFailsStaysOpenAndASecondPressLeaves) {
  StallServer stall;
  stall.put_answer = {StallServer::Kind::status, 503};
  auto l = signed_in(stall.site());
  l->_open_editor_data(game, served(game));
  QPointer<Editor> ed = l->_editor;
  ed->model().recovery()->set_interval_ms(10);
  retitle(*ed, QStringLiteral("Not lost"));
  QSignalSpy stayed(ed.data(), &Editor::stayed_open);
  ASSERT_TRUE(click(ed, kBack));
  ASSERT_TRUE(stayed.wait(5000));
  EXPECT_EQ(status_text(*ed), leave_warning(503));
  EXPECT_TRUE(ed->model().doc.dirty());
  EXPECT_EQ(l->_editor, ed.data());
  EXPECT_EQ(jr::str(ed->model().doc.def, "title"), "Not lost");
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(ed->model().recovery()->path()); }, 3000));
  const QString kept = ed->model().recovery()->path();

  // An edit in between asks again instead of leaving.
  retitle(*ed, QStringLiteral("Not lost either"));
  stayed.clear();
  ASSERT_TRUE(click(ed, kBack));
  ASSERT_TRUE(stayed.wait(5000));
  EXPECT_EQ(stall.puts(), 2);

  // Right after: one last try, then it leaves without saving. The kept copy stays, with the last
  // edit, for the next opening.
  QSignalSpy closed(ed.data(), &Editor::closed);
  ASSERT_TRUE(click(ed, kBack));
  ASSERT_TRUE(closed.size() == 1 || closed.wait(5000));
  EXPECT_EQ(l->_editor, nullptr);
  EXPECT_EQ(stall.puts(), 3);
  EXPECT_EQ(kept_title(kept), "Not lost either");
}

TEST_F(SaveFlowTest, MyGamesDuringASaveWaitsForItsAnswer) {
  StallServer stall;
  stall.put_answer = {StallServer::Kind::status, 200, 500};
  auto l = signed_in(stall.site());
  l->_open_editor_data(game, served(game));
  QPointer<Editor> ed = l->_editor;
  retitle(*ed, QStringLiteral("In flight"));
  QSignalSpy closed(ed.data(), &Editor::closed);
  ASSERT_TRUE(click(ed, QStringLiteral("SAVE")));
  ASSERT_TRUE(click(ed, kBack));
  EXPECT_EQ(closed.size(), 0) << "the running save would be cut off";
  ASSERT_TRUE(closed.wait(5000));
  EXPECT_EQ(stall.puts(), 1);
  EXPECT_EQ(l->_editor, nullptr);
}

TEST_F(SaveFlowTest, ClosingTheWindowSavesFirstAndStaysOpenWhenTheSaveFails) {
  auto l = signed_in(svc.site());
  l->show();
  Editor* opened = open_game(*l, game);
  ASSERT_NE(opened, nullptr);
  QPointer<Editor> ed = opened;
  retitle(*ed, QStringLiteral("Saved on quit"));

  // The service is gone: the window stays, with the editor and its changes.
  svc.stop();
  QSignalSpy stayed(ed.data(), &Editor::stayed_open);
  l->close();
  ASSERT_TRUE(stayed.wait(5000));
  EXPECT_TRUE(l->isVisible());
  EXPECT_EQ(l->_editor, ed.data());
  EXPECT_EQ(status_text(*ed), leave_warning(0));

  // Back again: closing the window saves, then the window goes.
  ASSERT_TRUE(svc.restart());
  retitle(*ed, QStringLiteral("Saved on quit, really"));
  l->close();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !l->isVisible(); }, 5000));
  EXPECT_TRUE(ed.isNull() || !ed->model().doc.dirty());
  EXPECT_EQ(jr::str(served(game)["def"], "title"), "Saved on quit, really");
}

// Closed twice while the service stays away: the window goes without saving, and neither the work
// nor its kept copy is thrown away; with the service back, opening the game brings the edit back.
TEST_F(SaveFlowTest, ClosingTheWindowTwiceWhileTheServiceIsDownKeepsTheWorkForTheNextOpening) {
  auto l = signed_in(svc.site());
  l->show();
  Editor* opened = open_game(*l, game);
  ASSERT_NE(opened, nullptr);
  QPointer<Editor> ed = opened;
  retitle(*ed, QStringLiteral("Kept through two closes"));
  const QString kept = ed->model().recovery()->path();

  svc.stop();
  QSignalSpy stayed(ed.data(), &Editor::stayed_open);
  l->close();
  ASSERT_TRUE(stayed.wait(5000));
  EXPECT_EQ(status_text(*ed), leave_warning(0));
  l->close();  // the service is still away
  ASSERT_TRUE(QTest::qWaitFor([&] { return !l->isVisible(); }, 5000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return ed.isNull(); }, 2000));
  EXPECT_EQ(kept_title(kept), "Kept through two closes") << "the last edit was written before leaving";

  ASSERT_TRUE(svc.restart());
  l->show();
  Editor* back = open_game(*l, game);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(jr::str(back->model().doc.def, "title"), "Kept through two closes");
  EXPECT_TRUE(back->model().doc.dirty());
  EXPECT_EQ(back->model().question, EditorModel::Question::none) << "the game was not saved since: nothing to ask";
  EXPECT_TRUE(status_text(*back).startsWith(u"Recovered unsaved changes from ")) << status_text(*back).toStdString();
  ASSERT_TRUE(save_now(*back));
  EXPECT_EQ(jr::str(served(game)["def"], "title"), "Kept through two closes");
  EXPECT_FALSE(QFile::exists(kept)) << "the save that landed was the choice";
}

TEST_F(SaveFlowTest, ClosingTheWindowWithoutChangesClosesAtOnce) {
  auto l = signed_in(svc.site());
  l->show();
  ASSERT_NE(open_game(*l, game), nullptr);
  EXPECT_TRUE(l->close());
  EXPECT_FALSE(l->isVisible());
}

}  // namespace
