#include "zevador_edit/title/look.h"
#include "zevador_edit/title/paint_log.h"
#include "zevador_edit/title/look_image.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace title;
using namespace title_test;

namespace {
const QColor kAccent = hex("ff5f6d");
const QString kId = QStringLiteral("playbox");

Texts sample() { return texts_of("Lantern", "Time to play", "Find the lights before nightfall.", "Play"); }
}  // namespace

TEST(Playbox, TextsSitOnTheirBaselinesAt1000By600) {
  const auto log = logged(kId, 1000, 600, 0, kAccent, sample());
  const auto titles = log->texts(QStringLiteral("Lantern"));
  ASSERT_EQ(titles.size(), 2u);  // shadow first, then the title over it
  EXPECT_DOUBLE_EQ(titles[0].at.y(), 201);
  EXPECT_DOUBLE_EQ(titles[1].at.y(), 196);
  EXPECT_DOUBLE_EQ(titles[0].at.x(), titles[1].at.x() + 4);
  EXPECT_EQ(titles[0].px, 62);
  EXPECT_EQ(titles[1].px, 62);
  EXPECT_EQ(titles[0].colour.rgba(), hex("2b2b46").rgba());
  EXPECT_EQ(titles[1].colour.rgba(), QColor(Qt::white).rgba());
  const auto sub = log->texts(QStringLiteral("Find the lights before nightfall."));
  ASSERT_EQ(sub.size(), 1u);
  EXPECT_DOUBLE_EQ(sub[0].at.y(), 236);
  EXPECT_EQ(sub[0].px, 15);
  EXPECT_FALSE(log->shows(QStringLiteral("Time to play")));  // this look never shows the eyebrow
}

TEST(Playbox, StartRectangleIconsAndConfettiAt1000By600) {
  EXPECT_EQ(preview_start_rect(kId, 1000, 600), QRectF(360, 360, 280, 56));
  const auto log = logged(kId, 1000, 600, 0, kAccent, sample());
  const auto discs = log->fills(rgba(1, 1, 1, 0.85));
  ASSERT_EQ(discs.size(), 3u);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(discs[k].bounds, QRectF(440 + 60 * k - 23, 468 - 23, 46, 46)) << k;
  // Piece 0 is a square of side 9 at (310, 600); piece 1 a disc of radius 7 at (160, 517).
  const auto reds = log->fills(hex("ff5f6d"));
  ASSERT_FALSE(reds.empty());
  EXPECT_EQ(reds[0].bounds, QRectF(310, 600, 9, 9));
  const auto blues = log->fills(hex("7ab5ff"));
  ASSERT_FALSE(blues.empty());
  EXPECT_EQ(blues[0].bounds, QRectF(160 - 7, 517 - 7, 14, 14));
  const auto label = log->texts(QStringLiteral("\u25B6  Play"));
  ASSERT_EQ(label.size(), 1u);
  EXPECT_DOUBLE_EQ(label[0].at.y(), 360 + 28 + 8);
  EXPECT_EQ(label[0].px, 20);
}

TEST(Playbox, ConfettiRisesAndStartsAgainAtTheBottom) {
  // Piece 0 rises at 22 px/s over a 0.8 H = 480 px climb: at t = 10 it is 220 up, at t = 25 it has wrapped to 70.
  struct Row { double t; double y; };
  for (const Row r : {Row{10, 380}, Row{25, 530}}) {
    const auto log = logged(kId, 1000, 600, r.t, kAccent, sample());
    EXPECT_DOUBLE_EQ(log->fills(hex("ff5f6d"))[0].bounds.y(), r.y) << r.t;
  }
}

TEST(Playbox, PixelsShowBandPillShadowAndIcons) {
  const QImage img = render(kId, 1000, 600, 0, kAccent, sample());
  EXPECT_TRUE(near(at(img, 500, 1), hex("ffe36e"), 0));
  const QRectF B = preview_start_rect(kId, 1000, 600);
  EXPECT_TRUE(near(at(img, B.x() + 20, B.center().y()), kAccent));
  EXPECT_TRUE(near(at(img, B.center().x(), B.bottom() + 3), hex("c23a48")));
  // An icon disc: white at alpha 0.85 over the band behind it, above its glyph and its shadow.
  const double y = 468 - 20;
  const QColor band = _grad_at({{0.0, hex("ffe36e")}, {0.52, hex("ffb45c")}, {1.0, hex("8ee4d0")}},
                               std::floor(y / (600 / 36.0)) / 35);
  EXPECT_TRUE(near(at(img, 500, y), over(band, Qt::white, 0.85)));
}

// Titles above 64 px leave the glyph cache for outlines; they must still show. t = 0: no bob.
TEST(Playbox, TitleShowsAtEveryWidth) {
  for (const int W : {500, 1000, 1280, 2000}) {
    const int H = W * 9 / 16;
    const double base = 0.24 * H + big_for(W);
    const QImage img = render(kId, W, H, 0, kAccent, sample());
    EXPECT_GT(count_near(img, int(base - big_for(W)), int(base), Qt::white), 200) << W;
  }
}

TEST(Playbox, PillPulsesAboutTheFixedRectangle) {
  const QRectF B = preview_start_rect(kId, 1000, 600);
  const double grown = M_PI / (2 * 2.9), shrunk = 3 * M_PI / (2 * 2.9);
  // 4 px left of B: covered while the pill is 3 % larger, bare while it is 3 % smaller.
  EXPECT_TRUE(near(at(render(kId, 1000, 600, grown, kAccent), B.x() - 4, B.center().y()), kAccent));
  EXPECT_FALSE(near(at(render(kId, 1000, 600, shrunk, kAccent), B.x() - 4, B.center().y()), kAccent, 30));
  EXPECT_FALSE(inside(B, B.x() - 4, B.center().y()));  // the grown part takes no clicks
}

TEST(Playbox, AccentColoursOnlyThePill) {
  const QRectF B = preview_start_rect(kId, 1000, 600);
  const QImage img = render(kId, 1000, 600, 0, hex("45e3ff"), sample());
  EXPECT_TRUE(near(at(img, B.x() + 20, B.center().y()), hex("45e3ff")));
  EXPECT_TRUE(near(at(img, B.center().x(), B.bottom() + 3), hex("c23a48")));
}
