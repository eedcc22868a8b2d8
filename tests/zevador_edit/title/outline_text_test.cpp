#include "zevador_edit/title/outline_text.h"

#include "zevador_edit/title/look.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTextLayout>

using namespace title;

namespace {
QImage blank() {
  QImage img(900, 200, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::black);
  return img;
}

// Pixels whose red differs by more than half between a and b.
int differing(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += std::abs(qRed(a.pixel(x, y)) - qRed(b.pixel(x, y))) > 128;
  return n;
}

int lit(const QImage& a) { return differing(a, blank()); }
}  // namespace

struct Line { const char* text; int px; };
class OutlineText : public ::testing::TestWithParam<Line> {};

// Filled glyph by glyph, a line looks as the platform draws it whole: holes stay open, nothing is lost.
TEST_P(OutlineText, MatchesThePlatformsOwnDrawing) {
  const QString s = QString::fromUtf8(GetParam().text);
  QImage ours = blank(), theirs = blank();
  {
    QPainter p(&ours);
    p.setRenderHint(QPainter::Antialiasing);
    ASSERT_TRUE(draw_outlined(p, s, 10, 150, GetParam().px, Qt::white));
  }
  {
    QPainter p(&theirs);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font_px(GetParam().px));
    p.setPen(Qt::white);
    p.drawText(QPointF(10, 150), s);
  }
  ASSERT_GT(lit(theirs), 1000);
  EXPECT_LT(differing(ours, theirs), lit(theirs) / 25) << differing(ours, theirs) << " of " << lit(theirs);
}

INSTANTIATE_TEST_SUITE_P(Table, OutlineText, ::testing::Values(
    Line{"Keepers", 72}, Line{"B8B", 90}, Line{"BOOM 80", 65}, Line{"a@%&B8e", 90}, Line{"ij ffi \u00e9\u0301", 70},
    Line{"\u0644\u0639\u0628\u0629", 72}));

// Titles below the outline limit are laid out left to right whatever their script; mixed words keep
// that order when the canvas grows and the same title is drawn from outlines.
TEST(OutlineTextLimits, MixedDirectionLinesKeepTheSmallTitlesWordOrder) {
  const QString s = QString::fromUtf8("\u05de\u05b4\u05e9\u05b0\u05c2\u05d7\u05b8\u05e7 Game");
  QImage ours = blank(), theirs = blank();
  {
    QPainter p(&ours);
    p.setRenderHint(QPainter::Antialiasing);
    ASSERT_TRUE(draw_outlined(p, s, 10, 150, 90, Qt::white));
  }
  {
    QPainter p(&theirs);
    p.setRenderHint(QPainter::Antialiasing);
    QTextLayout layout(s, font_px(90));
    QTextOption opt;
    opt.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(opt);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    p.setPen(Qt::white);
    line.draw(&p, QPointF(10, 150 - line.ascent()));
  }
  ASSERT_GT(lit(theirs), 1000);
  EXPECT_LT(differing(ours, theirs), lit(theirs) / 25) << differing(ours, theirs) << " of " << lit(theirs);
}

TEST(OutlineTextLimits, LeavesSmallAndVeryLongTextToThePlatform) {
  QImage img = blank();
  QPainter p(&img);
  EXPECT_FALSE(draw_outlined(p, QStringLiteral("small"), 0, 100, 64, Qt::white));
  EXPECT_FALSE(draw_outlined(p, QString(513, u'W'), 0, 100, 72, Qt::white));
  EXPECT_TRUE(draw_outlined(p, QString(512, u'W'), 0, 100, 72, Qt::white));
  EXPECT_TRUE(draw_outlined(p, QString(), 0, 100, 72, Qt::white));
  p.end();
  EXPECT_GT(lit(img), 1000);  // the 512 Ws, from their first on the canvas
}

TEST(OutlineTextLimits, FollowsThePaintersTransform) {
  QImage a = blank(), b = blank();
  {
    QPainter p(&a);
    p.translate(100, 20);
    draw_outlined(p, QStringLiteral("Keepers"), 10, 150, 72, Qt::white);
  }
  {
    QPainter p(&b);
    draw_outlined(p, QStringLiteral("Keepers"), 110, 170, 72, Qt::white);
  }
  EXPECT_EQ(differing(a, b), 0);
}

// A bobbing title is kept at quarter pixels: its ink never strays more than an eighth from where it
// belongs, and a painter that scales draws the same line from its outline.
TEST(OutlineTextLimits, MovingAndScaledLinesLandWhereTheyBelong) {
  for (double y : {150.0, 150.3, 150.55, 150.8, 151.1}) {
    QImage kept = blank(), exact = blank();
    {
      QPainter p(&kept);
      p.setRenderHint(QPainter::Antialiasing);
      draw_outlined(p, QStringLiteral("Keepers"), 10, y, 72, Qt::white);
    }
    {
      QPainter p(&exact);
      p.setRenderHint(QPainter::Antialiasing);
      p.scale(1.0, 1.0000001);  // scales, so nothing is kept
      draw_outlined(p, QStringLiteral("Keepers"), 10, y / 1.0000001, 72, Qt::white);
    }
    EXPECT_LT(differing(kept, exact), lit(exact) / 25) << y;
  }
}
