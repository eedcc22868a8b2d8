/*
 * Checks how a selection record, a kind plus an index or an id, is matched against objects and
 * entities and turned into an anchor point on the map. The records are plain JSON, so the tests
 * also pass ones with keys left out. They share one constant map, which the queries only read.
 */
#include "zevador_edit/canvas/selection.h"

#include <gtest/gtest.h>

namespace {
// Entity b is listed twice, so a lookup by id has to choose between them. Entity a sits at a
// fractional place, so rounding would show.
const Json kMap = {{"w", 10},
                   {"h", 8},
                   {"entities",
                    {{{"id", "a"}, {"x", 2.5}, {"y", 3.25}, {"sprite", "hero"}},
                     {{"id", "b"}, {"x", 7}, {"y", 1}},
                     {{"id", "b"}, {"x", 9}, {"y", 9}}}}};

TEST(SelectionQueries, ObjectSelectionMatchesItsIndexOnly) {
  const Json sel = {{"kind", "object"}, {"index", 23}};
  EXPECT_TRUE(canvas::_is_sel_object(sel, 23));
  EXPECT_FALSE(canvas::_is_sel_object(sel, 24));
  EXPECT_FALSE(canvas::_is_sel_entity(sel, "a"));
  EXPECT_FALSE(canvas::_is_sel_object(Json{{"kind", "object"}}, 0));  // index -1 when missing
  EXPECT_FALSE(canvas::_is_sel_object(Json::object(), 0));
  // On a map 10 wide, index 23 is column 23 % 10 = 3 and row 23 / 10 = 2.
  EXPECT_EQ(canvas::selection_anchor(kMap, sel), QPointF(3, 2));
}

TEST(SelectionQueries, EntitySelectionFindsTheFirstEntityWithItsId) {
  const Json sel = {{"kind", "entity"}, {"id", "b"}};
  EXPECT_TRUE(canvas::_is_sel_entity(sel, "b"));
  EXPECT_FALSE(canvas::_is_sel_entity(sel, "a"));
  EXPECT_FALSE(canvas::_is_sel_object(sel, 0));
  EXPECT_EQ(jr::real(canvas::selected_entity(kMap, sel), "x"), 7);
  EXPECT_EQ(canvas::selection_anchor(kMap, sel), QPointF(7, 1));
  EXPECT_EQ(canvas::selection_anchor(kMap, Json{{"kind", "entity"}, {"id", "a"}}), QPointF(2.5, 3.25));
}

TEST(SelectionQueries, GoneOrEmptySelectionHasNoAnchor) {
  const Json gone = {{"kind", "entity"}, {"id", "zzz"}};
  EXPECT_TRUE(canvas::selected_entity(kMap, gone).empty());
  // (-1, -1) means no anchor, as neither number can be a column or row of a map.
  EXPECT_EQ(canvas::selection_anchor(kMap, gone), QPointF(-1, -1));
  EXPECT_EQ(canvas::selection_anchor(kMap, Json::object()), QPointF(-1, -1));
  EXPECT_TRUE(canvas::selected_entity(kMap, Json{{"kind", "object"}, {"index", 1}}).empty());
  EXPECT_FALSE(canvas::_is_sel_entity(Json{{"kind", "entity"}}, Json()));  // no id selects nothing
}

TEST(SelectionQueries, ObjectAnchorUsesWidthOneWhenMissingOrBad) {
  const Json sel = {{"kind", "object"}, {"index", 5}};
  EXPECT_EQ(canvas::selection_anchor(Json::object(), sel), QPointF(0, 5));
  // A width of 0 cannot divide the index. With width 1, index 5 gives column 5 % 1 = 0 and row 5 /
  // 1 = 5.
  EXPECT_EQ(canvas::selection_anchor(Json{{"w", 0}}, sel), QPointF(0, 5));
  EXPECT_EQ(canvas::selection_anchor(kMap, Json{{"kind", "object"}}), QPointF(0, 0));  // index 0 when missing
}
}  // namespace
