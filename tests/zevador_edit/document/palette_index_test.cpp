// Palette look-ups by id through the index that setup builds.
#include "support/colliding_keys.h"
#include "zevador_edit/document/document.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {
// A miss gives an empty result instead of failing, whether the id belongs to the other table, the
// table is unknown or the value is not a record.
TEST(PaletteIndex, FindsEntriesOfBothTablesAndNothingElse) {
  Document d;
  d.setup("g", Json{{"palette", {{"ground", {{"grass", {{"svg", "<g/>"}}}, {"odd", 3}}},
                                 {"objects", {{"house", {{"svg", "<h/>"}}}}}}}});
  EXPECT_EQ(jr::str(d.palette_index.entry(d.palette, "ground", "grass"), "svg"), "<g/>");
  EXPECT_EQ(jr::str(d.palette_index.entry(d.palette, "objects", "house"), "svg"), "<h/>");
  EXPECT_TRUE(d.palette_index.entry(d.palette, "ground", "house").empty());
  EXPECT_TRUE(d.palette_index.entry(d.palette, "ground", "odd").empty()) << "an entry that is not a record";
  EXPECT_TRUE(d.palette_index.entry(d.palette, "water", "grass").empty());
  Document copy = d;
  // The copied document finds grass without a second setup.
  EXPECT_EQ(jr::str(copy.palette_index.entry(copy.palette, "ground", "grass"), "svg"), "<g/>");
}

// A scan from the front would compare about 50,000 ids per look-up, some five billion in all, so
// the time limit asks for a real index.
TEST(PaletteIndex, AHundredThousandEntriesAreSetUpAndFoundQuickly) {
  std::string text = R"({"palette":{"ground":{)";
  for (int i = 0; i < 100000; ++i)
    text += (i ? ",\"t" : "\"t") + std::to_string(i) + R"(":{"svg":"<s)" + std::to_string(i) + R"(/>"})";
  text += "}}}";
  // Parsing and setup are timed along with the look-ups; building the text is not.
  const auto start = std::chrono::steady_clock::now();
  Document d;
  d.setup("g", jr::parse(text));
  for (int i = 0; i < 100000; ++i)
    ASSERT_EQ(jr::str(d.palette_index.entry(d.palette, "ground", "t" + std::to_string(i)), "svg"),
              "<s" + std::to_string(i) + "/>");
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
}
}  // namespace

namespace {
// Ids of one std::hash value: an index hashed by it compares every id with every other.
TEST(PaletteIndex, IdsOfOneStdHashAreSetUpAndFoundQuickly) {
  const std::vector<std::string> ids = std_hash_colliding_keys(15);
  Json objects = Json::object();
  // Appending straight to the object's storage skips the search for an equal key that a normal
  // insert makes, so the ids have to be distinct.
  for (const std::string& id : ids) objects.get_ref<Json::object_t&>().emplace_back(id, Json{{"svg", id}});
  const auto start = std::chrono::steady_clock::now();
  Document d;
  d.setup("g", Json{{"palette", {{"objects", std::move(objects)}}}});
  // Each entry holds its own id as svg, so returning another id of the same hash would show.
  for (size_t i = 0; i < ids.size(); i += 3) ASSERT_EQ(jr::str(d.palette_index.entry(d.palette, "objects", ids[i]), "svg"), ids[i]);
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
}
}  // namespace
