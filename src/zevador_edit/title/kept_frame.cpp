#include "zevador_edit/title/kept_frame.h"

#include "zevador_edit/title/frame_pass.h"
#include "zevador_edit/title/kept_layer.h"

#include <QImage>
#include <QRegion>

#include <cmath>
#include <vector>

namespace title {

namespace {
constexpr qint64 kLargest = qint64(2560) * 1600;  // pixels of a kept image; a larger one is drawn afresh

// Qt's rasterizer is not quite shift-invariant (a band's fractional edge can round one level apart
// at another device offset), so the kept images are drawn at the device offset the canvas has: the
// canvas lies at `at` within them, the part before it is never drawn or read.
struct Kept {
  QString look;
  QSize size;
  QPoint at;
  QColor accent;
  Texts txt;
  QPainter::RenderHints hints;
  QImage still;               // every still shape
  QImage below;               // the still shapes under the first moving one
  std::vector<QRectF> above;  // boxes of the still shapes over the first moving one, in order
  bool moves = false;
  bool opaque = false;        // both images cover the canvas, so copying them replaces it

  bool same(const QString& id, const Frame& f, QPoint offset, QPainter::RenderHints h) const {
    return look == id && size == QSize(int(f.W), int(f.H)) && at == offset && accent == f.A && hints == h &&
           txt == f.txt;
  }
  QRect canvas() const { return QRect(QPoint(0, 0), size); }
};

bool covers(const QImage& img, const QRect& part) {
  QRgb all = 0xffffffff;  // every pixel's bits and-ed: opaque throughout when its alpha stays full
  for (int y = part.top(); y <= part.bottom(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = part.left(); x <= part.right(); ++x) all &= row[x];
  }
  return qAlpha(all) == 255;
}

void make(Kept& k, const QString& id, const Frame& f, QPoint at, QPainter::RenderHints hints) {
  k = Kept{id, QSize(int(f.W), int(f.H)), at, f.A, f.txt, hints, {}, {}, {}, false, false};
  const QRect part = k.canvas().translated(at);
  k.still = QImage(part.right() + 1, part.bottom() + 1, QImage::Format_ARGB32_Premultiplied);
  if (k.still.isNull()) return;
  {
    QPainter sp(&k.still);
    sp.setCompositionMode(QPainter::CompositionMode_Source);
    sp.fillRect(part, Qt::transparent);
    sp.setCompositionMode(QPainter::CompositionMode_SourceOver);
    sp.setRenderHints(hints);
    sp.translate(at);
    sp.setClipRect(k.canvas());
    pass::Run run;
    run.kind = pass::Kind::Still;
    run.noted = &k.above;
    run.on_first_moving = [&k] {
      k.below = k.still.copy();
      k.moves = true;
    };
    pass::Scope scope(&run);
    draw_preview_afresh(sp, id, f);
  }
  k.opaque = covers(k.still, part) && (!k.moves || (!k.below.isNull() && covers(k.below, part)));
}

// The boxes of the moving shapes this frame; whether the look has anything that moves at all.
bool moving_boxes(QPainter& p, const QString& id, const Frame& f, std::vector<QRectF>& boxes) {
  pass::Run run;
  run.kind = pass::Kind::Boxes;
  run.noted = &boxes;
  {
    pass::Scope scope(&run);
    draw_preview_afresh(p, id, f);  // draws nothing
  }
  return run.began_moving;
}

// The boxes come from the shapes' geometry alone: a painter on a pixel only carries the pass.
template <class Use>
auto on_scratch(const Use& use) {
  static QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&scratch);
  return use(p);
}

// Where the moving shapes lie this frame, in whole pixels within bounds; boxes that overlap are
// joined, so no pixel is drawn twice.
std::vector<QRect> areas_within(QPainter& p, const QString& id, const Frame& f, const QRect& bounds) {
  std::vector<QRectF> boxes;
  moving_boxes(p, id, f, boxes);
  std::vector<QRect> areas;
  for (const QRectF& b : boxes) {
    const QRect r = b.toAlignedRect() & bounds;
    if (!r.isEmpty()) areas.push_back(r);
  }
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < areas.size(); ++i)
      for (size_t j = i + 1; j < areas.size(); ++j)
        if (areas[i].intersects(areas[j])) {
          areas[i] |= areas[j];
          areas.erase(areas.begin() + std::ptrdiff_t(j));
          joined = true;
          --j;
        }
  }
  return areas;
}

// Copies part of the canvas from a kept image, replacing what was there.
void copy(QPainter& p, const Kept& k, const QImage& from, const QRect& part) {
  p.save();
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(part.topLeft(), from, part.translated(k.at));
  p.restore();
}

// The moving areas drawn again: the still shapes under the moving ones come from the kept image,
// everything from the first moving shape up is drawn clipped to each area it touches.
void mend(QPainter& p, const Kept& k, const QString& id, const Frame& f, const std::vector<QRect>& areas) {
  for (const QRect& a : areas) copy(p, k, k.below, a);
  p.save();
  pass::Run run;
  run.kind = pass::Kind::Mend;
  run.areas = &areas;
  run.above = &k.above;
  {
    pass::Scope scope(&run);
    draw_preview_afresh(p, id, f);
  }
  p.restore();
}

// The kept images land on whole device pixels, at a place they can be drawn for.
bool usable(const QPainter& p, const Frame& f) {
  const QTransform& at = p.deviceTransform();
  const double right = at.dx() + f.W, bottom = at.dy() + f.H;
  return shifts_only(p) && at.dx() == std::floor(at.dx()) && at.dy() == std::floor(at.dy()) && at.dx() >= 0 &&
         at.dy() >= 0 && p.compositionMode() == QPainter::CompositionMode_SourceOver && p.opacity() == 1.0 &&
         f.W >= 1 && f.H >= 1 && f.W == std::floor(f.W) && f.H == std::floor(f.H) &&
         right * bottom <= double(kLargest);
}
}  // namespace

bool draw_kept(QPainter& p, const QString& id, const Frame& f) {
  if (!usable(p, f)) return false;
  const QPoint at(int(p.deviceTransform().dx()), int(p.deviceTransform().dy()));
  static Kept kept;  // one look shows at a time
  if (!kept.same(id, f, at, p.renderHints())) make(kept, id, f, at, p.renderHints());
  if (!kept.opaque) return false;
  // Only the caller's clip is drawn, one rectangle at a time (a canvas repainting what moved).
  // Moving areas replace the clip while they are drawn, so they are cut to those rectangles first;
  // the rectangles do not overlap, so neither do the pieces.
  QRegion parts(kept.canvas());
  if (p.hasClipping()) parts &= p.clipRegion();
  std::vector<QRect> areas;
  if (kept.moves)
    for (const QRect& a : areas_within(p, id, f, kept.canvas()))
      for (const QRect& part : parts)
        if (const QRect piece = a & part; !piece.isEmpty()) areas.push_back(piece);
  for (const QRect& part : parts) copy(p, kept, kept.still, part);
  if (!areas.empty()) mend(p, kept, id, f, areas);
  return true;
}

std::vector<QRect> moving_areas(const QString& id, const Frame& f) {
  if (f.W < 1 || f.H < 1) return {};
  return on_scratch([&](QPainter& p) { return areas_within(p, id, f, QRect(0, 0, int(std::ceil(f.W)), int(std::ceil(f.H)))); });
}

bool look_moves(const QString& id, const Frame& f) {
  std::vector<QRectF> boxes;
  return on_scratch([&](QPainter& p) { return moving_boxes(p, id, f, boxes); });
}

}  // namespace title
