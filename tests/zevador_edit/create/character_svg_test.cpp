#include "zevador_edit/create/character_svg.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <vector>

namespace {
QImage render(const QString& svg) {
  QSvgRenderer r(svg.toUtf8());
  EXPECT_TRUE(r.isValid());
  EXPECT_EQ(r.defaultSize(), QSize(CHARACTER_W, CHARACTER_H));
  QImage img(r.defaultSize(), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  r.render(&p);
  return img;
}

struct ChoiceRow {
  const char* what;
  CharParts parts;              // the defaults with one choice changed
  std::vector<QRect> regions;   // where pixels may change
  std::vector<QPoint> changes;  // points that must change
};

void PrintTo(const ChoiceRow& r, std::ostream* os) { *os << r.what; }

const QRect kHead(37, 28, 55, 55), kArms(32, 87, 64, 40), kBody(42, 79, 46, 48), kHair(34, 6, 72, 88);
}  // namespace

class CharacterChoice : public testing::TestWithParam<ChoiceRow> {};

TEST_P(CharacterChoice, ChangesItsOwnPixelsOnly) {
  const ChoiceRow& row = GetParam();
  const QImage base = render(character_svg({0, 0, 0, 0}));
  const QImage changed = render(character_svg(row.parts));
  for (QPoint p : row.changes) EXPECT_NE(base.pixel(p), changed.pixel(p)) << row.what << " at " << p.x() << "," << p.y();
  int differing = 0;
  for (int y = 0; y < base.height(); ++y)
    for (int x = 0; x < base.width(); ++x) {
      if (base.pixel(x, y) == changed.pixel(x, y)) continue;
      ++differing;
      bool inside = false;
      for (const QRect& r : row.regions) inside = inside || r.contains(x, y);
      EXPECT_TRUE(inside) << row.what << " changed " << x << "," << y;
    }
  EXPECT_GT(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, CharacterChoice,
    testing::Values(ChoiceRow{"skin", {2, 0, 0, 0}, {kHead, kArms}, {{60, 77}, {42, 108}, {86, 108}}},
                    ChoiceRow{"hair colour", {0, 3, 0, 0}, {kHair}, {{64, 25}, {50, 30}}},
                    ChoiceRow{"outfit", {0, 0, 3, 0}, {kBody}, {{64, 100}, {60, 120}}},
                    ChoiceRow{"hair style", {0, 0, 0, 4}, {kHair}, {{85, 75}, {43, 70}}},
                    // Each front hair of its own: Bob's side locks over the cheeks, Curls' and
                    // Quiff's tufts above Crop's outline.
                    ChoiceRow{"Bob", {0, 0, 0, 1}, {kHair}, {{41, 62}, {85, 62}}},
                    ChoiceRow{"Curls", {0, 0, 0, 2}, {kHair}, {{56, 16}}},
                    ChoiceRow{"Quiff", {0, 0, 0, 5}, {kHair}, {{77, 16}}}));

TEST(CharacterImage, ColoursAndTheShadowAreAsChosen) {
  const QImage img = render(create::_character_svg(2, 4, 5, 4));
  EXPECT_EQ(QColor(img.pixel(60, 77)), QColor("#aa7657"));   // chin
  EXPECT_EQ(QColor(img.pixel(64, 25)), QColor("#72509b"));   // front hair
  EXPECT_EQ(QColor(img.pixel(85, 75)), QColor("#72509b"));   // long back hair
  EXPECT_EQ(QColor(img.pixel(60, 120)), QColor("#3f8794"));  // body below the chest piece
  EXPECT_EQ(QColor(img.pixel(55, 57)), QColor("#30272a"));   // left eye
  EXPECT_EQ(QColor(img.pixel(73, 57)), QColor("#30272a"));   // right eye
  EXPECT_EQ(QColor(img.pixel(64, 70)), QColor("#9b5f62"));   // the mouth's lowest point
  EXPECT_EQ(QColor(img.pixel(64, 66)), QColor("#aa7657"));   // skin above the mouth
  EXPECT_EQ(QColor(img.pixel(54, 131)).rgb() & 0xffffff, QColor("#283044").rgb() & 0xffffff) << "legs";
  const QColor shadow = QColor::fromRgba(img.pixel(40, 133));
  EXPECT_NEAR(shadow.alpha(), 37, 3);
  EXPECT_EQ(qRed(img.pixel(40, 133)) + qGreen(img.pixel(40, 133)) + qBlue(img.pixel(40, 133)), 0);
  EXPECT_EQ(qAlpha(img.pixel(2, 2)), 0);  // transparent ground
  // The chest piece lets a little of the arm's skin through where it covers it.
  const QColor chest(img.pixel(52, 97));
  EXPECT_NE(chest, QColor("#3f8794"));
}

TEST(CharacterImage, BackHairOnlyForPonytailAndLong) {
  for (int style = 0; style < 6; ++style) {
    const QImage img = render(create::_character_svg(0, 0, 0, style));
    const bool behind = qAlpha(img.pixel(86, 72)) > 0;  // right of the head, below the ear
    EXPECT_EQ(behind, style == 3 || style == 4) << HAIR_STYLES[size_t(style)];
  }
}
