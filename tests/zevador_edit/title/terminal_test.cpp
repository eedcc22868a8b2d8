/*
 * Checks the terminal look on a 1000 x 600 frame in two ways. logged() gives the texts and fills
 * that were drawn, for exact positions, sizes and colours, and render() gives an image whose
 * pixels show what ends up visible, scanlines included. Time is passed in as a number, so the
 * blink is tested without waiting.
 */
#include "zevador_edit/title/look.h"
#include "zevador_edit/title/paint_log.h"
#include "zevador_edit/title/look_image.h"

#include <gtest/gtest.h>

using namespace title;
using namespace title_test;

namespace {
const QColor kAccent = hex("4dff88");
const QString kId = QStringLiteral("terminal");

Texts sample() { return texts_of("Mainframe", "awaiting operator input", "Hack the grid.", "Start"); }

// The cursor of a 1000 x 600 frame: the accent fill that is not the start box.
std::vector<Drawn> cursors(double t, const Texts& tx = sample()) {
  std::vector<Drawn> out;
  // The start box is filled with the accent as well, so it is left out by its bounds; what remains
  // is the cursor, or nothing while it is blinked off.
  for (const Drawn& d : logged(kId, 1000, 600, t, kAccent, tx)->fills(kAccent))
    if (d.bounds != preview_start_rect(kId, 1000, 600)) out.push_back(d);
  return out;
}
}  // namespace

TEST(Terminal, TitleAndCursorAt1000By600) {
  const auto log = logged(kId, 1000, 600, 0, kAccent, sample());
  const auto title = log->texts(QStringLiteral("MAINFRAME"));
  ASSERT_EQ(title.size(), 1u);
  EXPECT_DOUBLE_EQ(title[0].at.x(), 90);
  EXPECT_NEAR(title[0].at.y(), 238.2, 1.0 / 64);  // text is placed in 1/64 px steps
  EXPECT_EQ(title[0].px, 44);
  const auto cur = cursors(0);
  ASSERT_EQ(cur.size(), 1u);
  // The cursor follows the measured title: left margin 90, the width of the capitals at 44 px,
  // then a gap of 12.
  EXPECT_DOUBLE_EQ(cur[0].bounds.x(), 90 + text_width(QStringLiteral("MAINFRAME"), 44) + 12);
  EXPECT_DOUBLE_EQ(cur[0].bounds.y(), 207);
  EXPECT_DOUBLE_EQ(cur[0].bounds.width(), 14.56);
  EXPECT_DOUBLE_EQ(cur[0].bounds.height(), 34.32);
}

struct Blink { double t; bool on; };
std::ostream& operator<<(std::ostream& os, const Blink& b) { return os << "t=" << b.t; }
class TerminalBlink : public ::testing::TestWithParam<Blink> {};

TEST_P(TerminalBlink, CursorIsOnForPointSixOfEveryOnePointOneSeconds) {
  EXPECT_EQ(cursors(GetParam().t).size(), GetParam().on ? 1u : 0u);
  // In pixels too, on a row between scanlines (226 mod 4 = 2).
  const double x = 90 + text_width(QStringLiteral("MAINFRAME"), 44) + 12 + 7;
  const QColor px = at(render(kId, 1000, 600, GetParam().t, kAccent, sample()), x, 226);
  EXPECT_EQ(bool(near(px, kAccent)), GetParam().on) << px.name().toStdString();
}

// The time is taken modulo 1.1 and the cursor is on below 0.6: 1.2 leaves 0.1, on, and 1.75 leaves
// 0.65, off. At exactly 0.6 it is already off. Negative time wraps upwards, so -0.3 counts as 0.8,
// off.
INSTANTIATE_TEST_SUITE_P(Table, TerminalBlink, ::testing::Values(
    Blink{0.5, true}, Blink{1.2, true}, Blink{0.6, false}, Blink{1.0, false}, Blink{0.0, true}, Blink{1.1, true},
    Blink{1.75, false}, Blink{-0.3, false}));

TEST(Terminal, LinesAndMenu) {
  const auto log = logged(kId, 1000, 600, 0, kAccent, sample());
  const QRectF B = preview_start_rect(kId, 1000, 600);
  EXPECT_EQ(B, QRectF(90, 372, 260, 40));
  struct Row { const char* text; double x, y; int px; };
  // The eyebrow gets a prompt and keeps its case, while the start label is capitalised and
  // numbered. Its x of 104 is 14 inside the box, which starts at the common margin of 90.
  for (const Row r : {Row{"> boot sequence complete_", 90, 144, 13}, Row{"> awaiting operator input", 90, 168, 13},
                      Row{"Hack the grid.", 90, 272.2, 13}, Row{"[1] START", 104, 399, 15},
                      Row{"[2] CONTINUE", 90, 446, 13}, Row{"[3] OPTIONS", 90, 476, 13}}) {
    const auto found = log->texts(QString::fromUtf8(r.text));
    ASSERT_EQ(found.size(), 1u) << r.text;
    EXPECT_DOUBLE_EQ(found[0].at.x(), r.x) << r.text;
    EXPECT_NEAR(found[0].at.y(), r.y, 1.0 / 64) << r.text;
    EXPECT_EQ(found[0].px, r.px) << r.text;
  }
  EXPECT_EQ(log->texts(QStringLiteral("[1] START"))[0].colour.rgba(), hex("071a0e").rgba());
}

TEST(Terminal, ScanlinesDarkenEveryFourthPairOfRows) {
  const QImage img = render(kId, 1000, 600, 0, kAccent, sample());
  EXPECT_TRUE(near(at(img, 500, 2), hex("04140a"), 0));
  EXPECT_TRUE(near(at(img, 500, 1), over(hex("04140a"), Qt::black, 0.18), 1));
  const QRectF B = preview_start_rect(kId, 1000, 600);
  // The scanlines also cross the start box. The samples sit 4 px from its right edge, far from the
  // label that begins at 104.
  EXPECT_TRUE(near(at(img, B.right() - 4, B.y() + 2), kAccent));                               // 374 mod 4 = 2
  EXPECT_TRUE(near(at(img, B.right() - 4, B.y() + 4), over(kAccent, Qt::black, 0.18), 1));   // 376 mod 4 = 0
}

TEST(Terminal, EmptyTitleKeepsTheCursorAtTheLeftEdge) {
  Texts tx = sample();
  tx.title.clear();
  const auto cur = cursors(0, tx);
  ASSERT_EQ(cur.size(), 1u);
  // An empty title has no width, but the gap of 12 remains.
  EXPECT_DOUBLE_EQ(cur[0].bounds.x(), 90 + 12);
}
