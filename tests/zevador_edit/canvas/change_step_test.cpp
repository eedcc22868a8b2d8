// History steps handed to the recovery writer as themselves: after every edit, undo, redo and
// change around them the writer's text is the save body's own, and a small edit of a level hands
// its steps instead of a copy of the level.
#include "zevador_edit/canvas/change_step.h"

#include "zevador_edit/canvas/edits.h"
#include "zevador_edit/canvas/edits_area.h"
#include "zevador_edit/canvas/region_clip.h"
#include "zevador_edit/document/save_body.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
Json level(const char* id, int w, int h, int cells) {
  Json l = {{"id", id}, {"name", id}, {"w", w}, {"h", h}, {"ground", Json::array()}, {"objects", Json::array()}};
  for (int i = 0; i < cells; ++i) {
    l["ground"].push_back(i % 7 == 0 ? "sand" : "grass");
    l["objects"].push_back(i % 11 == 0 ? Json{{"obj", "house"}, {"rot", i % 4}} : Json(nullptr));
  }
  l["entities"] = Json::array({{{"id", "n1"}, {"kind", "npc"}, {"x", 2}, {"y", 3}}});
  return l;
}

// Level 0 is the large one (6400 cells, more than a trail may carry); level 2 has short lists.
Json payload() {
  return {{"def", {{"title", "Steps"}, {"template", "topdown"}, {"maps", {level("big", 80, 80, 6400), level("small", 8, 8, 64), level("short", 10, 10, 20)}}}},
          {"studio", Json::object()}};
}

// A document with its history and a writer, wired as the editor wires them.
struct Game {
  Document doc;
  BodySnapshotter snaps;
  BodyTexts texts;
  EditHistory history{doc, [this](Json& l, const MapChange& c, StepWay w) { touch_stepped_level(doc, l, c, w, &snaps); }};
  Json sel = edits::no_selection();

  Game() {
    doc.setup("g", payload());
    snaps.pair(texts.lost());
  }
  bool edit(int lvl, EditKind kind, const std::function<bool(edits::EditTarget)>& op, int gesture = 0) {
    MapChange rec;
    Json& m = doc.maps()[size_t(lvl)];
    const bool done = op(edits::EditTarget{m, sel, &rec});
    history.record(doc.level_key(m), std::move(rec), kind, gesture);
    return done;
  }
  void paint(int lvl, const char* tile, int x, int y, int gesture = 0) {
    edit(lvl, EditKind::stroke, [&](edits::EditTarget t) { return edits::paint_ground(t, tile, x, y); }, gesture);
  }
  // A stroke along row y, one cell an edit as the pointer moves.
  void stroke(int lvl, const char* tile, int y, int from, int to) {
    const int g = history.begin_gesture();
    for (int x = from; x < to; ++x) paint(lvl, tile, x, y, g);
  }
};

enum class Handed { nothing, steps, copy };

Handed handed(const BodySnapshot::Level& l) {
  if (l.copy) return Handed::copy;
  return l.steps.empty() ? Handed::nothing : Handed::steps;
}

struct Case {
  const char* name;
  std::function<void(Game&)> change;  // on the game as the cases before it left it
  Handed big, small, short_;          // what the snapshot after it hands for each level
};

const Case kCases[] = {
    {"nothing", [](Game&) {}, Handed::nothing, Handed::nothing, Handed::nothing},
    {"paint one cell", [](Game& g) { g.paint(0, "water", 3, 3); }, Handed::steps, Handed::nothing, Handed::nothing},
    {"a stroke of cells, one step merged", [](Game& g) { g.stroke(0, "mud", 5, 0, 30); }, Handed::steps,
     Handed::nothing, Handed::nothing},
    {"two levels painted", [](Game& g) {
       g.paint(0, "sand", 1, 70);
       g.paint(1, "water", 2, 2);
     },
     Handed::steps, Handed::steps, Handed::nothing},
    {"fill", [](Game& g) { g.edit(1, EditKind::fill, [](edits::EditTarget t) { return edits::fill_ground(t, "snow", 1, 1) > 0; }); },
     Handed::nothing, Handed::steps, Handed::nothing},
    {"rectangle", [](Game& g) {
       g.edit(0, EditKind::rectangle, [](edits::EditTarget t) { return edits::fill_rect(t, "stone", CellRect{10, 10, 19, 14}) > 0; });
     },
     Handed::steps, Handed::nothing, Handed::nothing},
    {"undo", [](Game& g) { g.history.undo(); }, Handed::steps, Handed::nothing, Handed::nothing},
    {"undo twice more across two levels", [](Game& g) {
       g.history.undo();
       g.history.undo();
     },
     Handed::nothing, Handed::steps, Handed::nothing},
    {"redo", [](Game& g) { g.history.redo(); }, Handed::nothing, Handed::steps, Handed::nothing},
    {"undo and redo in one window", [](Game& g) {
       g.history.undo();
       g.history.redo();
       g.history.redo();
     },
     Handed::nothing, Handed::steps, Handed::nothing},
    {"a paste with its entities", [](Game& g) {
       const Json clip = edits::copy_region(g.doc.maps()[0], CellRect{0, 0, 5, 5}, "grass");
       ASSERT_FALSE(clip["entities"].empty());
       g.edit(0, EditKind::paste, [&](edits::EditTarget t) { return edits::paste_region(t, clip, 40, 40).cells > 0; });
     },
     Handed::steps, Handed::nothing, Handed::nothing},
    {"a person moved", [](Game& g) {
       g.sel = {{"kind", "entity"}, {"id", "n1"}};
       g.edit(1, EditKind::drag, [](edits::EditTarget t) { return edits::move_selection(t, {5, 5, 5.5, 5.5, true}, false); });
     },
     Handed::nothing, Handed::steps, Handed::nothing},
    {"a resize, then a step of before it undone on the new size", [](Game& g) {
       Json& m = g.doc.maps()[1];
       m["w"] = 9;
       for (int i = 0; i < 8; ++i) {
         m["ground"].push_back("grass");
         m["objects"].push_back(nullptr);
       }
       g.doc.touch_level(m);
       g.history.undo();  // refused: the level is no longer the size the step was made on
       g.paint(1, "lava", 8, 7);
     },
     Handed::nothing, Handed::copy, Handed::nothing},
    {"a level property, outside the history", [](Game& g) {
       g.doc.maps()[0]["name"] = "Big one";
       g.doc.touch_level(g.doc.maps()[0]);
     },
     Handed::copy, Handed::nothing, Handed::nothing},
    {"a step, a change outside the history, a step", [](Game& g) {
       g.paint(0, "water", 0, 0);
       g.doc.maps()[0]["weather"] = "rain";
       g.doc.touch_level(g.doc.maps()[0]);
       g.paint(0, "water", 1, 0);
     },
     Handed::copy, Handed::nothing, Handed::nothing},
    {"a view switch: the template, outside the levels", [](Game& g) {
       g.doc.def["template"] = "iso";
       g.doc.template_ = "iso";
       g.doc.touch_rest();
     },
     Handed::nothing, Handed::nothing, Handed::nothing},
    {"and the game reloaded in the new view", [](Game& g) {
       g.doc.setup("g", {{"def", g.doc.def}, {"studio", g.doc.studio}, {"template", "iso"}});
       g.history.clear();
       g.paint(0, "water", 7, 7);  // a level the writer has not seen: copied all the same
     },
     Handed::copy, Handed::copy, Handed::copy},
    {"a paint after the reload", [](Game& g) { g.paint(0, "sand", 7, 7); }, Handed::steps, Handed::nothing,
     Handed::nothing},
    {"every part touched", [](Game& g) { g.doc.touch(); }, Handed::copy, Handed::copy, Handed::copy},
    {"a first paint on short lists pads them", [](Game& g) { g.paint(2, "water", 9, 9); }, Handed::nothing,
     Handed::nothing, Handed::copy},
    {"its undo takes the padding back", [](Game& g) { g.history.undo(); }, Handed::nothing, Handed::nothing,
     Handed::steps},
    {"and its redo pads again", [](Game& g) { g.history.redo(); }, Handed::nothing, Handed::nothing, Handed::steps},
    {"more cells between two writes than a trail carries", [](Game& g) {
       for (int y = 20; y < 80; ++y) g.stroke(0, "mud", y, 0, 80);
     },
     Handed::copy, Handed::nothing, Handed::nothing},
    {"a step over the bound", [](Game& g) {
       const int gesture = g.history.begin_gesture();
       for (int i = 0; i < 4400; ++i) g.paint(0, i % 2 ? "moss" : "clay", i % 80, i / 80, gesture);
       g.texts.text(g.snaps.take(g.doc));  // written between: only the undo below is left
       g.history.undo();
     },
     Handed::copy, Handed::nothing, Handed::nothing},
    {"small again after it", [](Game& g) { g.paint(0, "water", 79, 79); }, Handed::steps, Handed::nothing,
     Handed::nothing},
};

TEST(ChangeSteps, TheWritersTextIsTheSaveBodyAndSmallEditsHandStepsNotCopies) {
  Game g;
  BodySnapshot first = g.snaps.take(g.doc);
  ASSERT_EQ(first.levels.size(), 3u);
  for (const BodySnapshot::Level& l : first.levels) EXPECT_EQ(handed(l), Handed::copy) << "the first write copies all";
  ASSERT_EQ(g.texts.text(std::move(first)), save_body_text(g.doc));
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    c.change(g);
    BodySnapshot s = g.snaps.take(g.doc);
    ASSERT_EQ(s.levels.size(), 3u);
    EXPECT_EQ(handed(s.levels[0]), c.big);
    EXPECT_EQ(handed(s.levels[1]), c.small);
    EXPECT_EQ(handed(s.levels[2]), c.short_);
    EXPECT_EQ(g.texts.text(std::move(s)), save_body_text(g.doc));
    EXPECT_FALSE(g.texts.lost()->any());
  }
}

// Primed a level per turn with edits between, as after opening: the first write hands the
// primed levels' later edits as steps, and its text is the save body's.
TEST(ChangeSteps, EditsAfterPrimingAreHandedAsSteps) {
  Game g;
  bool done = false;
  BodySnapshot part = g.snaps.prime(g.doc, std::chrono::microseconds(0), done);
  ASSERT_FALSE(done);
  g.texts.learn(std::move(part));
  g.paint(0, "water", 4, 4);  // primed already
  g.paint(1, "water", 4, 4);  // not yet: primed with the paint
  while (!done) g.texts.learn(g.snaps.prime(g.doc, std::chrono::microseconds(0), done));
  g.paint(0, "lava", 5, 4);
  BodySnapshot s = g.snaps.take(g.doc);
  EXPECT_EQ(handed(s.levels[0]), Handed::steps);
  EXPECT_EQ(handed(s.levels[1]), Handed::nothing);
  EXPECT_EQ(g.texts.text(std::move(s)), save_body_text(g.doc));
}

// A writer's copy that no longer holds what a step found (a change that bypassed the stamps) is
// caught: that write is behind, says so, and the next snapshot copies the level whole.
TEST(ChangeSteps, AStepTheWritersCopyDoesNotFitMarksTheLevelLost) {
  Game g;
  g.texts.text(g.snaps.take(g.doc));
  g.doc.maps()[0]["ground"][size_t(3 * 80 + 3)] = "ice";  // never stamped
  g.paint(0, "water", 3, 3);
  BodySnapshot s = g.snaps.take(g.doc);
  ASSERT_EQ(handed(s.levels[0]), Handed::steps);
  EXPECT_NE(g.texts.text(std::move(s)), save_body_text(g.doc));
  EXPECT_TRUE(g.texts.lost()->any());
  BodySnapshot again = g.snaps.take(g.doc);
  EXPECT_EQ(handed(again.levels[0]), Handed::copy);
  EXPECT_FALSE(g.texts.lost()->any());
  EXPECT_EQ(g.texts.text(std::move(again)), save_body_text(g.doc));
  g.paint(0, "sand", 6, 6);
  BodySnapshot later = g.snaps.take(g.doc);
  EXPECT_EQ(handed(later.levels[0]), Handed::steps) << "the copy is trusted again";
  EXPECT_EQ(g.texts.text(std::move(later)), save_body_text(g.doc));
}
}  // namespace
