// Adding keys to an object in place.
#include "common/json_edit.h"

#include <gtest/gtest.h>

namespace {
TEST(JsonEdit, MemberFindsOrAppends) {
  Json o = {{"b", 1}, {"a", 2}};
  EXPECT_EQ(jr::member(o, "a"), 2);
  jr::member(o, "c") = 3;
  EXPECT_EQ(o.dump(), R"({"b":1,"a":2,"c":3})") << "a new key goes last, the others keep their places";
  Json not_object = Json::array({1});
  jr::member(not_object, "k") = true;
  EXPECT_EQ(not_object.dump(), R"({"k":true})");
}

// The library's own insert into a full object copies every value; member moves them.
TEST(JsonEdit, MemberGrowsAFullObjectWithoutCopyingItsValues) {
  Json def = Json::object();
  jr::member(def, "maps") = Json::array({Json::array({1, 2, 3})});
  auto& entries = def.get_ref<Json::object_t&>();
  for (int i = 0; entries.size() < entries.capacity(); ++i) entries.emplace_back("k" + std::to_string(i), i);
  const Json* cells = def["maps"][0].get_ref<const Json::array_t&>().data();
  jr::member(def, "intro") = "";
  EXPECT_EQ(def["maps"][0].get_ref<const Json::array_t&>().data(), cells) << "the level's cells were copied";
  EXPECT_EQ(def["maps"][0], Json::array({1, 2, 3}));
}
}  // namespace
