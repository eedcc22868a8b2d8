/*
 * Checks the small text helpers: title casing, lenient reading of typed whole numbers, cutting
 * text to a length, and making ids. Title casing and number reading run from tables, one case per
 * row. The cutting tests set two ways of counting side by side, one by code points alone and one
 * that also keeps joined characters whole.
 */
#include "common/text.h"
#include "common/uid.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

struct TitleCase { const char* in; const char* out; };
class TitleCaseTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleCaseTest, SplitsAndCapitalises) {
  EXPECT_EQ(title_case(QString::fromUtf8(GetParam().in)), QString::fromUtf8(GetParam().out));
}

// In a run of capitals the last one starts the next word, so HTTPServer gives Http Server. A digit
// followed by a single letter stays joined (2a, 3d), but 2ab becomes 2 Ab.
INSTANTIATE_TEST_SUITE_P(Table, TitleCaseTest, ::testing::Values(
    TitleCase{"characters", "Characters"},
    TitleCase{"A RED DRAGON", "A Red Dragon"},
    TitleCase{"darkForest", "Dark Forest"},
    TitleCase{"HTTPServer", "Http Server"},
    TitleCase{"level2", "Level 2"},
    TitleCase{"2ab", "2 Ab"},
    TitleCase{"2a", "2a"},
    TitleCase{"3D", "3d"},
    TitleCase{"x3Dog", "X 3 Dog"},
    TitleCase{"  hello__big   world ", "Hello Big World"},
    TitleCase{"my_tile_set", "My Tile Set"},
    TitleCase{"", ""},
    TitleCase{"   ", ""},
    TitleCase{"émile zola", "Émile Zola"},
    TitleCase{"ÉcoleNormale", "École Normale"}, TitleCase{"ÉCOLE", "École"}));

struct Typed { const char* in; int64_t out; };
class TypedWholeTest : public ::testing::TestWithParam<Typed> {};

TEST_P(TypedWholeTest, ReadsLeniently) { EXPECT_EQ(typed_whole(QString::fromUtf8(GetParam().in)), GetParam().out); }

// Letters and commas are dropped (1a2b3 gives 123) and a fraction is cut off (12.99 gives 12).
// Numbers too large are clamped, on the negative side to -INT64_MAX, which is one above INT64_MIN.
INSTANTIATE_TEST_SUITE_P(Table, TypedWholeTest, ::testing::Values(
    Typed{"1990", 1990}, Typed{"  42  ", 42}, Typed{"12.99", 12}, Typed{".5", 0},
    Typed{"1,000", 1000}, Typed{"1a2b3", 123}, Typed{"-5", -5}, Typed{"--5", 5},
    Typed{"0-5", -5}, Typed{"5-", 5}, Typed{"-0", 0}, Typed{"abc", 0}, Typed{"", 0},
    Typed{"- 7", -7}, Typed{"99999999999999999999999", INT64_MAX}, Typed{"-99999999999999999999", -INT64_MAX}));

TEST(FirstChars, CountsCodePointsNotUnits) {
  // Three code points in six UTF-16 units, so a cut after two units would keep just one emoji.
  const QString emoji = QString::fromUtf8("😀😀😀");
  EXPECT_EQ(first_chars(emoji, 2), QString::fromUtf8("😀😀"));
  EXPECT_EQ(first_chars(QStringLiteral("abc"), 5), QStringLiteral("abc"));
  EXPECT_EQ(first_chars(QStringLiteral("abc"), 0), QString());
}

// The limit counts code points, but the cut moves back to the end of the last whole visible
// character. The joined emoji is three code points, so a limit of 2 leaves nothing of it.
TEST(Text, CutCharsNeverSplitsWhatAReaderSeesAsOne) {
  const QString e_acute = QString::fromUtf8("e\u0301");  // e and a combining accent
  struct Case {
    QString in;
    int n;
    QString out;
  } cases[] = {
      {QStringLiteral("abcdef"), 4, QStringLiteral("abcd")},
      {QStringLiteral("abc"), 4, QStringLiteral("abc")},
      {QStringLiteral("ab") + e_acute, 3, QStringLiteral("ab")},  // the accent would be cut off
      {QStringLiteral("ab") + e_acute, 4, QStringLiteral("ab") + e_acute},
      {QString::fromUtf8("x😀y"), 2, QString::fromUtf8("x😀")},  // two UTF-16 units, one character
      {QString::fromUtf8("👩‍💻z"), 2, QString()},                // a joined emoji stays whole or goes
      {QString::fromUtf8("ééé"), 2, QString::fromUtf8("éé")},
  };
  for (const Case& c : cases) EXPECT_EQ(cut_chars(c.in, c.n), c.out) << c.in.toStdString() << " " << c.n;
}

TEST(Uid, IsMillisecondsThenRandomInLowerHex) {
  // 300 is 12c in hex, and ab12 follows with no padding or separator.
  EXPECT_EQ(uid_from(300, 0xab12), QStringLiteral("12cab12"));
  EXPECT_EQ(uid_from(0, 0), QStringLiteral("00"));
  const QString a = ids::_uid(), b = ids::_uid();
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]+$")).match(a).hasMatch()) << a.toStdString();
  // Both ids may fall in the same millisecond, so the random part has to tell them apart.
  EXPECT_NE(a, b);
}
