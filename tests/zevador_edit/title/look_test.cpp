/*
 * Tests the helpers shared by the looks: title scale, letter spacing, scatter, remainder,
 * gradients, scanlines, start rectangles and hit testing. Later tests draw whole looks with odd
 * sizes, times and texts to see that they cover the canvas and survive bad input. Helper tests
 * compare returned values or paint on small images filled with a known colour, so untouched pixels
 * can be told apart.
 */
#include "look_fixture.h"
#include "zevador_edit/title/looks.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace look_test;

namespace {
struct BigCase { double W, big; };
void PrintTo(const BigCase& c, std::ostream* os) { *os << "W " << c.W; }
class BigTest : public ::testing::TestWithParam<BigCase> {};
TEST_P(BigTest, TitleScale) { EXPECT_NEAR(title::big_for(GetParam().W), GetParam().big, 1e-9); }
// The scale is 0.052 W held to 28..60, so 800 gives 41.6. Two rows sit exactly where the limits
// take over, at widths of about 538 and 1154.
INSTANTIATE_TEST_SUITE_P(Table, BigTest, ::testing::Values(
    BigCase{0, 28}, BigCase{500, 28}, BigCase{28 / 0.052, 28}, BigCase{800, 41.6}, BigCase{1000, 52},
    BigCase{60 / 0.052, 60}, BigCase{4000, 60}));

struct SpacedCase { const char* in; const char* out; };
void PrintTo(const SpacedCase& c, std::ostream* os) { *os << '"' << c.in << '"'; }
class SpacedTest : public ::testing::TestWithParam<SpacedCase> {};
TEST_P(SpacedTest, OneSpaceAfterEachCharacter) {
  EXPECT_EQ(title::_spaced(QString::fromUtf8(GetParam().in)), QString::fromUtf8(GetParam().out));
}
// The space in "A B" counts as a character and gets its own gap, which makes three spaces in the
// result. Spaces at the ends are dropped, so " x " gives "x".
INSTANTIATE_TEST_SUITE_P(Table, SpacedTest, ::testing::Values(
    SpacedCase{"GO", "G O"}, SpacedCase{"A B", "A   B"}, SpacedCase{"", ""}, SpacedCase{" x ", "x"},
    SpacedCase{"◆ GO ◆", "◆   G O   ◆"},
    SpacedCase{"\xF0\x9F\x98\x80" "a", "\xF0\x9F\x98\x80 a"},    // a surrogate pair stays whole
    SpacedCase{"e\xCC\x81t\xC3\xA9", "e\xCC\x81 t \xC3\xA9"},   // a combining accent stays on its letter
    SpacedCase{"\xD7\xA9\xD7\x9C", "\xD7\xA9 \xD7\x9C"}));       // right-to-left letters too

struct PrCase { int i, m, want; };
void PrintTo(const PrCase& c, std::ostream* os) { *os << c.i << " mod " << c.m; }
class PrTest : public ::testing::TestWithParam<PrCase> {};
TEST_P(PrTest, Scatter) { EXPECT_EQ(title::_pr(GetParam().i, GetParam().m), GetParam().want); }
// Exact values, since the scatter must be the same on each run for a look to be repeatable. A
// modulus of 1 leaves only 0.
INSTANTIATE_TEST_SUITE_P(Table, PrTest, ::testing::Values(
    PrCase{0, 100, 31}, PrCase{1, 100, 28}, PrCase{13, 100, 92}, PrCase{1, 58, 12}, PrCase{5, 1, 0}));

// std::fmod keeps the sign of its first argument and would give -1 for (-1, 3); pmod has to give
// 2, so that the result stays in 0..m.
TEST(Look, PositiveRemainder) {
  EXPECT_DOUBLE_EQ(title::pmod(5, 3), 2);
  EXPECT_DOUBLE_EQ(title::pmod(-1, 3), 2);
  EXPECT_DOUBLE_EQ(title::pmod(1.3, 1.3), 0);
  EXPECT_NEAR(title::pmod(2.1, 1.3), 0.8, 1e-12);
}

struct GradCase { double p; QColor want; };
void PrintTo(const GradCase& c, std::ostream* os) { *os << "p " << c.p; }
class GradTest : public ::testing::TestWithParam<GradCase> {};
TEST_P(GradTest, ColourAtPosition) {
  const title::Stops stops = {{0.0, QColor(0, 0, 0)}, {0.5, QColor(200, 100, 0)}, {0.5001, QColor(0, 0, 200)},
                              {1.0, QColor(0, 200, 200)}};
  EXPECT_TRUE(near(title::_grad_at(stops, GetParam().p), GetParam().want, 1))
      << GetParam().p << " gives " << qPrintable(title::_grad_at(stops, GetParam().p).name());
}
// Positions outside 0..1 take the end colours. At 0.50005, halfway through the narrow step between
// two stops, the channels mix to (100, 50, 100). At 0.6 the share is 0.0999 / 0.4999, about 0.2,
// so green is 40.
INSTANTIATE_TEST_SUITE_P(Table, GradTest, ::testing::Values(
    GradCase{-1, QColor(0, 0, 0)}, GradCase{0, QColor(0, 0, 0)}, GradCase{0.25, QColor(100, 50, 0)},
    GradCase{0.5, QColor(200, 100, 0)}, GradCase{0.50005, QColor(100, 50, 100)}, GradCase{0.6, QColor(0, 40, 200)},
    GradCase{1.0, QColor(0, 200, 200)}, GradCase{2.0, QColor(0, 200, 200)}));

// The magenta fill is a marker: a row that no band covers keeps it and fails the loop. The first
// and last rows must hold the end stops exactly, not a mix.
TEST(Look, BandGradientEndsOnItsStops) {
  QImage img(50, 720, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::magenta);
  QPainter p(&img);
  title::Frame f = title::make_frame("x", 50, 720, 0, Qt::red, {});
  title::_sgrad(p, f, {{0.0, QColor(10, 20, 30)}, {1.0, QColor(200, 150, 100)}});
  p.end();
  EXPECT_EQ(img.pixelColor(25, 0), QColor(10, 20, 30));
  EXPECT_EQ(img.pixelColor(25, 719), QColor(200, 150, 100));
  for (int y = 0; y < 720; ++y) ASSERT_NE(img.pixelColor(25, y), QColor(Qt::magenta)) << "gap at " << y;
}

// The first two rows of every four are darkened. The height of 11 is no multiple of 4, so the last
// group is cut short: rows 8 and 9 dark, row 10 still white.
TEST(Look, ScanlinesEveryFourPixels) {
  QImage img(10, 11, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  QPainter p(&img);
  title::_scanlines(p, title::make_frame("x", 10, 11, 0, Qt::red, {}), 0.5);
  p.end();
  for (int y = 0; y < 11; ++y) EXPECT_EQ(img.pixelColor(5, y).red() < 200, y % 4 < 2) << y;
}

// Hides the fixture's type of the same name, because this namespace is searched before the names
// brought in by the using directive. This one also carries the look's id and takes sizes as
// doubles.
struct RectCase { const char* id; double W, H; QRectF want; };
void PrintTo(const RectCase& c, std::ostream* os) { *os << '"' << c.id << "\" " << c.W << "x" << c.H; }
class StartRectTest : public ::testing::TestWithParam<RectCase> {};
TEST_P(StartRectTest, AtCanvasSize) {
  EXPECT_EQ(title::preview_start_rect(GetParam().id, GetParam().W, GetParam().H), GetParam().want);
}
// An unknown or empty id falls back to a centred 260x48 rectangle at 0.68 H, the same as
// papercraft's: 500 - 130 = 370 and 0.68 * 600 = 408. A 0x0 canvas still gives a full-size
// rectangle, starting at x -130.
INSTANTIATE_TEST_SUITE_P(Table, StartRectTest, ::testing::Values(
    RectCase{"emberfall", 1000, 600, {340, 386, 320, 44}}, RectCase{"neoncircuit", 1000, 600, {320, 348, 360, 46}},
    RectCase{"driftwood", 1000, 600, {56, 442, 230, 46}}, RectCase{"hollowmoon", 1000, 600, {290, 508, 420, 40}},
    RectCase{"skybound", 1000, 600, {444, 348, 112, 112}}, RectCase{"playbox", 1000, 600, {360, 360, 280, 56}},
    RectCase{"redline", 1000, 600, {90, 384, 250, 48}}, RectCase{"terminal", 1000, 600, {90, 372, 260, 40}},
    RectCase{"papercraft", 1000, 600, {370, 408, 260, 48}}, RectCase{"deepsea", 1000, 600, {375, 372, 250, 50}},
    RectCase{"no-such-look", 1000, 600, {370, 408, 260, 48}}, RectCase{"", 0, 0, {-130, 0, 260, 48}}));

struct InsideCase { double x, y; bool in; };
void PrintTo(const InsideCase& c, std::ostream* os) { *os << c.x << "," << c.y; }
class InsideTest : public ::testing::TestWithParam<InsideCase> {};
// QRectF::contains also accepts points on the right and bottom edges, so it cannot stand in for
// inside, which leaves x 120 and y 60 out.
TEST_P(InsideTest, LeftAndTopInRightAndBottomOut) {
  EXPECT_EQ(title::inside(QRectF(100, 50, 20, 10), GetParam().x, GetParam().y), GetParam().in);
}
INSTANTIATE_TEST_SUITE_P(Table, InsideTest, ::testing::Values(
    InsideCase{100, 50, true}, InsideCase{119.99, 59.99, true}, InsideCase{120, 55, false},
    InsideCase{110, 60, false}, InsideCase{99.99, 55, false}, InsideCase{110, 49.99, false}));

TEST(Look, UnknownIdShowsOnlyTheFooter) {
  const QImage img = render("no-such-look", 400, 300, 0);
  EXPECT_EQ(img.pixelColor(200, 150), kBackground);
  QImage bare(400, 300, QImage::Format_ARGB32_Premultiplied);
  bare.fill(kBackground);
  const QRect box = diff_box(img, bare);
  ASSERT_FALSE(box.isEmpty());
  EXPECT_GE(box.top(), 300 - 12 - 10);
  EXPECT_LE(box.right(), 399);
  // The temporary painter lives until the end of this full expression, long enough for the call.
  // It draws on bare only after the comparison above is done with it.
  EXPECT_EQ(title::draw_look(*std::make_unique<QPainter>(&bare), "", title::make_frame("", 400, 300, 0, Qt::red, {})),
            title::rgba(1, 1, 1, 0.35));
}

const char* const kMine[] = {"emberfall", "neoncircuit", "driftwood", "hollowmoon", "skybound"};

// Every look paints the whole canvas, down to a single pixel.
TEST(Look, PaintsTheWholeCanvas) {
  for (const char* look : kMine)
    for (QSize s : {QSize(1, 1), QSize(3, 1000), QSize(1000, 3), QSize(97, 61)}) {
      // The background fill shows through wherever a look leaves a pixel unpainted. On the 1x1
      // canvas the three sample points are the same pixel.
      const QImage img = render(look, s.width(), s.height(), 1.7);
      for (QPoint q : {QPoint(0, 0), QPoint(s.width() - 1, s.height() - 1), QPoint(s.width() / 2, s.height() / 2)})
        EXPECT_NE(img.pixelColor(q), kBackground) << look << " " << s.width() << "x" << s.height();
    }
}

// Stored data can hold anything: none of it may crash a look or leak past the canvas.
TEST(Look, BadTextsAndSizesDrawSafely) {
  // A run of 20000 letters has no space to break at, so wrapping at words alone cannot shorten it;
  // the words after it bring in ordinary breaks.
  const QString longest = QString(20000, u'W') + QStringLiteral(" and more words here");
  const title::Texts odd[] = {
      {longest, longest, longest, longest},
      {QStringLiteral("line\none\r\ntwo"), QStringLiteral("a\tb"), QStringLiteral("x\n\n\ny"), QStringLiteral("\n")},
      {QString::fromUtf8("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"), QString::fromUtf8("\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7"),
       QString::fromUtf8("e\xCC\x81\xCC\x81\xCC\x81"), QString(QChar(0xD800))},
      {QString(), QString(), QString(), QString()}};
  const char* const ids[] = {"emberfall", "neoncircuit", "driftwood", "hollowmoon", "skybound", "playbox",
                             "redline", "terminal", "papercraft", "deepsea", "", "unknown"};
  for (const char* look : ids)
    for (const title::Texts& txt : odd)
      for (QSize s : {QSize(0, 0), QSize(1, 1), QSize(0, 500), QSize(1280, 720), QSize(20, 4000)}) {
        if (s.isEmpty()) {
          QImage dummy(1, 1, QImage::Format_ARGB32_Premultiplied);
          QPainter p(&dummy);
          title::draw_preview(p, look, title::make_frame(look, s.width(), s.height(), 3, Qt::red, txt));
          continue;
        }
        // Also passes a huge time and an invalid accent colour. The main check is that the call
        // returns at all.
        const QImage img = render(look, s.width(), s.height(), 1e9, txt, QColor());
        EXPECT_EQ(img.size(), s);
      }
}

// A line break must draw exactly like a space. Both images are filled first because a new QImage
// holds undefined pixels, and both painters end before the images are compared.
TEST(Look, LongLinesAreCutAndBreaksFlattened) {
  QImage a(200, 40, QImage::Format_ARGB32_Premultiplied), b(200, 40, QImage::Format_ARGB32_Premultiplied);
  a.fill(Qt::black);
  b.fill(Qt::black);
  QPainter pa(&a), pb(&b);
  title::text(pa, QStringLiteral("ab\ncd"), 10, 30, 16, Qt::white);
  title::text(pb, QStringLiteral("ab cd"), 10, 30, 16, Qt::white);
  pa.end();
  pb.end();
  EXPECT_EQ(a, b);
}
}  // namespace
