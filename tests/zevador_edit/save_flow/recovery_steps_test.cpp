// The kept copy of unsaved work in the real editor while it paints, undoes and redoes (the steps go
// to the writer as themselves): after each flush the file holds the save body itself, also when
// the writer's copy of a level was found not to fit a step and the body had to be written again.
#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/document/save_body.h"
#include "zevador_edit/save/recovery_store.h"
#include "zevador_edit/save_flow/save_harness.h"

namespace {

Json plain_level(const char* id, int side) {
  Json ground = Json::array(), objects = Json::array();
  for (int i = 0; i < side * side; ++i) {
    ground.push_back(i % 5 ? "grass" : "dirt");
    objects.push_back(nullptr);
  }
  return {{"id", id}, {"name", id}, {"w", side}, {"h", side}, {"ground", ground}, {"objects", objects},
          {"entities", Json::array()}};
}

TEST_F(SaveFlowTest, TheKeptCopyIsTheSaveBodyThroughPaintsUndoAndRedo) {
  const Json maps = Json::array({plain_level("fields", 40), plain_level("yard", 8)});
  ASSERT_EQ(put_def({{"title", "Fields"}, {"maps", maps}}), 200);
  auto l = signed_in(svc.site());
  Editor* ed = open_game(*l, game);
  ASSERT_NE(ed, nullptr);
  EditorModel& m = ed->model();
  ASSERT_NE(m.recovery(), nullptr);
  m.recovery()->set_interval_ms(10);
  ed->_set_mode(QStringLiteral("build"));
  QTest::qWait(50);  // the writer learns the levels
  const auto kept_is_the_body = [&](const char* after) {
    SCOPED_TRACE(after);
    ASSERT_TRUE(m.recovery()->flush());
    const RecoveryStore::Loaded kept = m.recovery()->load();
    ASSERT_EQ(kept.kind, RecoveryStore::Loaded::Kind::found);
    EXPECT_EQ(jr::dump(kept.rec.body), save_body_text(m.doc));
  };

  canvas::arm_tool(m, canvas::ground_tool_record("sand"));
  const int g = m.history.begin_gesture();
  for (int x = 0; x < 4; ++x) ASSERT_TRUE(canvas::_apply(m, x, 1, g));
  kept_is_the_body("a stroke");
  ASSERT_TRUE(canvas::_apply(m, 2, 2, m.history.begin_gesture()));
  QTest::qWait(40);  // written on its own window
  canvas::undo(m);
  kept_is_the_body("an undo");
  canvas::undo(m);
  canvas::redo(m);
  kept_is_the_body("undo and redo");

  // A cell changed past the document's doors: the writer's copy no longer holds what the next
  // paint found there, and the write that finds it out is done again with the level copied.
  QSignalSpy written(m.recovery(), &RecoveryStore::written);
  m.doc._map()["ground"][0] = "ice";
  ASSERT_TRUE(canvas::_apply(m, 0, 0, m.history.begin_gesture()));
  ASSERT_TRUE(written.wait(3000));
  const RecoveryStore::Loaded kept = m.recovery()->load();
  ASSERT_EQ(kept.kind, RecoveryStore::Loaded::Kind::found);
  EXPECT_EQ(jr::dump(kept.rec.body), save_body_text(m.doc)) << "written again, not left behind";
  canvas::undo(m);
  kept_is_the_body("an undo after it");
}
}  // namespace
