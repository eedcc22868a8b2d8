/*
 * Checks the forgiving side of reading JSON: typed getters that fall back to a default, a parse
 * that returns a discarded value instead of throwing, and a writer whose output reads back. The
 * getter tests build their input with the library, while the parse and dump tests hold our result
 * against the library's for the same document. The last two tests feed a very wide and a very deep
 * text, where running time and stack use matter more than the values.
 */
#include "common/json_read.h"

#include <gtest/gtest.h>
#include <chrono>
#include <iterator>

TEST(JsonRead, CoercesWithDefaults) {
  const Json j = Json::parse(R"({"s":"x","n":3.9,"neg":-2.5,"i":7,"t":"12","b":true,"o":{},"l":[1],"z":null,
                                "big":1e300,"txt":"abc"})");
  EXPECT_EQ(jr::text(j, "s"), "x");
  EXPECT_EQ(jr::text(j, "i"), "7");
  EXPECT_EQ(jr::text(j, "o", "d"), "d");
  EXPECT_EQ(jr::text(j, "missing", "d"), "d");
  EXPECT_EQ(jr::whole(j, "n"), 3);
  // The fraction is cut toward zero, so -2.5 gives -2, where rounding down would give -3.
  EXPECT_EQ(jr::whole(j, "neg"), -2);
  EXPECT_EQ(jr::whole(j, "t"), 12);
  EXPECT_EQ(jr::whole(j, "txt", 5), 5);
  // 1e300 does not fit in 64 bits, and casting it would be undefined in C++, so the getter has to
  // clamp before it converts.
  EXPECT_EQ(jr::whole(j, "big"), INT64_MAX);
  EXPECT_EQ(jr::whole(j, "z", 4), 4);
  EXPECT_DOUBLE_EQ(jr::real(j, "t"), 12.0);
  EXPECT_TRUE(jr::truth(j, "b"));
  EXPECT_FALSE(jr::truth(j, "missing"));
  EXPECT_FALSE(jr::truth(j, "s"));
  // A member of the wrong kind still yields the kind asked for, so a caller can go on reading
  // without a check of its own.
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
  // The first literal is split after \xff, since the hex escape would otherwise take the b as one
  // more digit.
  Json j = {{"t", std::string("a\xff" "b")}, {std::string("k\xfe"), 1}};
  std::string out;
  ASSERT_NO_THROW(out = jr::dump(j));
  // The reader refuses invalid UTF-8, so reading the text back shows that the bad bytes were
  // replaced in the key as well as in the value.
  EXPECT_TRUE(jr::parse(out).is_object()) << out;
}

TEST(JsonRead, ParseKeepsOrderAndTheLastValueOfARepeatedKey) {
  // Small objects and objects past the point where keys are indexed behave the same.
  for (int extra : {0, 40}) {
    std::string text = R"({"b":1,"a":2)";
    for (int i = 0; i < extra; ++i) text += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
    text += R"(,"b":{"x":[1,{"y":null}]},"c":3})";
    const Json j = jr::parse(text);
    ASSERT_TRUE(j.is_object()) << text;
    // The text names b twice but it counts once: b, a and c, plus the extra keys.
    EXPECT_EQ(j.size(), size_t(3 + extra));
    EXPECT_EQ(j.begin().key(), "b") << "a repeated key keeps its first place";
    EXPECT_EQ(j["b"], Json::parse(R"({"x":[1,{"y":null}]})"));
    EXPECT_EQ(std::prev(j.end()).key(), "c");
    EXPECT_EQ(j, Json::parse(text)) << "the same document as the library builds";
  }
}

TEST(JsonRead, ParseRefusesWhatTheLibraryRefuses) {
  for (const char* bad : {"", "{", "[1,]", "{\"a\" 1}", "tru", "\"\\ud800\"", "[1] 2", "\xff"})
    EXPECT_TRUE(jr::parse(bad).is_discarded()) << bad;
  EXPECT_EQ(jr::parse("  [1.5, -2, 18446744073709551615, \"s\", true] "),
            Json::parse("[1.5, -2, 18446744073709551615, \"s\", true]"));
}

TEST(JsonRead, ParseOfAHundredThousandKeysIsLinear) {
  std::string text = "{";
  for (int i = 0; i < 100000; ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + "\":" + std::to_string(i);
  text += "}";
  const auto start = std::chrono::steady_clock::now();
  const Json j = jr::parse(text);
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_EQ(j.size(), 100000u);
  EXPECT_EQ(jr::whole(j, "99999"), 99999);
  // With 100,000 keys, a scan of the earlier ones for each new key makes about 5 billion
  // comparisons (n * n / 2).
  EXPECT_LT(s, 2.0) << "a scan per key takes minutes here";
}

TEST(JsonRead, NestingIsBoundedWithoutCrashing) {
  auto nested = [](int depth, char open, char close) { return std::string(depth, open) + std::string(depth, close); };
  // The limit is inclusive: kMaxDepth open lists pass and one more is refused.
  EXPECT_TRUE(jr::parse(nested(jr::kMaxDepth, '[', ']')).is_array());
  EXPECT_TRUE(jr::parse(nested(jr::kMaxDepth + 1, '[', ']')).is_discarded());
  EXPECT_TRUE(jr::parse(nested(100000, '[', ']')).is_discarded());
  std::string objects;
  for (int i = 0; i < 100000; ++i) objects += "{\"a\":";
  objects += "1" + std::string(100000, '}');
  EXPECT_TRUE(jr::parse(objects).is_discarded());
  EXPECT_TRUE(jr::parse_object(objects).empty());
}
