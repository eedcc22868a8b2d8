#include "common/json_read.h"

#include <gtest/gtest.h>

TEST(JsonRead, CoercesWithDefaults) {
  const Json j = Json::parse(R"({"s":"x","n":3.9,"neg":-2.5,"i":7,"t":"12","b":true,"o":{},"l":[1],"z":null,
                                "big":1e300,"txt":"abc"})");
  EXPECT_EQ(jr::text(j, "s"), "x");
  EXPECT_EQ(jr::text(j, "i"), "7");
  EXPECT_EQ(jr::text(j, "o", "d"), "d");
  EXPECT_EQ(jr::text(j, "missing", "d"), "d");
  EXPECT_EQ(jr::whole(j, "n"), 3);
  EXPECT_EQ(jr::whole(j, "neg"), -2);
  EXPECT_EQ(jr::whole(j, "t"), 12);
  EXPECT_EQ(jr::whole(j, "txt", 5), 5);
  EXPECT_EQ(jr::whole(j, "big"), INT64_MAX);
  EXPECT_EQ(jr::whole(j, "z", 4), 4);
  EXPECT_DOUBLE_EQ(jr::real(j, "t"), 12.0);
  EXPECT_TRUE(jr::truth(j, "b"));
  EXPECT_FALSE(jr::truth(j, "missing"));
  EXPECT_FALSE(jr::truth(j, "s"));
  EXPECT_TRUE(jr::object(j, "l").is_object());
  EXPECT_TRUE(jr::list(j, "o").is_array());
  EXPECT_EQ(jr::list(j, "l").size(), 1u);
}

TEST(JsonRead, ReadsFromNonObjectsWithoutThrowing) {
  for (const Json& j : {Json(nullptr), Json(3), Json::array({1, 2}), Json("text")}) {
    EXPECT_EQ(jr::text(j, "a", "d"), "d");
    EXPECT_EQ(jr::whole(j, "a", 9), 9);
    EXPECT_TRUE(jr::object(j, "a").empty());
  }
}

TEST(JsonRead, ParseObjectGivesEmptyForAnythingElse) {
  EXPECT_EQ(jr::parse_object(R"({"a":1})")["a"], 1);
  for (const char* bad : {"", "[1,2]", "42", "\"x\"", "{bad", "null"}) EXPECT_TRUE(jr::parse_object(bad).empty()) << bad;
}

TEST(JsonRead, DumpWritesWhatTheLibraryWrites) {
  const Json cases[] = {
      Json::parse(R"({"b":[1,-2,3.25,1e300,true,false,null],"a":{"k\"ey":"q\"uote\\back\nline\u0001"},"u":"é😀"})"),
      Json::array(), Json::object(), Json(18446744073709551615ull), Json(-0.5), Json("plain"),
      Json{{"z", 1}, {"a", 2}},  // order is kept
  };
  for (const Json& j : cases) {
    EXPECT_EQ(jr::dump(j), j.dump()) << j.dump();
    EXPECT_EQ(jr::parse(jr::dump(j)), j);
  }
}

TEST(JsonRead, DumpReplacesInvalidUtf8) {
  Json j = {{"t", std::string("a\xff" "b")}, {std::string("k\xfe"), 1}};
  std::string out;
  ASSERT_NO_THROW(out = jr::dump(j));
  EXPECT_TRUE(jr::parse(out).is_object()) << out;
}
