#pragma once
// Reading what a page drew: a uniform spot of a picture, and colours compared with a tolerance.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>

#include <optional>
#include <vector>

/// A point of img inside an opaque square of one colour (2 * radius + 1 wide), the one nearest the
/// picture's middle, and that colour; nullopt when img has none.
struct Spot {
  QPoint at;
  QColor colour;
};
std::optional<Spot> solid_spot(const QImage& img, int radius = 3);
/// For each colour that fills such a square somewhere in img, its spot nearest the middle.
std::vector<Spot> solid_spots(const QImage& img, int radius = 3);
/// SVG text or PNG bytes drawn stretched to size, as the page stretches art into its rectangle.
QImage art_at(const QByteArray& art, QSize size);
/// Whether every channel of a and b differs by at most tol.
bool near_colour(QColor a, QColor b, int tol = 12);
