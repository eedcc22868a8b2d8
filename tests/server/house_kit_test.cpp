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

// The ground and object ids a map's cells name that the palette lacks.
std::set<std::string> missing_art(const Json& map, const Json& palette) {
  const std::set<std::string> ground = keys(jr::object(palette, "ground")), objects = keys(jr::object(palette, "objects"));
  std::set<std::string> out;
  for (const Json& g : jr::list(map, "ground"))
    if (!ground.count(jr::as_text(g).toStdString())) out.insert("ground " + jr::as_text(g).toStdString());
  for (const Json& o : jr::list(map, "objects"))
    if (o.is_object() && !objects.count(jr::str(o, "obj"))) out.insert("object " + jr::str(o, "obj"));
  return out;
}

TEST(HouseKit, ServedKitCarriesWhatTheEditorsSampleUses) {
  World w;
  ASSERT_FALSE(w.ann_game.empty());
  const Json p = w.as(w.ann, "GET", "/api/editor/" + w.ann_game).body;
  const Json sample = sample::_smoke_data(true);
  const Json& palette = jr::object(p, "palette");
  const Json& want = jr::object(sample, "palette");
  EXPECT_EQ(jr::str(palette, "defaultTile"), jr::str(want, "defaultTile"));
  EXPECT_EQ(keys(jr::object(palette, "ground")), keys(jr::object(want, "ground")));
  EXPECT_EQ(keys(jr::object(palette, "objects")), keys(jr::object(want, "objects")));
  EXPECT_EQ(ids(jr::list(p, "levelPresets")), ids(jr::list(sample, "levelPresets")));
  EXPECT_EQ(ids(jr::list(p, "startScreenPresets")), ids(jr::list(sample, "startScreenPresets")));
  for (const Json& preset : jr::list(p, "levelPresets"))
    EXPECT_EQ(missing_art(jr::object(preset, "map"), palette), std::set<std::string>()) << jr::str(preset, "id");
  for (const Json& map : jr::list(jr::object(sample, "def"), "maps"))
    EXPECT_EQ(missing_art(map, palette), std::set<std::string>()) << jr::str(map, "id");
}
}  // namespace
