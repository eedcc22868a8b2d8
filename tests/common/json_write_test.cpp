// The writer: the library's compact text, byte for byte, for every kind of value.
#include "common/json_write.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
struct Written {
  const char* what;
  Json value;
};

TEST(JsonWrite, WritesWhatTheLibraryWrites) {
  std::string controls;
  // Codes 1 to 31, which JSON does not allow unescaped inside a string.
  for (char c = 1; c < 0x20; ++c) controls += c;
  const Written cases[] = {
      {"every control character", Json(controls)},
      {"quotes, backslashes and DEL", Json("\"\\/\x7f")},
      {"wide characters", Json("é\u2028😀ア")},
      {"a key that needs escapes", Json{{"k\"\n", 1}}},
      {"reals", Json::array({0.1, 1e-7, 5e-324, 1.7976931348623157e308, -0.0, 100.0, 3.0, -2.5e-300})},
      {"not a number", Json(std::numeric_limits<double>::quiet_NaN())},
      {"infinity", Json(std::numeric_limits<double>::infinity())},
      {"whole numbers", Json::array({INT64_MIN, INT64_MAX, 0, -1, std::numeric_limits<uint64_t>::max()})},
      {"nesting", Json::parse(R"({"a":[[],{},[{"b":null,"c":true,"d":false}]],"e":{}})")},
      {"a long plain text", Json(std::string(1000, 'x'))},
  };
  // JSON has no form for NaN or infinity. The library writes null for both, so the writer must do
  // the same.
  for (const Written& c : cases) EXPECT_EQ(jr::dump(c.value), c.value.dump()) << c.what;
}

TEST(JsonWrite, ReplacesBadUtf8AsTheLibraryDoes) {
  for (const char* bad : {"a\xff" "b", "\xc3", "x\xe2\x82", "\xed\xa0\x80", "\xc0\xaf", "ok\xf4\x90\x80\x80ok"}) {
    // The bad bytes stand both as a value and as a key, since either can carry them.
    const Json j = {{"t", bad}, {bad, 1}};
    // The library's default handler throws on bad UTF-8, so replace is named here, and -1 keeps
    // the text compact. An a, the byte \xff and a b come out as a, U+FFFD, b.
    EXPECT_EQ(jr::dump(j), j.dump(-1, ' ', false, Json::error_handler_t::replace)) << bad;
  }
}

TEST(JsonWrite, DumpToAppends) {
  std::string out = "x=";
  // The text already in the string must survive.
  jr::dump_to(Json::array({1, "a"}), out);
  EXPECT_EQ(out, "x=[1,\"a\"]");
}
}  // namespace
