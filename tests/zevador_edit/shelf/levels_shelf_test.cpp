// The LEVELS chip on a real editor: opening levels, adding ready-made and blank ones.
#include "sample/sample_project.h"
#include "zevador_edit/shelf/shelf_probe.h"
#include "zevador_edit/workspace/colours.h"

#include <gtest/gtest.h>

#include <set>

// The payload has no levels, and the test presses no chip: the editor is expected to pick LEVELS
// by itself as BUILD opens. With no level cards to show, the row is just the one ready-made preset
// and then the blank card.
TEST(LevelsShelf, AGameWithoutLevelsOpensBuildOnLevels) {
  OpenedEditor o = open_in_mode(sample::_smoke_data(false), QStringLiteral("build"));
  ASSERT_NE(o.ed, nullptr);
  EXPECT_EQ(o.ed->model().shelf.chip, QStringLiteral("levels"));
  const std::vector<ShelfCard*> cards = shelf_cards(*o.ed);
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0]->name(), QStringLiteral("Village square"));
  EXPECT_EQ(cards[0]->badge(), QStringLiteral("FREE"));
  EXPECT_EQ(cards[0]->sub(), QStringLiteral("Ready-made"));
  EXPECT_TRUE(cards[0]->has_picture());
  EXPECT_EQ(cards[1]->name(), QStringLiteral("Blank level"));
  EXPECT_EQ(cards[1]->sub(), QStringLiteral("Start empty"));
  EXPECT_FALSE(cards[1]->has_picture());
}

// Adds three levels in turn: ready-made, blank, ready-made again. Each press must append a map and
// make it current, so map_i runs 0, 1, 2. The edit made between the presses shows whether the
// copies share cells with the preset or with each other.
TEST(LevelsShelf, ReadyMadeAndBlankLevelsAreNewCopiesThatBecomeCurrent) {
  OpenedEditor o = open_in_mode(sample::_smoke_data(false), QStringLiteral("build"));
  Editor& ed = *o.ed;
  // Held by value, not by reference, so it still has the presets as they were when they are
  // compared at the end.
  const Json preset_before = ed.model().doc.level_presets;
  press(card_named(ed, QStringLiteral("Village square")));
  ASSERT_EQ(ed.model().doc.maps().size(), 1u);
  EXPECT_EQ(ed.model().doc.map_i, 0);
  EXPECT_EQ(ed.model().shelf.chip, QStringLiteral("all"));
  EXPECT_TRUE(ed.model().doc.dirty());
  EXPECT_EQ(status_text(ed), unsaved(QStringLiteral("Village square added. Everything in it is editable.")));
  EXPECT_EQ(card_names(ed), (std::vector<QString>{QStringLiteral("House")}));  // ALL now, with the level's objects

  // Edit the copy: the preset keeps its own cells.
  ed.model().doc._map()["ground"][0] = "sand";
  // Adding a level moved the shelf to ALL, so LEVELS has to be chosen again before each further
  // add.
  press_chip(ed, "levels");
  press(card_named(ed, QStringLiteral("Blank level")));
  ASSERT_EQ(ed.model().doc.maps().size(), 2u);
  EXPECT_EQ(ed.model().doc.map_i, 1);
  EXPECT_EQ(jr::str(ed.model().doc._map(), "name"), "Level 2");
  EXPECT_EQ(jr::whole(ed.model().doc._map(), "w"), 16);
  press_chip(ed, "levels");
  press(shelf_cards(ed)[2]);  // the ready-made card again, after the two level cards
  ASSERT_EQ(ed.model().doc.maps().size(), 3u);
  EXPECT_EQ(ed.model().doc.map_i, 2);

  // A set drops duplicates, so three entries for three maps means that no two levels share an id,
  // even the two made from the same preset.
  std::set<std::string> ids;
  for (const Json& m : ed.model().doc.maps()) ids.insert(jr::str(m, "id"));
  EXPECT_EQ(ids.size(), 3u);
  EXPECT_FALSE(ids.count("ready"));
  EXPECT_EQ(ed.model().doc.level_presets, preset_before);
  // The start map is still the first level added, though two more became current after it.
  EXPECT_EQ(jr::str(ed.model().doc.def, "startMap"), jr::str(ed.model().doc.maps()[0], "id"));
  // The first copy had this cell changed to sand; grass here shows that the third level came from
  // the untouched preset.
  EXPECT_EQ(ed.model().doc.maps()[2]["ground"][0], "grass");
}

TEST(LevelsShelf, LevelCardsOpenTheirLevelKeepingTheView) {
  OpenedEditor o = open_in_mode(sample::_smoke_data(true), QStringLiteral("build"));
  Editor& ed = *o.ed;
  // This payload already holds a level, so after one blank is added the row starts with two level
  // cards: the older one first, then Level 2, which is current.
  press_chip(ed, "levels");
  press(card_named(ed, QStringLiteral("Blank level")));
  press_chip(ed, "levels");
  std::vector<ShelfCard*> cards = shelf_cards(ed);
  ASSERT_GE(cards.size(), 2u);
  EXPECT_EQ(cards[0]->badge(), QStringLiteral("OPEN"));
  EXPECT_EQ(cards[1]->name(), QStringLiteral("Level 2"));
  EXPECT_EQ(cards[1]->badge(), QStringLiteral("HERE"));
  EXPECT_TRUE(cards[1]->active());
  EXPECT_EQ(cards[0]->ink(), ec::CYAN);
  EXPECT_EQ(cards[1]->ink(), ec::GREEN);

  // The view is moved and zoomed by hand so that a reset on opening a level would show. The
  // selection names an object by its index in the level being left, so it must be emptied.
  ed.model().canvas.cam = QPointF(40, -25);
  ed.model().canvas.zoom = 1.3;
  ed.model().canvas.sel = {{"kind", "object"}, {"index", 39}};
  press(cards[0]);
  EXPECT_EQ(ed.model().doc.map_i, 0);
  EXPECT_TRUE(ed.model().canvas.sel.empty());
  EXPECT_EQ(ed.model().canvas.cam, QPointF(40, -25));
  EXPECT_EQ(ed.model().canvas.zoom, 1.3);
  EXPECT_EQ(ed.model().shelf.chip, QStringLiteral("levels"));
  // The cards are looked up again because a press can rebuild the shelf and settle() deletes the
  // widgets taken out; the older pointers may dangle.
  cards = shelf_cards(ed);
  EXPECT_EQ(cards[0]->badge(), QStringLiteral("HERE"));
  press(cards[0]);  // the current level again: stays current
  EXPECT_EQ(ed.model().doc.map_i, 0);
}

TEST(LevelsShelf, AMalformedPresetAddsNothing) {
  Json p = sample::_smoke_data(false);
  // Four ways to be malformed: a negative height, a map without any fields, a map that is a list,
  // and an entry that isn't an object at all. Each still gets a card, so with the blank card the
  // row has five, and the bare string at index 3 shows the fallback name.
  p["levelPresets"] = Json::array({{{"name", "Broken"}, {"map", {{"w", 0}, {"h", -3}}}},
                                   {{"name", "Empty"}, {"map", Json::object()}},
                                   {{"name", "Listed"}, {"map", Json::array({1, 2})}},
                                   "not a preset"});
  OpenedEditor o = open_in_mode(p, QStringLiteral("build"));
  const std::vector<ShelfCard*> cards = shelf_cards(*o.ed);
  ASSERT_EQ(cards.size(), 5u);
  EXPECT_EQ(cards[3]->name(), QStringLiteral("Ready-made level"));
  const QString before = status_text(*o.ed);
  // Presses indexes 0 to 3 and leaves out the blank card at 4, which would add a level. The row is
  // fetched anew each time, as a press may replace its widgets.
  for (int i = 0; i < 4; ++i) press(shelf_cards(*o.ed)[size_t(i)]);
  EXPECT_TRUE(o.ed->model().doc.maps().empty());
  EXPECT_FALSE(o.ed->model().doc.dirty());
  EXPECT_EQ(status_text(*o.ed), before);
}
