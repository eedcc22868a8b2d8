// Every picture of the house kit, drawn as the editor draws it: the editor's decoder (with its
// guard) at the palette's sizes, ground tiles laid as the canvas lays them, at whole device pixels.
#include "server/house_kit.h"
#include "zevador_edit/canvas/projection.h"
#include "zevador_edit/canvas/tile_cache.h"
#include "zevador_edit/shelf/texture_decode.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

namespace {
Projection projection_of(const Json& palette) {
  return {jr::str(palette, "projection") == "iso", jr::real(palette, "tileW"), jr::real(palette, "tileH"),
          jr::real(palette, "objectH")};
}

QImage decode(const std::string& svg) { return decode_svg(QByteArray::fromStdString(svg)); }

// The same picture on a canvas grown by m on every side, so whatever it draws outside its own
// box shows instead of being cut off.
QImage grown(const std::string& svg, int m) {
  static const std::regex size("width='(\\d+)' height='(\\d+)'");
  std::smatch s;
  if (!std::regex_search(svg, s, size)) return {};
  const int w = std::stoi(s[1]) + 2 * m, h = std::stoi(s[2]) + 2 * m;
  const std::string box = "width='" + std::to_string(w) + "' height='" + std::to_string(h) + "' viewBox='" +
                          std::to_string(-m) + " " + std::to_string(-m) + " " + std::to_string(w) + " " +
                          std::to_string(h) + "'";
  return decode(std::regex_replace(svg, size, box, std::regex_constants::format_first_only));
}

// Pixels of the grown picture outside its box that hold anything.
int spilled(const QImage& img, int m) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if ((x < m || y < m || x >= img.width() - m || y >= img.height() - m) && qAlpha(img.pixel(x, y)) > 0) ++n;
  return n;
}

int opaque(const QImage& img, int alpha = 128) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) >= alpha;
  return n;
}

// A 3 by 3 patch of one ground on a background, each tile scaled to whole device pixels and
// blitted as the canvas does; origin is where the top-left cell's anchor lands.
QImage patch(const QImage& tile, const Projection& proj, double zoom, QColor background, QPointF origin,
             QSize canvas) {
  QImage img(canvas, QImage::Format_ARGB32_Premultiplied);
  img.fill(background);
  QPainter p(&img);
  TileCache cache;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      const QRectF r = proj._ground_rect(proj._to_screen(x, y));
      const QRectF d(origin + r.topLeft() * zoom, r.size() * zoom);
      const int l = int(std::lround(d.left())), t = int(std::lround(d.top()));
      const QSize size(int(std::lround(d.right())) - l, int(std::lround(d.bottom())) - t);
      p.drawImage(QPoint(l, t), cache.get(tile, {size}));
    }
  return img;
}

// The colour at a point of the picture, between pixel centres by linear interpolation, so two
// points an edge apart compare at the same distance from it.
QColor sample(const QImage& img, QPointF p) {
  const double fx = std::clamp(p.x() - 0.5, 0.0, img.width() - 1.0), fy = std::clamp(p.y() - 0.5, 0.0, img.height() - 1.0);
  const int x0 = int(fx), y0 = int(fy), x1 = std::min(x0 + 1, img.width() - 1), y1 = std::min(y0 + 1, img.height() - 1);
  const double tx = fx - x0, ty = fy - y0;
  double c[3] = {0, 0, 0};
  const std::pair<QPoint, double> corners[4] = {{{x0, y0}, (1 - tx) * (1 - ty)}, {{x1, y0}, tx * (1 - ty)},
                                                {{x0, y1}, (1 - tx) * ty}, {{x1, y1}, tx * ty}};
  for (const auto& [q, wgt] : corners) {
    const QRgb px = img.pixel(q);
    c[0] += qRed(px) * wgt, c[1] += qGreen(px) * wgt, c[2] += qBlue(px) * wgt;
  }
  return QColor(int(c[0]), int(c[1]), int(c[2]));
}

int max_diff(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

class KitArt : public ::testing::TestWithParam<const char*> {
 protected:
  const Json& palette() const { return house_palette(GetParam()); }
  Projection proj() const { return projection_of(palette()); }
};

TEST_P(KitArt, EveryGroundHasTheTileSizeAndFillsItsFace) {
  const Projection pr = proj();
  const QSize want = pr.ground_extent().size().toSize();
  for (const auto& [id, g] : jr::object(palette(), "ground").items()) {
    const QImage img = decode(jr::str(g, "svg"));
    ASSERT_EQ(img.size(), want) << id;
    // Every pixel of the face, short of a pixel from its edge, is fully covered.
    int holes = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const double dx = std::abs(x + 0.5 - pr.tile_w / 2) / (pr.tile_w / 2), dy = std::abs(y + 0.5 - pr.tile_h / 2) / (pr.tile_h / 2);
        const bool face = pr.iso ? dx + dy <= 1 - 2.0 / (pr.tile_h / 2) : true;
        holes += face && qAlpha(img.pixel(x, y)) < 255;
      }
    EXPECT_EQ(holes, 0) << id << ": pixels of the face left uncovered";
    EXPECT_EQ(spilled(grown(jr::str(g, "svg"), 16), 16), 0) << id << " draws outside its tile";
  }
}

// Equal neighbours meet without showing what lies below: a patch laid on black and on white
// has the same pixels everywhere inside it, at the zooms a creator uses most.
TEST_P(KitArt, GroundTilesMeetWithoutASeam) {
  const Projection pr = proj();
  for (double zoom : {1.0, 0.8, 0.5}) {
    const QPointF origin(pr.iso ? 1.5 * pr.tile_w * zoom + 4 : 4, 4);
    const QSize canvas(int(3 * pr.tile_w * zoom) + 10, int((pr.iso ? 3 * pr.tile_h + 12 : 3 * pr.tile_h) * zoom) + 10);
    for (const auto& [id, g] : jr::object(palette(), "ground").items()) {
      const QImage tile = decode(jr::str(g, "svg"));
      const QImage dark = patch(tile, pr, zoom, Qt::black, origin, canvas),
                   light = patch(tile, pr, zoom, Qt::white, origin, canvas);
      int seams = 0;
      QPoint first;
      for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
          // Inside the patch's top faces, 3 pixels short of its outer edge.
          const double u = (x + 0.5 - origin.x()) / (pr.tile_w * zoom), v = (y + 0.5 - origin.y()) / (pr.tile_h * zoom);
          const double margin = 3 / (pr.tile_h * zoom);
          const bool inside = pr.iso ? std::abs(u) / 1.5 + std::abs(v - 1.5) / 1.5 <= 1 - margin
                                     : u > margin && u < 3 - margin && v > margin && v < 3 - margin;
          if (inside && max_diff(dark.pixel(x, y), light.pixel(x, y)) > 3 && !seams++) first = {x, y};
        }
      EXPECT_EQ(seams, 0) << id << " at zoom " << zoom << ": the background shows, first at " << first.x() << ","
                          << first.y();
    }
  }
}

// A tile's edge continues into the opposite edge of the next tile: marks near an edge either
// stay clear of it or run on, as planks and furrows do.
TEST_P(KitArt, GroundEdgesContinueIntoTheNextTile) {
  const Projection pr = proj();
  for (const auto& [id, g] : jr::object(palette(), "ground").items()) {
    const QImage img = decode(jr::str(g, "svg"));
    // Pairs of points just inside two edges that neighbouring tiles bring together.
    std::vector<std::pair<QPointF, QPointF>> pairs;
    for (double t = 0.08; t <= 0.92; t += 0.01) {
      if (pr.iso) {
        // Stepping along the cell's own axes, so both points sit in the same row of the pattern.
        const QPointF along_u(0.894, 0.447), along_v(-0.894, 0.447);
        const QPointF lower_right(128 - 64 * t, 32 + 32 * t), lower_left(64 * t, 32 + 32 * t);
        pairs.push_back({lower_right - 3 * along_u, lower_right - QPointF(64, 32) + 3 * along_u});
        pairs.push_back({lower_left - 3 * along_v, lower_left + QPointF(64, -32) + 3 * along_v});
      } else {
        pairs.push_back({{pr.tile_w * t, pr.tile_h - 1.5}, {pr.tile_w * t, 1.5}});
        pairs.push_back({{pr.tile_w - 1.5, pr.tile_h * t}, {1.5, pr.tile_h * t}});
      }
    }
    int differ = 0;
    for (const auto& [a, b] : pairs) differ += max_diff(sample(img, a).rgb(), sample(img, b).rgb()) > 48;
    EXPECT_LE(differ * 20, int(pairs.size())) << id << ": " << differ << " of " << pairs.size()
                                              << " points differ across the edge";
  }
}

TEST_P(KitArt, EveryObjectStandsInsideItsBox) {
  const Projection pr = proj();
  const QSize want = pr.standing_extent().size().toSize();
  for (const auto& [id, o] : jr::object(palette(), "objects").items()) {
    const std::string svg = jr::str(o, "svg");
    const QImage img = decode(svg);
    ASSERT_EQ(img.size(), want) << id;
    EXPECT_GE(opaque(img), want.width() * want.height() / 100) << id << " is (nearly) empty";
    EXPECT_EQ(spilled(grown(svg, 24), 24), 0) << id << " draws outside its box";
    // It rests on its cell: its lowest pixels lie on the footprint, not above it.
    int lowest = -1;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qAlpha(img.pixel(x, y)) >= 128) lowest = y;
    EXPECT_GE(lowest, int(want.height() - pr.tile_h)) << id << " floats above its cell";
  }
}

// The things the levels place that are not objects (a coin, a heart) stand in the same box.
TEST_P(KitArt, EverySpriteStandsInsideItsBox) {
  const QSize want = proj().standing_extent().size().toSize();
  ASSERT_GE(jr::object(palette(), "sprites").size(), 2u);
  for (const auto& [ref, sp] : jr::object(palette(), "sprites").items()) {
    const std::string svg = jr::str(sp, "svg");
    const QImage img = decode(svg);
    ASSERT_EQ(img.size(), want) << ref;
    EXPECT_GE(opaque(img), 300) << ref << " is (nearly) empty";
    EXPECT_EQ(spilled(grown(svg, 24), 24), 0) << ref << " draws outside its box";
    EXPECT_FALSE(jr::str(sp, "name").empty()) << ref;
  }
}

INSTANTIATE_TEST_SUITE_P(Views, KitArt, ::testing::Values("iso", "top"));
}  // namespace
