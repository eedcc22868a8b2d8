// Switching between the top-down and the isometric view: save with the view, reload, set up again.
#include "zevador_edit/save_flow/save_harness.h"
#include "common/json_parse.h"
#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/save/recovery_store.h"
#include "support/stall_server.h"
#include "zevador_edit/shelf/texture_cache.h"
#include "zevador_edit/workspace/frame_probe.h"

namespace {

// The pixels of this art are never compared. The tests only ask whether its key is in the texture
// cache.
const char* kSquare = "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'><rect width='4' height='4'/></svg>";

// Every part of the editor's state is first moved off the value a fresh canvas would have, so that
// the checks after the switch can tell what was reset from what was kept. Camera, selection, tool
// and cached art start afresh, while mode, level index and zoom survive.
TEST_F(SaveFlowTest, SwitchSavesReloadsAndStartsTheCanvasAfresh) {
  auto l = signed_in(svc.site());
  Editor* ed = open_game(*l, game);
  ASSERT_NE(ed, nullptr);
  ASSERT_EQ(ed->model().doc.template_, u"iso");
  ed->_set_mode(QStringLiteral("build"));
  // The count of two levels checked at the end holds only if the game starts with none.
  ed->model().doc._append_map(ed->model().doc._new_map(QStringLiteral("One")));
  ed->model().doc._append_map(ed->model().doc._new_map(QStringLiteral("Two")));
  ed->model().doc.map_i = 0;
  ed->model().canvas.cam = QPointF(40, -20);
  ed->model().canvas.zoom = 1.3;
  ed->model().canvas.sel = {{"kind", "object"}, {"index", 3}};
  ed->model().canvas.tool = {{"mode", "ground"}, {"tile", "sand"}};
  ed->model().textures->_texture(QStringLiteral("g:probe"), QString::fromLatin1(kSquare));
  // The editor draws art on a worker: the probe is stored once it has been drawn.
  ASSERT_TRUE(QTest::qWaitFor([&] { return ed->model().textures->has(QStringLiteral("g:probe")); }, 5000));

  QPushButton* top = ed->findChild<QPushButton*>(QStringLiteral("pill_top"));
  ASSERT_NE(top, nullptr);
  QTest::mouseClick(top, Qt::LeftButton);
  // Read before the event loop runs again, so the click itself has to set this text. It carries
  // the unsaved mark because the changed view has not reached the server yet.
  EXPECT_EQ(status_text(*ed), unsaved(QStringLiteral("Saving...")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return status_text(*ed) == u"Now in Top-down view."; }, 10000)) << status_text(*ed).toStdString();
  // The view is held twice, in template_ and in the definition. They can disagree when a switch
  // fails half way, so both are checked.
  EXPECT_EQ(ed->model().doc.template_, u"top");
  EXPECT_EQ(jr::str(ed->model().doc.def, "template"), "top");
  EXPECT_FALSE(ed->model().doc.dirty());
  EXPECT_EQ(ed->model().canvas.cam, QPointF(0, 0));
  EXPECT_TRUE(ed->model().canvas.sel.empty());
  EXPECT_EQ(jr::str(ed->model().canvas.tool, "mode"), "move");
  EXPECT_EQ(ed->model().workspace_mode(), u"build");
  EXPECT_EQ(ed->model().doc.map_i, 0);
  EXPECT_DOUBLE_EQ(ed->model().canvas.zoom, 1.3);
  // The probe was certainly stored before the click, so its absence shows that art drawn for the
  // old view was dropped.
  EXPECT_FALSE(ed->model().textures->has(QStringLiteral("g:probe")));
  EXPECT_EQ(ed->model().doc.maps().size(), 2u);
  const Json back = served(game);
  EXPECT_EQ(jr::str(back["def"], "template"), "top");
  EXPECT_EQ(back["def"]["maps"], ed->model().doc.def["maps"]);
}

// Two switches that must have no effect: one to the view already shown, and one asked for while a
// save is running.
TEST_F(SaveFlowTest, ActivePillAndABusyEditorDoNothing) {
  StallServer stall;
  stall.put_answer = {StallServer::Kind::status, 200, 400};
  auto l = signed_in(stall.site());
  l->_open_editor_data(game, served(game));
  Editor& ed = *l->_editor;
  const QString before = status_text(ed);
  workspace::_switch_template(ed.model(), QStringLiteral("iso"));
  EXPECT_EQ(status_text(ed), before);
  EXPECT_FALSE(ed.model().doc.dirty());
  ed.model().doc.touch();
  // wait() succeeds only on a signal that arrives while it waits, so the slow save must still be
  // under way when that line is reached.
  QSignalSpy ended(&ed.model(), &EditorModel::save_ended);
  workspace::_save(ed.model());
  // The status still reads as the running save's own, so the definition is what proves that the
  // view was not changed.
  workspace::_switch_template(ed.model(), QStringLiteral("top"));
  EXPECT_EQ(status_text(ed), unsaved(QStringLiteral("Saving...")));
  EXPECT_EQ(jr::str(ed.model().doc.def, "template"), "iso");
  ASSERT_TRUE(ended.wait(5000));
  // Gives a second save, had the switch queued one, time to reach the server. Counting at once
  // could miss it.
  QTest::qWait(50);
  EXPECT_EQ(stall.puts(), 1);
}

TEST_F(SaveFlowTest, EditDuringTheReloadIsKeptAndStaysUnsaved) {
  StallServer stall;
  stall.get_answer = {StallServer::Kind::status, 200, 400};
  auto l = signed_in(stall.site());
  l->_open_editor_data(game, served(game));
  Editor& ed = *l->_editor;
  workspace::_switch_template(ed.model(), QStringLiteral("top"));
  // One save received and the editor no longer busy marks the gap between the finished save and
  // the slow reload. The title has to change inside that gap.
  ASSERT_TRUE(QTest::qWaitFor([&] { return stall.puts() == 1 && !ed.model().busy; }, 5000));
  retitle(ed, QStringLiteral("Typed while reloading"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return status_text(ed) == unsaved(QStringLiteral("Now in Top-down view.")); }, 5000))
      << status_text(ed).toStdString();
  // The reload may bring the new view but must not overwrite the newer title. The document
  // therefore ends in the top view and still dirty.
  EXPECT_EQ(jr::str(ed.model().doc.def, "title"), "Typed while reloading");
  EXPECT_EQ(ed.model().doc.template_, u"top");
  EXPECT_TRUE(ed.model().doc.dirty());
}

// One way for a switch to break: how the server answers the save and the reload, and what the
// editor must show and hold afterwards.
struct SwitchFailure {
  const char* name;
  StallServer::Answer put, get;
  // Stored without the unsaved mark, which the test adds for rows that end dirty.
  const char* text;
  const char* def_template;  // what the definition holds afterwards
  bool dirty;
};

class SwitchFails : public SaveFlowTest, public ::testing::WithParamInterface<SwitchFailure> {};

// In both rows the canvas stays as it was, old view and camera included. Only the definition and
// the dirty flag depend on which step failed.
TEST_P(SwitchFails, SaysSoAndKeepsTheOldArt) {
  const SwitchFailure c = GetParam();
  StallServer stall;
  stall.put_answer = c.put;
  stall.get_answer = c.get;
  auto l = signed_in(stall.site());
  l->_open_editor_data(game, served(game));
  Editor& ed = *l->_editor;
  // A fresh canvas has its camera at (0, 0), so any other point reveals an unwanted reset.
  ed.model().canvas.cam = QPointF(12, 7);
  workspace::_switch_template(ed.model(), QStringLiteral("top"));
  // The kept copy of unsaved work is written while the switch's save travels, with the new view.
  ASSERT_NE(ed.model().recovery(), nullptr);
  ASSERT_TRUE(ed.model().recovery()->flush());
  const QString text = c.dirty ? unsaved(QString::fromLatin1(c.text)) : QString::fromLatin1(c.text);
  ASSERT_TRUE(QTest::qWaitFor([&] { return status_text(ed) == text; }, 5000))
      << status_text(ed).toStdString();
  QTest::qWait(50);
  EXPECT_EQ(jr::str(ed.model().doc.def, "template"), c.def_template);
  // After a failed reload this differs from the definition on purpose: "top" is already saved, but
  // the canvas goes on drawing with the iso art.
  EXPECT_EQ(ed.model().doc.template_, u"iso");
  EXPECT_EQ(ed.model().doc.dirty(), c.dirty);
  EXPECT_EQ(ed.model().canvas.cam, QPointF(12, 7));
  EXPECT_FALSE(ed.model().busy);
  if (c.dirty) {
    // The copy flushed during the switch held the new view, so taking the view back in memory is
    // not enough: the stored copy has to follow.
    ASSERT_TRUE(ed.model().recovery()->flush());
    const RecoveryStore::Loaded kept = ed.model().recovery()->load();
    ASSERT_EQ(kept.kind, RecoveryStore::Loaded::Kind::found);
    EXPECT_EQ(jr::str(kept.rec.body["def"], "template"), "iso") << "the kept copy never keeps a view that failed";
  }
}

// A 500 on the save puts "iso" back and leaves the work dirty. A 200 on the save followed by a 500
// on the reload leaves "top" in a clean document, since the server has accepted it.
const SwitchFailure kSwitchFailures[] = {
    {"saveFails", {StallServer::Kind::status, 500}, {}, "Could not switch the view: saving failed. Try again in a minute.",
     "iso", true},
    {"reloadFails", {StallServer::Kind::status, 200}, {StallServer::Kind::status, 500},
     "Could not reload the game art. Close and reopen.", "top", false},
};

INSTANTIATE_TEST_SUITE_P(Steps, SwitchFails, ::testing::ValuesIn(kSwitchFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// A definition without a view of its own, read as it arrives (every list exactly as long as it is):
// the switch adds the key, and the levels must stay the records undo knows.
TEST_F(SaveFlowTest, AFailedSwitchLeavesUndoWithItsLevel) {
  StallServer stall;
  stall.put_answer = {StallServer::Kind::status, 500};
  Json payload = served(game);
  payload["def"].erase("template");
  // A scratch document, needed only to build a well-formed level for the payload.
  Document made;
  made.setup(game, payload);
  payload["def"]["maps"] = Json::array({made._new_map(QStringLiteral("Meadow"))});
  auto l = signed_in(stall.site());
  // The trip through text rebuilds the definition as a parsed reply would. Passing the payload
  // itself would hand over lists shaped by the edits above.
  l->_open_editor_data(game, jr::parse(jr::dump(payload)));
  EditorModel& m = l->_editor->model();
  m.doc.map_i = 0;
  // A copy, not a reference, so painting the level cannot change what undo is compared with.
  const Json before = m.doc.maps()[0];
  canvas::arm_tool(m, canvas::ground_tool_record("sand"));
  ASSERT_TRUE(canvas::_apply(m, 0, 0, m.history.begin_gesture()));
  // Without a real change here, the comparison after undo would pass even if undo did nothing.
  ASSERT_NE(m.doc.maps()[0], before);
  workspace::_switch_template(m, QStringLiteral("top"));
  // Not being busy could also mean that nothing was sent. The 500 shows that the save was tried
  // and refused.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !m.busy && m.last_save_status == 500; }, 5000));
  canvas::undo(m);
  EXPECT_EQ(m.doc.maps()[0], before) << "undo lost its level when the view was written";
}

}  // namespace
