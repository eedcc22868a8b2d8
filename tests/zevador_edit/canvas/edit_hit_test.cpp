/*
 * Checks which thing a click selects: _hit_test gets a level and a pick, and returns a selection
 * record, or an empty object when nothing is hit. The rows swap only the entities of the standard
 * level, so its house in cell (1, 1) is what a click there falls back to.
 */
#include "zevador_edit/canvas/pick.h"

#include "edit_maps.h"

#include <gtest/gtest.h>

using namespace edit_maps;

namespace {
struct HitRow {
  const char* name;
  Json entities;
  PickResult at;
  Json want;
};
class HitTest : public testing::TestWithParam<HitRow> {};

TEST_P(HitTest, EntitiesWithinThreeQuartersWinNearestFirst) {
  Json map = level();
  map["entities"] = GetParam().entities;
  EXPECT_EQ(canvas::_hit_test(map, GetParam().at), GetParam().want);
}

Json ent(const char* id, double x, double y) { return {{"id", id}, {"x", x}, {"y", y}}; }
Json sel_e(const char* id) { return {{"kind", "entity"}, {"id", id}}; }
// Index 7 is cell (1, 1) on the six cells wide level: 1 * 6 + 1.
const Json kHouse = {{"kind", "object"}, {"index", 7}};

INSTANTIATE_TEST_SUITE_P(
    Rows, HitTest,
    testing::Values(
        HitRow{"entity_over_object", Json::array({ent("a", 1.2, 1)}), at(1, 1, 1.0, 1.0), sel_e("a")},
        HitRow{"object_when_entity_far", Json::array({ent("a", 1.75, 1)}), at(1, 1, 1.0, 1.0), kHouse},
        HitRow{"just_inside", Json::array({ent("a", 1.74, 1)}), at(1, 1, 1.0, 1.0), sel_e("a")},
        HitRow{"diagonal_out", Json::array({ent("a", 1.6, 1.6)}), at(1, 1, 1.0, 1.0), kHouse},
        HitRow{"nearer_wins", Json::array({ent("a", 2.5, 2), ent("b", 2.2, 2)}), at(2, 2, 2.0, 2.0), sel_e("b")},
        HitRow{"tie_goes_to_earlier", Json::array({ent("a", 2.25, 2), ent("b", 1.75, 2)}), at(2, 2, 2.0, 2.0),
               sel_e("a")},
        HitRow{"numeric_id", Json::array({{{"id", 5}, {"x", 2}, {"y", 2}}}), at(2, 2, 2.0, 2.0),
               Json{{"kind", "entity"}, {"id", 5}}},
        HitRow{"without_id_skipped", Json::array({{{"x", 1}, {"y", 1}}}), at(1, 1, 1.0, 1.0), kHouse},
        HitRow{"not_records_skipped", Json::array({3, "x", nullptr}), at(1, 1, 1.0, 1.0), kHouse},
        HitRow{"empty_cell", Json::array(), at(4, 4, 4.0, 4.0), Json::object()},
        HitRow{"outside_map", Json::array({ent("a", -1, 0)}), at(-1, 0, -1.0, 0.0), Json::object()},
        HitRow{"entities_not_a_list", Json("oops"), at(1, 1, 1.0, 1.0), kHouse}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
