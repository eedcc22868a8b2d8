// The table of canvas tools: which class a record names, and what each class says and shows.
#include "zevador_edit/canvas/tools.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// One tool record and the answers expected from the tool that tool_for picks for it. The name
// becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores.
struct ToolRow {
  const char* name;
  Json record;
  const char* status;       // the status line without a selection
  const char* rail_button;  // the rail button that shows it armed
  // A prefix for the kind of item, then its id, as in "g:sand" or "o:house". It is empty when the
  // tool holds nothing.
  QString holds;            // the shelf item it holds
  PlacementGhost::Art ghost;
  std::string ghost_id;
};

class ToolTable : public testing::TestWithParam<ToolRow> {};

// The record is passed again to each query because a tool is found by its mode alone and is one
// shared object. What differs between two records of one mode, such as the tile, has to come from
// the record.
TEST_P(ToolTable, TheRecordsToolSaysAndShowsItsOwn) {
  const ToolRow& r = GetParam();
  const canvas::Tool& t = canvas::tool_for(r.record);
  EXPECT_EQ(t.status(r.record), QString::fromUtf8(r.status));
  // Compares the characters. EXPECT_EQ on two C strings would compare their addresses.
  EXPECT_STREQ(t.rail_button(), r.rail_button);
  EXPECT_EQ(t.holds(r.record), r.holds);
  EXPECT_EQ(t.ghost(r.record).art, r.ghost);
  EXPECT_EQ(t.ghost(r.record).id, r.ghost_id);
}

// Each field turns up in another answer: the name in the status line, refId in the shelf key
// "p:c1" and the sprite as the ghost's id.
const Json kPerson = {{"name", "Bo"}, {"refId", "c1"}, {"sprite", "char:1:2:3:4"}};

// A record without a mode acts as the move tool, while one with an unknown mode gets a tool that
// says and shows nothing. An entity record without a person still answers, with "them" for the
// name.
INSTANTIATE_TEST_SUITE_P(
    Records, ToolTable,
    testing::Values(
        ToolRow{"move", canvas::move_tool_record(), "Drag things to move them · pick something below to place", "tool_move", {},
                PlacementGhost::Art::None, ""},
        ToolRow{"no_mode", Json::object(), "Drag things to move them · pick something below to place", "tool_move", {},
                PlacementGhost::Art::None, ""},
        ToolRow{"ground", canvas::ground_tool_record("sand"), "Click or drag across tiles to paint", "tool_paint", "g:sand",
                PlacementGhost::Art::None, ""},
        ToolRow{"erase", canvas::erase_tool_record(), "Click an object to remove it", "tool_erase", {},
                PlacementGhost::Art::None, ""},
        ToolRow{"object", canvas::object_tool_record(QStringLiteral("house")), "Click a tile to place · Esc puts it back",
                "tool_move", "o:house", PlacementGhost::Art::Object, "house"},
        ToolRow{"entity", canvas::entity_tool_record(kPerson), "Click a tile to place Bo · Esc puts them back", "tool_move",
                "p:c1", PlacementGhost::Art::Sprite, "char:1:2:3:4"},
        ToolRow{"entity_unnamed", Json{{"mode", "entity"}}, "Click a tile to place them · Esc puts them back", "tool_move",
                QStringLiteral("p#{}"), PlacementGhost::Art::Sprite, ""},
        ToolRow{"unknown", Json{{"mode", "lasso"}}, "", "", {}, PlacementGhost::Art::None, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Tools without a rail entry are passed over, so the names follow the order of the tool table
// itself. Reordering that table reorders the rail.
TEST(ToolTable, TheRailOffersItsToolsInThatOrder) {
  std::vector<std::string> names;
  for (const canvas::Tool* t : canvas::tools())
    if (const auto e = t->rail()) names.push_back(e->name);
  EXPECT_EQ(names, (std::vector<std::string>{"tool_move", "tool_paint", "tool_fill", "tool_rect", "tool_pick",
                                             "tool_region", "tool_erase"}));
  // Every tool that arms from the rail is shown armed by its own button.
  for (const canvas::Tool* t : canvas::tools())
    if (const auto e = t->rail()) {
      EXPECT_STREQ(t->rail_button(), e->name);
    }
}

// If two tools shared a mode, a record could reach only one of them. The first loop finds
// duplicates, as insert reports false for a mode already in the set. The second compares
// addresses, so tool_for must return the table's own object.
TEST(ToolTable, EachModeIsHeldByOneToolOnly) {
  std::set<std::string_view> modes;
  for (const canvas::Tool* t : canvas::tools()) EXPECT_TRUE(modes.insert(t->mode()).second) << t->mode();
  for (const canvas::Tool* t : canvas::tools())
    EXPECT_EQ(&canvas::tool_for(Json{{"mode", std::string(t->mode())}}), t) << t->mode();
}
}  // namespace
