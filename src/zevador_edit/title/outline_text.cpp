#include "zevador_edit/title/outline_text.h"

#include "zevador_edit/title/kept_layer.h"
#include "zevador_edit/title/look.h"

#include <QPaintDevice>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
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
  // The path's own layout finds its direction in the text, so a title starting with a right-to-left
  // word would run right to left; the mark gives it the left-to-right rule of the smaller titles.
  path.addText(0, 0, font_px(px), QChar(0x200E) + s);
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
// A title drawn often in one colour at one place is filled once into a stamp and then blended as an
// image: blending takes a fraction of the fill and, unlike translucent fills, stays on this thread.
struct Stamp {
  QString text;
  int px = 0;
  QRgba64 colour;
  QPointF frac;  // where the pen stands within its pixel
  bool smooth = false;
  QImage image;
  QPoint offset;  // of the image's corner from the pen's pixel
};
constexpr int kStampPixels = 256 * 1024;  // a wider line is filled directly rather than kept

void fill_pieces(QPainter& p, const std::vector<Piece>& pieces, const QTransform& at, const QColor& col) {
  const QRectF seen = p.device() ? QRectF(0, 0, p.device()->width(), p.device()->height()) : QRectF();
  p.setTransform(at);
  for (const Piece& piece : pieces)
    if (seen.isEmpty() || touch(at.mapRect(piece.box), seen)) p.fillPath(piece.path, col);
}

QRectF ink_box(const std::vector<Piece>& pieces) {
  QRectF box = pieces.front().box;
  for (const Piece& piece : pieces) box |= piece.box;
  return box;
}

Stamp make_stamp(const QString& s, int px, const QColor& col, QPointF frac, bool smooth) {
  Stamp st{s, px, col.rgba64(), frac, smooth, {}, {}};
  const std::vector<Piece>& pieces = outline(s, px);
  if (pieces.empty()) return st;
  const QRectF box = ink_box(pieces).translated(frac);
  st.offset = QPoint(int(std::floor(box.left())) - 1, int(std::floor(box.top())) - 1);
  const QSize size(int(std::ceil(box.right())) + 2 - st.offset.x(), int(std::ceil(box.bottom())) + 2 - st.offset.y());
  if (qint64(size.width()) * size.height() > kStampPixels) return st;
  st.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
  st.image.fill(Qt::transparent);
  QPainter ip(&st.image);
  ip.setRenderHint(QPainter::Antialiasing, smooth);
  fill_pieces(ip, pieces, QTransform::fromTranslate(frac.x() - st.offset.x(), frac.y() - st.offset.y()), col);
  return st;
}

std::list<Stamp>& stamps() {
  static std::list<Stamp> kept;
  return kept;
}

bool same_line(const Stamp& st, const QString& s, int px, const QRgba64& c, bool smooth) {
  return st.px == px && st.colour == c && st.smooth == smooth && st.text == s;
}

const Stamp* kept_stamp(const QString& s, int px, const QColor& col, QPointF frac, bool smooth) {
  std::list<Stamp>& kept = stamps();
  for (auto it = kept.begin(); it != kept.end(); ++it) {
    if (it->frac == frac && same_line(*it, s, px, col.rgba64(), smooth)) {
      kept.splice(kept.begin(), kept, it);
      return &kept.front();
    }
  }
  return nullptr;
}

QPointF frac_of(QPointF at) { return at - QPointF(std::floor(at.x()), std::floor(at.y())); }

const Stamp& stamp(const QString& s, int px, const QColor& col, QPointF frac, bool smooth) {
  if (const Stamp* st = kept_stamp(s, px, col, frac, smooth)) return *st;
  std::list<Stamp>& kept = stamps();
  kept.push_front(make_stamp(s, px, col, frac, smooth));
  if (kept.size() > kKept) kept.pop_back();
  return kept.front();
}

// A line is stamped exactly where it stands, so a frame never depends on the frames before it; a
// moving line (a bobbing title) is stamped anew each frame.
bool stamped(QPainter& p, const QString& s, QPointF at, int px, const QColor& col, bool smooth) {
  const Stamp& st = stamp(s, px, col, frac_of(at), smooth);
  if (st.image.isNull()) return outline(s, px).empty();  // too big to keep, or nothing to draw
  const QTransform old = p.transform();
  p.setTransform(QTransform());
  p.drawImage(at - frac_of(at) + st.offset, st.image);
  p.setTransform(old);
  return true;
}

}  // namespace

bool draw_outlined(QPainter& p, const QString& s, double x, double y, double size, const QColor& col) {
  const int px = std::max(1, int(size));
  if (px <= kCachedGlyphLimit || s.size() > kLongest) return false;
  const bool smooth = p.testRenderHint(QPainter::Antialiasing);
  const bool smooth_text = smooth || p.testRenderHint(QPainter::TextAntialiasing);
  if (shifts_only(p) && stamped(p, s, p.deviceTransform().map(QPointF(x, y)), px, col, smooth_text)) return true;
  const QTransform old = p.transform();
  p.setRenderHint(QPainter::Antialiasing, smooth_text);
  fill_pieces(p, outline(s, px), QTransform::fromTranslate(x, y) * old, col);
  p.setTransform(old);
  p.setRenderHint(QPainter::Antialiasing, smooth);
  return true;
}

}  // namespace title
