// The JSON reader: the same trees as the library reads, its refusals, the tree budget.
#include "common/json_parse.h"
#include "common/json_write.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {
// Same types (the library tells unsigned, signed and real numbers apart), same order, same values.
bool same_tree(const Json& a, const Json& b) {
  // Types are compared first because the library's == calls 1, 1u and 1.0 equal. Equal sizes let
  // the walks below test the end of one side alone.
  if (a.type() != b.type() || a.size() != b.size()) return false;
  if (a.is_object()) {
    // Both objects are walked in step, so {"a":1,"b":2} and {"b":2,"a":1} count as different.
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
      if (i.key() != j.key() || !same_tree(*i, *j)) return false;
    return true;
  }
  if (a.is_array()) {
    for (size_t i = 0; i < a.size(); ++i)
      if (!same_tree(a[i], b[i])) return false;
    return true;
  }
  return a == b;
}

// Random texts from pieces that reach every rule: escapes, surrogates, bad UTF-8, number forms,
// repeated keys in small and indexed objects, nesting; a quarter of them then damaged.
class TextMaker {
 public:
  // Six draws in ten give a scalar, two a list and two an object. From depth 5 on the last four
  // give scalars too, so containers nest at most five deep and the recursion ends.
  std::string value(int depth) {
    const int r = int(rng_() % 10);
    if (depth > 4 && r >= 6) return scalar();
    if (r < 6) return scalar();
    return r < 8 ? list(depth) : object(depth);
  }
  // Makes one random change. The position may equal the length: an insert then appends, and the
  // erase is skipped. Some results stay valid, such as a text with a space added at its end, so
  // the caller asks the library for the outcome instead of assuming a refusal.
  std::string damaged(std::string t) {
    const size_t at = rng_() % (t.size() + 1);
    switch (rng_() % 3) {
      case 0: t.insert(at, 1, " {}[],:\"\\x0"[rng_() % 11]); break;
      case 1: if (at < t.size()) t.erase(at, 1); break;
      default: t += " ";
    }
    return t;
  }
  bool chance(int one_in) { return rng_() % unsigned(one_in) == 0; }

 private:
  std::string scalar() {
    // Valid and refused forms are mixed: "01", "1.", "-", "1e", "+1" and ".5" break the number
    // grammar, 1e400 overflows a double, and 18446744073709551615 is the last value that fits 64
    // unsigned bits.
    static const char* numbers[] = {"0", "-0", "1", "-1", "12", "1.5", "-2.25e3", "1e400", "1e-400",
                                    "18446744073709551615", "18446744073709551616", "-9223372036854775808",
                                    "-9223372036854775809", "01", "1.", "-", "1e", "+1", ".5", "1E+2", "4.9e-324"};
    switch (rng_() % 6) {
      case 0: case 1: return string();
      case 2: return "true";
      case 3: return rng_() % 2 ? "null" : "false";
      default: return numbers[rng_() % std::size(numbers)];
    }
  }
  std::string string() {
    static const char* parts[] = {"a", "Z", "\\n", "\\\"", "\\\\", "\\/", "\\u00e9", "\\ud83d\\ude00", "é", "😀",
                                  "\\u0000", "\\ud800", "\\udc00x", "\x01", "\xff", "\xc3", "\xe2\x82", "\\x",
                                  "\xed\xa0\x80", "\xc0\xaf", "\xf4\x90\x80\x80", "\x7f"};
    std::string s = "\"";
    for (unsigned n = rng_() % 4; n; --n) s += parts[rng_() % std::size(parts)];
    return s + "\"";
  }
  std::string list(int depth) {
    std::string s = "[";
    for (unsigned i = 0, n = rng_() % 4; i < n; ++i) s += (i ? "," : "") + value(depth + 1);
    return s + "]";
  }
  std::string object(int depth) {
    // Some objects pass the size from which keys are indexed, with many repeats.
    const unsigned n = rng_() % 8 == 0 ? 30 + rng_() % 40 : rng_() % 5;
    std::string s = "{";
    for (unsigned i = 0; i < n; ++i) {
      if (i) s += ",";
      // Two keys in three come from k0 to k49 in a large object, or from k0 to k3 in a small one,
      // so names repeat. The others are random strings, which may be empty or malformed.
      s += rng_() % 3 ? "\"k" + std::to_string(rng_() % (n > 20 ? 50 : 4)) + "\"" : string();
      s += rng_() % 10 ? ":" : " : ";
      s += value(depth + 1);
    }
    return s + "}";
  }
  // The fixed seed gives the same texts on each run, so a failing one can be reproduced.
  std::mt19937_64 rng_{20240601};
};

// The library acts as the judge: each text goes to it first, and where it throws, our reader must
// return a discarded value instead.
TEST(JsonParse, ReadsWhatTheLibraryReadsAndRefusesWhatItRefuses) {
  TextMaker make;
  int compared = 0, accepted = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string text = make.value(0);
    if (make.chance(4)) text = make.damaged(text);
    if (make.chance(20)) text = "\xEF\xBB\xBF" + text;
    // This comes after the byte order mark is added, so about one text in 400 has blanks before
    // the mark. The library skips a mark only at the very start and refuses such a text.
    if (make.chance(20)) text = " \t\r\n" + text + "\n";
    Json theirs;
    bool ok = true;
    // The base exception is caught because a syntax error raises parse_error, while 1e400 raises
    // out_of_range.
    try {
      theirs = Json::parse(text);
    } catch (const Json::exception&) {
      ok = false;
    }
    // The library stops at a NUL byte as if the text ended there; we refuse it as any stray byte.
    if (ok && text.find('\0') != std::string::npos) continue;
    const Json ours = jr::parse(text);
    ++compared;
    if (ok) {
      ++accepted;
      EXPECT_TRUE(same_tree(ours, theirs)) << text;
      // Text the library accepted is valid UTF-8, so its dump, which throws on bad bytes by
      // default, can be called here.
      EXPECT_EQ(jr::dump(ours), theirs.dump()) << text;
    } else {
      EXPECT_TRUE(ours.is_discarded()) << text;
    }
  }
  EXPECT_GT(accepted, compared / 3) << "the texts reach both outcomes";
  EXPECT_LT(accepted, compared);
}

struct Refused {
  const char* why;
  // A std::string built with a length can hold the NUL of the first case, where a C string would
  // end.
  std::string text;
};

TEST(JsonParse, RefusesEachBadForm) {
  const Refused cases[] = {
      {"a NUL after the value", std::string("{}\0x", 4)},
      {"half a byte order mark", "\xEF\xBB{}"},
      {"a lone high surrogate", R"(["\ud800"])"},
      {"a lone low surrogate", R"(["\udc00"])"},
      {"a high surrogate before a non-surrogate", R"(["\ud800\u0041"])"},
      {"an encoded surrogate", "[\"\xed\xa0\x80\"]"},
      {"an overlong form", "[\"\xc0\xaf\"]"},
      {"past U+10FFFF", "[\"\xf4\x90\x80\x80\"]"},
      {"a cut sequence", "[\"\xe2\x82\"]"},
      {"a raw control character", "[\"a\tb\"]"},
      {"an unknown escape", R"(["\x"])"},
      {"a leading zero", "[01]"},
      {"a bare point", "[1.]"},
      {"a plus sign", "[+1]"},
      {"a number too large for a double", "[1e400]"},
      {"a trailing comma", R"({"a":1,})"},
      {"a missing colon", R"({"a" 1})"},
      {"a key that is no text", "{1:2}"},
      {"an open string", "[\"abc"},
      {"two values", "1 2"},
      {"nothing", " "},
  };
  for (const Refused& c : cases) {
    // Starts at none in each round, so the value expected below must have been written by this
    // parse.
    jr::ParseError why = jr::ParseError::none;
    EXPECT_TRUE(jr::parse(c.text, &why).is_discarded()) << c.why;
    EXPECT_EQ(why, jr::ParseError::invalid) << c.why;
  }
}

struct Read {
  const char* text;
  Json expected;
  // The type is held apart from the value because == passes across number types: Json(0) equals
  // Json(0u), yet "-0" must read as signed and "0" as unsigned.
  Json::value_t type;
};

TEST(JsonParse, ReadsEachEdgeForm) {
  const Read cases[] = {
      {"\xEF\xBB\xBF[1]", Json::array({1}), Json::value_t::array},
      {"-0", Json(0), Json::value_t::number_integer},
      {"0", Json(0u), Json::value_t::number_unsigned},
      {"18446744073709551615", Json(18446744073709551615ull), Json::value_t::number_unsigned},
      {"18446744073709551616", Json(18446744073709551616.0), Json::value_t::number_float},
      {"-9223372036854775808", Json(INT64_MIN), Json::value_t::number_integer},
      {"1e-400", Json(0.0), Json::value_t::number_float},
      {"4.9e-324", Json(4.9e-324), Json::value_t::number_float},
      {"1E+2", Json(100.0), Json::value_t::number_float},
      {R"("\u0000")", Json(std::string(1, '\0')), Json::value_t::string},
      {R"("\ud83d\ude00")", Json("😀"), Json::value_t::string},
      {R"("\/\b\f\n\r\t")", Json("/\b\f\n\r\t"), Json::value_t::string},
      {"\"\x7f\"", Json("\x7f"), Json::value_t::string},
  };
  for (const Read& c : cases) {
    const Json j = jr::parse(c.text);
    EXPECT_EQ(j, c.expected) << c.text;
    EXPECT_EQ(j.type(), c.type) << c.text;
  }
}

// A game as the editor writes it: levels of ground names and object cells, mostly empty.
std::string game_text(int levels) {
  std::string level = R"({"id":"l","w":64,"h":64,"ground":[)";
  for (int i = 0; i < 4096; ++i) level += i ? ",\"grass\"" : "\"grass\"";
  level += R"(],"objects":[)";
  // One cell in eight is a house, which makes 512 objects and 3584 nulls. A level comes to about
  // 63,000 bytes, so 16 of them give about 1 MB.
  for (int i = 0; i < 4096; ++i) level += std::string(i ? "," : "") + (i % 8 ? "null" : R"({"obj":"house","rot":0})");
  level += R"(],"entities":[]})";
  std::string text = R"({"def":{"title":"Big","maps":[)";
  for (int i = 0; i < levels; ++i) text += (i ? "," : "") + level;
  return text + "]}}";
}

// Makes a list of copies at least as long as asked. "[]" takes 3 bytes with its comma, so 4 << 20
// bytes hold about 1.4 million lists, while "g" takes 4 bytes and gives about a million names.
std::string repeated(const std::string& item, size_t bytes) {
  std::string text = "[" + item;
  while (text.size() < bytes) text += "," + item;
  return text + "]";
}

struct Budgeted {
  const char* name;
  std::string text;
  size_t budget;  // 0: the default for the text's size
  jr::ParseError why;
};

TEST(JsonParse, KeepsTheTreeWithinItsBudget) {
  const std::string game = game_text(16);  // about 1 MB
  const Budgeted cases[] = {
      {"a game within the default", game, 0, jr::ParseError::none},
      {"the same game within a small budget", game, 1 << 20, jr::ParseError::over_budget},
      {"empty lists, the most tree per byte", repeated("[]", 4 << 20), 0, jr::ParseError::over_budget},
      {"empty texts", repeated("\"\"", 4 << 20), 0, jr::ParseError::over_budget},
      {"short names, as dense as real ground gets", repeated("\"g\"", 4 << 20), 0, jr::ParseError::none},
      {"a few keys within a small budget", R"({"email":"a@b.c","password":"x"})", 1 << 20, jr::ParseError::none},
  };
  for (const Budgeted& c : cases) {
    jr::ParseError why = jr::ParseError::none;
    const Json j = c.budget ? jr::parse_within(c.text, c.budget, &why) : jr::parse(c.text, &why);
    EXPECT_EQ(why, c.why) << c.name;
    EXPECT_EQ(j.is_discarded(), c.why != jr::ParseError::none) << c.name;
  }
}

TEST(JsonParse, ParseObjectSaysWhyItGaveAnEmptyObject) {
  jr::ParseError why = jr::ParseError::none;
  EXPECT_TRUE(jr::parse_object(repeated("[]", 2 << 20), &why).empty());
  EXPECT_EQ(why, jr::ParseError::over_budget);
  // The variable still holds over_budget from the call above, so the check below also shows that a
  // successful parse writes none back.
  EXPECT_TRUE(jr::parse_object("[1]", &why).empty());
  EXPECT_EQ(why, jr::ParseError::none) << "valid, only not an object";
}
}  // namespace
