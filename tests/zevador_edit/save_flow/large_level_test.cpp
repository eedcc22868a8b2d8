// A level too large to pad whole (2000 x 2000 cells, short cell lists) opens, takes edits near
// what its lists hold, refuses with a clear line those that would pass what a save may carry, and
// can always be saved again.
#include "zevador_edit/canvas/canvas_area.h"
#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/document/save_body.h"
#include "zevador_edit/save_flow/save_harness.h"
#include "zevador_edit/workspace/frame_probe.h"

namespace {

Json large_level() {
  Json ground = Json::array(), objects = Json::array();
  for (int i = 0; i < 100; ++i) {
    ground.push_back("grass");
    objects.push_back(nullptr);
  }
  return {{"id", "big"}, {"name", "Plains"}, {"w", 2000}, {"h", 2000}, {"ground", ground}, {"objects", objects},
          {"entities", Json::array()}};
}

TEST_F(SaveFlowTest, ALevelTooLargeToPadWholeIsEditedWithinWhatASaveCarries) {
  ASSERT_EQ(put_def({{"title", "Plains"}, {"maps", Json::array({large_level()})}}), 200);
  auto l = signed_in(svc.site());
  Editor* ed = open_game(*l, game);
  ASSERT_NE(ed, nullptr);
  EditorModel& m = ed->model();
  ed->_set_mode(QStringLiteral("build"));
  canvas::arm_tool(m, canvas::ground_tool_record("sand"));

  // Inside what the lists hold, and near it: the ground list grows up to the cell, no further.
  ASSERT_TRUE(canvas::_apply(m, 10, 0, m.history.begin_gesture()));
  EXPECT_EQ(m.doc._map()["ground"].size(), 100u);
  ASSERT_TRUE(canvas::_apply(m, 500, 200, m.history.begin_gesture()));
  EXPECT_EQ(m.doc._map()["ground"].size(), 200u * 2000 + 501);
  EXPECT_EQ(m.doc._map()["objects"].size(), 100u) << "the other list is left as it is";
  EXPECT_EQ(m.doc._map()["ground"][200 * 2000 + 500], "sand");

  // Far beyond: the body would pass what the service takes. Refused, said, and nothing changed.
  const Json before = m.doc._map()["ground"];
  EXPECT_FALSE(canvas::_apply(m, 1500, 1900, m.history.begin_gesture()));
  EXPECT_EQ(status_text(*ed), unsaved(canvas::too_large_text()));
  EXPECT_EQ(m.doc._map()["ground"].size(), before.size());
  EXPECT_LT(int64_t(save_body_text(m.doc).size()), SAVE_BODY_MAX);

  // A fill of the open ground would reach every cell: refused whole, not filled up to the bound.
  for (const QPoint seed : {QPoint(1500, 1900), QPoint(20, 0)}) {  // past the lists, and inside them
    m._set_status(QString());
    EXPECT_FALSE(canvas::_fill(m, seed.x(), seed.y(), "water"));
    EXPECT_EQ(status_text(*ed), unsaved(canvas::too_large_text()));
    EXPECT_EQ(m.doc._map()["ground"], before);
  }
  EXPECT_EQ(m.doc._map()["objects"].size(), 100u);
  EXPECT_LT(int64_t(save_body_text(m.doc).size()), SAVE_BODY_MAX);

  ASSERT_TRUE(save_now(*ed));
  EXPECT_EQ(m.last_save_status, 200) << status_text(*ed).toStdString();
  EXPECT_FALSE(m.doc.dirty());
  const Json back = served(game);
  EXPECT_EQ(back["def"]["maps"][0]["ground"].size(), 200u * 2000 + 501);
  EXPECT_EQ(back["def"]["maps"][0]["ground"][200 * 2000 + 500], "sand");

  // Undone, the list is as short as it came.
  canvas::undo(m);
  canvas::undo(m);
  EXPECT_EQ(m.doc._map()["ground"].size(), 100u);
  ASSERT_TRUE(save_now(*ed));
  EXPECT_EQ(m.last_save_status, 200);
}

}  // namespace
