/*
 * Draws the deepsea look at fixed sizes and moments and compares the result with worked-out
 * values. Places of texts and bubbles are read from the paint log, which records what was drawn,
 * while colours are read from the rendered picture. Preview_start_rect gives the start button's
 * resting place, from which the pixel checks are measured.
 */
#include "zevador_edit/title/look.h"
#include "zevador_edit/title/paint_log.h"
#include "zevador_edit/title/look_image.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace title;
using namespace title_test;

namespace {
const QString kId = QStringLiteral("deepsea");
const QColor kSea = hex("4fd6ff");

Texts sample() { return texts_of("Abyss", "Beneath", "Hold your breath.", "Dive"); }
}  // namespace

TEST(DeepSea, BaselinesAt1000By600) {
  EXPECT_EQ(preview_start_rect(kId, 1000, 600), QRectF(375, 372, 250, 50));
  const auto log = logged(kId, 1000, 600, 0, kSea, sample());
  struct Row { const char* text; double y; int px; };
  // Some lines are drawn in capitals with blanks between the letters, so they must be looked up in
  // that form: "Beneath" is found as "B E N E A T H".
  for (const Row& r : {Row{"B E N E A T H", 156, 11}, Row{"Abyss", 224, 54}, Row{"Hold your breath.", 250, 14},
                       Row{"Dive", 403, 16}, Row{"C O N T I N U E        O P T I O N S", 462, 10}}) {
    const auto found = log->texts(QString::fromUtf8(r.text));
    ASSERT_EQ(found.size(), 1u) << r.text;
    EXPECT_DOUBLE_EQ(found[0].at.y(), r.y) << r.text;
    EXPECT_EQ(found[0].px, r.px) << r.text;
  }
}

TEST(DeepSea, BubblesRiseFromScatteredSpots) {
  // Bubbles are picked out by their fill colour, so a change of that colour leaves this list
  // empty.
  const auto bubbles = logged(kId, 1000, 600, 2, kSea, sample())->fills(rgba(0.75, 0.94, 1.0, 0.28));
  ASSERT_EQ(bubbles.size(), 12u);
  for (int i = 0; i < 12; ++i) {
    const double r = 3 + 1.5 * (i % 4);
    // The climb starts over after 510 px. At t 2, bubble 0 has risen 2 * 18 = 36; bubble 11 comes
    // to 2 * 25 + 517 = 567, which wraps to 57.
    const double rise = pmod(2.0 * (18 + 7 * (i % 5)) + 47 * i, 510);
    EXPECT_EQ(bubbles[i].bounds, QRectF(1000.0 * _pr(7 * i, 100) / 100 - r, 600 - rise - r, 2 * r, 2 * r)) << i;
  }
}

TEST(DeepSea, AccentChangesNothing) {
  const QImage a = render(kId, 640, 360, 1.3, hex("e63946"), sample());
  const QImage b = render(kId, 640, 360, 1.3, hex("00ff85"), sample());
  EXPECT_TRUE(a == b);
  const QRectF B = preview_start_rect(kId, 640, 360);
  // The pill keeps the sea colour although the picture was rendered with a red accent.
  EXPECT_TRUE(near(at(a, B.x() + 12, B.center().y()), kSea));
  EXPECT_TRUE(near(at(a, 5, 1), hex("06547a"), 0));
  EXPECT_TRUE(near(at(a, 320, 1), over(hex("06547a"), rgba(0.75, 0.94, 1.0), 0.07), 1));  // in the second shaft
}

TEST(DeepSea, PillPulsesAboutTheFixedRectangle) {
  const QRectF B = preview_start_rect(kId, 1000, 600);
  // The pulse follows a sine of 2.4 * t, so these are its first peak and first trough, about 0.65
  // and 1.96. At the peak the 250 px pill is 8.75 px wider, 4.375 on each side, which just covers
  // the point 4 px out.
  const double grown = M_PI / (2 * 2.4), shrunk = 3 * M_PI / (2 * 2.4);
  // 4 px left of B: covered while the pill is 3.5 % larger, bare while it is 3.5 % smaller.
  EXPECT_TRUE(near(at(render(kId, 1000, 600, grown, kSea), B.x() - 4, B.center().y()), kSea));
  EXPECT_FALSE(near(at(render(kId, 1000, 600, shrunk, kSea), B.x() - 4, B.center().y()), kSea, 30));
  // Clicks are tested against the resting rectangle, so the button's target does not pulse with
  // the drawing.
  EXPECT_FALSE(inside(B, B.x() - 4, B.center().y()));
}
