// What the version history keeps, how it names a client, and how a save names its base revision.
#include "server/history_rules.h"
#include "server/revisions.h"

#include <gtest/gtest.h>

namespace {
// Checks, without a service or a real clock, the rules for dropping old versions, for cleaning a
// client's name, and for reading If-Match and writing an ETag. The history tests give ages to
// aged(), which turns them into versions relative to the fixed kNow, so the results do not depend
// on the day they run. The other rules are mostly tables, one row per case, fed to parameterized
// tests. Times are in milliseconds.
constexpr int64_t kDay = 86400000;
// Noon leaves twelve hours on either side, so ages of a few hours stay on the same calendar day,
// which is saved_at / kDay = 20000.
constexpr int64_t kNow = 20000 * kDay + 12 * 3600000;  // noon of a day

// Versions newest first, one per given age in milliseconds; ids are "v<index>".
std::vector<VersionInfo> aged(const std::vector<int64_t>& ages) {
  std::vector<VersionInfo> out;
  // Revisions count down as the index goes up: of three versions v0 has 3 and v2 has 1. Callers
  // must therefore give the youngest age first.
  for (size_t i = 0; i < ages.size(); ++i) out.push_back({"v" + std::to_string(i), int64_t(ages.size() - i), kNow - ages[i]});
  return out;
}

std::vector<int64_t> minutes(int n, int64_t from = 0) {
  std::vector<int64_t> out;
  for (int i = 0; i < n; ++i) out.push_back(from + i * 60000);
  return out;
}

TEST(History, KeepsTheLastFiftyOfToday) {
  EXPECT_TRUE(versions_to_drop(aged(minutes(50)), kNow).empty());
  const std::vector<std::string> drop = versions_to_drop(aged(minutes(53)), kNow);
  EXPECT_EQ(drop, (std::vector<std::string>{"v50", "v51", "v52"})) << "the oldest three";
}

TEST(History, KeepsTheNewestOfEachOlderDayForThirtyDays) {
  std::vector<int64_t> ages = minutes(50);  // a busy last hour
  // Each older day gets versions at 11:00, 9:00 and 7:00, all on one calendar day, so only the one
  // at 11:00 should stay.
  for (int day = 1; day <= 32; ++day)
    for (int64_t hour : {1, 3, 5}) ages.push_back(day * kDay + hour * 3600000);
  const std::vector<VersionInfo> all = aged(ages);
  const std::vector<std::string> drop = versions_to_drop(all, kNow);
  std::vector<std::string> kept;
  for (const VersionInfo& v : all)
    if (std::find(drop.begin(), drop.end(), v.id) == drop.end()) kept.push_back(v.id);
  // Days 1 to 29 hold versions younger than 30 days; day 30's are 30 days and an hour old.
  ASSERT_EQ(kept.size(), 50u + 29u) << "the last 50, and one for each day of the last 30";
  // kept has the order of all, newest first, so its first fifty are today's and the daily ones
  // start at index 50.
  for (size_t i = 50; i < kept.size(); ++i) {
    const VersionInfo& v = *std::find_if(all.begin(), all.end(), [&](const VersionInfo& x) { return x.id == kept[i]; });
    const int64_t age = kNow - v.saved_at;
    EXPECT_GE(age, kDay);
    EXPECT_LT(age, 30 * kDay);
    // The newest of its calendar day: nothing newer of the same day before it in the list.
    for (const VersionInfo& w : all) {
      if (w.saved_at / kDay == v.saved_at / kDay && kNow - w.saved_at >= kDay) {
        EXPECT_LE(w.saved_at, v.saved_at);
      }
    }
  }
}

TEST(History, NeverDropsTheCurrentVersionEvenIfAncient) {
  // Every version is far past the thirty days, yet the fifty newest stay: 60 - 50 = 10 are
  // dropped.
  std::vector<int64_t> ages(60, 400 * kDay);
  const std::vector<std::string> drop = versions_to_drop(aged(ages), kNow);
  EXPECT_EQ(drop.size(), 10u);
  EXPECT_EQ(std::count(drop.begin(), drop.end(), "v0"), 0);
}

struct ClientRow {
  const char* what;
  std::string agent, label;
};

class ClientLabels : public ::testing::TestWithParam<ClientRow> {};

TEST_P(ClientLabels, AreCleanAndShort) { EXPECT_EQ(client_label(GetParam().agent), GetParam().label); }

// Control characters go but the printable rest of an escape sequence stays. U+009F is the last C1
// control, so U+00A0 right after it is kept. Broken bytes are dropped without taking a valid
// neighbour along, such as the bracket after a lone lead byte. The cut counts characters, not
// bytes: 70 + 60 = 130 characters become 70 + 50 = 120, which are 170 bytes.
INSTANTIATE_TEST_SUITE_P(Table, ClientLabels, ::testing::Values(
    ClientRow{"app", "Game Launcher/1.5.2 (desk-7)", "Game Launcher/1.5.2 (desk-7)"},
    ClientRow{"empty", "", ""},
    ClientRow{"controls", "a\tb\r\nc\x7f" "d\x1b[31m", "abcd[31m"},
    ClientRow{"c1_controls", "x\xc2\x85y\xc2\x9fz\xc2\xa0", "xyz\xc2\xa0"},
    ClientRow{"broken_utf8", "ok\xff\xc3(\xe2\x82\xed\xa0\x80!", "ok(!"},
    ClientRow{"long", std::string(200, 'a'), std::string(120, 'a')},
    ClientRow{"long_counts_characters", std::string(70, 'a') + std::string(60 * 2, '\0').replace(0, 120, [] {
                std::string s;
                for (int i = 0; i < 60; ++i) s += "\xc3\xa9";
                return s;
              }()), std::string(70, 'a') + [] {
                std::string s;
                for (int i = 0; i < 50; ++i) s += "\xc3\xa9";
                return s;
              }()}),
    [](const auto& p) { return std::string(p.param.what); });

struct IfMatchRow {
  const char* what;
  std::vector<std::string> lines;
  IfMatch::Kind kind;
  std::vector<int64_t> revisions;
};

class IfMatchHeaders : public ::testing::TestWithParam<IfMatchRow> {};

TEST_P(IfMatchHeaders, AreReadStrictly) {
  const IfMatch m = parse_if_match(GetParam().lines);
  EXPECT_EQ(m.kind, GetParam().kind);
  // A malformed header must leave the list empty even when a valid number came before the bad
  // part, as in the empty_member row.
  EXPECT_EQ(m.revisions, GetParam().revisions);
}

using K = IfMatch::Kind;
// Several header lines count as one list, and a star is accepted only on its own. Nineteen nines
// are more than the int64_t maximum of 9223372036854775807, so that row also guards the number
// against overflow.
INSTANTIATE_TEST_SUITE_P(Table, IfMatchHeaders, ::testing::Values(
    IfMatchRow{"absent", {}, K::Absent, {}},
    IfMatchRow{"quoted", {"\"7\""}, K::Revisions, {7}},
    IfMatchRow{"bare", {"7"}, K::Revisions, {7}},
    IfMatchRow{"blanks", {"  \"12\"\t"}, K::Revisions, {12}},
    IfMatchRow{"list", {"\"1\", \"3\""}, K::Revisions, {1, 3}},
    IfMatchRow{"two_lines", {"\"1\"", "4"}, K::Revisions, {1, 4}},
    IfMatchRow{"any", {"*"}, K::Any, {}},
    IfMatchRow{"weak", {"W/\"7\""}, K::Malformed, {}},
    IfMatchRow{"empty", {""}, K::Malformed, {}},
    IfMatchRow{"empty_member", {"\"1\",,\"2\""}, K::Malformed, {}},
    IfMatchRow{"words", {"\"seven\""}, K::Malformed, {}},
    IfMatchRow{"negative", {"\"-1\""}, K::Malformed, {}},
    IfMatchRow{"half_quoted", {"\"7"}, K::Malformed, {}},
    IfMatchRow{"too_long", {std::string(19, '9')}, K::Malformed, {}},
    IfMatchRow{"any_in_a_list", {"*, \"2\""}, K::Malformed, {}}),
    [](const auto& p) { return std::string(p.param.what); });

TEST(Revisions, AnETagIsTheQuotedNumber) { EXPECT_EQ(etag_of(42), "\"42\""); }
}  // namespace
