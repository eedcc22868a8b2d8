// The house kit the service serves against the editor's own sample: every art id the sample's
// palette and ready-made levels use must be served, so levels from either side draw.
#include "sample/sample_project.h"
#include "server/service_world.h"

#include <gtest/gtest.h>

#include <set>

namespace {
std::set<std::string> keys(const Json& table) {
  std::set<std::string> out;
  for (const auto& [k, v] : table.items()) out.insert(k);
  return out;
}

std::set<std::string> ids(const Json& list) {
  std::set<std::string> out;
  for (const Json& p : list) out.insert(jr::str(p, "id"));
  return out;
}

// Every ground and object id a map's cells name is in the palette.
void expect_drawable(const Json& map, const Json& palette) {
  const std::set<std::string> ground = keys(jr::object(palette, "ground")), objects = keys(jr::object(palette, "objects"));
  for (const Json& g : jr::list(map, "ground")) EXPECT_TRUE(ground.count(jr::as_text(g).toStdString())) << g;
  for (const Json& o : jr::list(map, "objects"))
    if (o.is_object()) EXPECT_TRUE(objects.count(jr::str(o, "obj"))) << o;
}

TEST(HouseKit, ServedKitCarriesWhatTheEditorsSampleUses) {
  World w;
  ASSERT_FALSE(w.ann_game.empty());
  const Json p = w.as(w.ann, "GET", "/api/editor/" + w.ann_game).body;
  const Json sample = _smoke_data(true);
  const Json& palette = jr::object(p, "palette");
  const Json& want = jr::object(sample, "palette");
  EXPECT_EQ(jr::str(palette, "defaultTile"), jr::str(want, "defaultTile"));
  EXPECT_EQ(keys(jr::object(palette, "ground")), keys(jr::object(want, "ground")));
  EXPECT_EQ(keys(jr::object(palette, "objects")), keys(jr::object(want, "objects")));
  EXPECT_EQ(ids(jr::list(p, "levelPresets")), ids(jr::list(sample, "levelPresets")));
  EXPECT_EQ(ids(jr::list(p, "startScreenPresets")), ids(jr::list(sample, "startScreenPresets")));
  for (const Json& preset : jr::list(p, "levelPresets")) expect_drawable(jr::object(preset, "map"), palette);
  for (const Json& map : jr::list(jr::object(sample, "def"), "maps")) expect_drawable(map, palette);
}
}  // namespace
