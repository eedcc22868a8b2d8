#include "zevador_edit/title/outline_text.h"

#include "zevador_edit/title/look.h"

#include <QPaintDevice>
#include <QPainterPath>

#include <algorithm>
#include <list>
#include <vector>

namespace title {

namespace {
constexpr int kCachedGlyphLimit = 64;  // the raster engine's own limit
constexpr int kLongest = 512;          // longer texts are left to the platform whole
constexpr size_t kKept = 16;           // outlines of the few lines a frame shows

struct Piece {
  QPainterPath path;
  QRectF box;
};
struct Outline {
  QString text;
  int px = 0;
  std::vector<Piece> pieces;
};

struct Contour {
  int first, end;  // element range
  QRectF box;      // of its points, control points included
};

// Grows r to take in q (QRectF::united skips empty rectangles, which single points are).
void take_in(QRectF& r, QPointF q) {
  r.setCoords(std::min(r.left(), q.x()), std::min(r.top(), q.y()), std::max(r.right(), q.x()),
              std::max(r.bottom(), q.y()));
}

// The contours of a path: each starts at a move and runs to the next.
std::vector<Contour> contours_of(const QPainterPath& path) {
  std::vector<Contour> out;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    if (e.isMoveTo() || out.empty()) out.push_back({i, i, QRectF(e.x, e.y, 0, 0)});
    out.back().end = i + 1;
    take_in(out.back().box, e);
  }
  return out;
}

bool touch(const QRectF& a, const QRectF& b) {
  return a.left() <= b.right() + 0.5 && b.left() <= a.right() + 0.5 && a.top() <= b.bottom() + 0.5 &&
         b.top() <= a.bottom() + 0.5;
}

void replay(QPainterPath& into, const QPainterPath& from, const Contour& c) {
  for (int i = c.first; i < c.end; ++i) {
    const QPainterPath::Element e = from.elementAt(i);
    if (e.isMoveTo()) {
      into.moveTo(e);
    } else if (e.isLineTo()) {
      into.lineTo(e);
    } else if (e.isCurveTo() && i + 2 < c.end) {
      into.cubicTo(e, from.elementAt(i + 1), from.elementAt(i + 2));
      i += 2;
    }
  }
}

// Contours whose boxes touch, directly or through others, share a piece, so a glyph keeps its holes
// (a hole lies inside its outline's box); pieces apart from each other cover no common pixel.
std::vector<int> groups_of(const std::vector<Contour>& cs) {
  std::vector<int> root(cs.size()), order(cs.size());
  for (size_t i = 0; i < cs.size(); ++i) root[i] = order[i] = int(i);
  const auto find = [&root](int i) {
    while (root[i] != i) i = root[i] = root[root[i]];
    return i;
  };
  std::sort(order.begin(), order.end(), [&cs](int a, int b) { return cs[a].box.left() < cs[b].box.left(); });
  for (size_t i = 0; i < order.size(); ++i)
    for (size_t j = i + 1; j < order.size() && cs[order[j]].box.left() <= cs[order[i]].box.right() + 0.5; ++j)
      if (touch(cs[order[i]].box, cs[order[j]].box)) root[find(order[j])] = find(order[i]);
  for (size_t i = 0; i < cs.size(); ++i) root[i] = find(int(i));
  return root;
}

std::vector<Piece> pieces_of(const QString& s, int px) {
  QPainterPath path;
  path.addText(0, 0, font_px(px), s);
  const std::vector<Contour> cs = contours_of(path);
  const std::vector<int> group = groups_of(cs);
  std::vector<Piece> out;
  std::vector<int> piece_of(cs.size(), -1);
  for (size_t i = 0; i < cs.size(); ++i) {
    int& k = piece_of[group[i]];
    if (k < 0) {
      k = int(out.size());
      out.push_back({QPainterPath(), cs[i].box});
      out.back().path.setFillRule(path.fillRule());
    }
    replay(out[k].path, path, cs[i]);
    take_in(out[k].box, cs[i].box.topLeft());
    take_in(out[k].box, cs[i].box.bottomRight());
  }
  return out;
}

const std::vector<Piece>& outline(const QString& s, int px) {
  static std::list<Outline> kept;
  for (auto it = kept.begin(); it != kept.end(); ++it) {
    if (it->px == px && it->text == s) {
      kept.splice(kept.begin(), kept, it);
      return kept.front().pieces;
    }
  }
  kept.push_front({s, px, pieces_of(s, px)});
  if (kept.size() > kKept) kept.pop_back();
  return kept.front().pieces;
}
}  // namespace

bool draw_outlined(QPainter& p, const QString& s, double x, double y, double size, const QColor& col) {
  const int px = std::max(1, int(size));
  if (px <= kCachedGlyphLimit || s.size() > kLongest) return false;
  const QTransform old = p.transform();
  const QTransform at = QTransform::fromTranslate(x, y) * old;
  const QRectF seen = p.device() ? QRectF(0, 0, p.device()->width(), p.device()->height()) : QRectF();
  const bool smooth = p.testRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::Antialiasing, smooth || p.testRenderHint(QPainter::TextAntialiasing));
  p.setTransform(at);
  for (const Piece& piece : outline(s, px))
    if (seen.isEmpty() || touch(at.mapRect(piece.box), seen)) p.fillPath(piece.path, col);
  p.setTransform(old);
  p.setRenderHint(QPainter::Antialiasing, smooth);
  return true;
}

}  // namespace title
