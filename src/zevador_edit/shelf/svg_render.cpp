/*
 * Turns an SVG text into an image while limiting the time spent on it. render_svg_within parses
 * and sizes the picture, then QSvgRenderer paints on a BudgetDevice, whose engine replays state
 * and shapes onto the real QImage through a second QPainter. Before passing a shape on, the engine
 * asks the WorkClock and the cancel flag; once either says stop, shapes are dropped and the
 * unfinished image is discarded. Make and read the clock on one thread, since it normally counts
 * that thread's own time.
 */
#include "zevador_edit/shelf/svg_render.h"

#include "zevador_edit/shelf/texture_decode.h"

#include <QElapsedTimer>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <ctime>

namespace {
// Time spent drawing, counted on this thread's own clock where there is one: on a busy machine (and
// the art threads yield to everything else) wall time would refuse art for the machine's load.
class WorkClock {
 public:
  // Widened before multiplying: 3000 ms is 3000000000 ns, more than a 32-bit int holds.
  explicit WorkClock(int ms) : limit_ns_(qint64(ms) * 1000000), start_ns_(now_ns()) {}
  bool spent() const { return now_ns() - start_ns_ > limit_ns_; }

 private:
  static qint64 now_ns() {
#ifdef CLOCK_THREAD_CPUTIME_ID
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) == 0) return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
#endif
    // Started once and shared by later calls; its origin does not matter, as spent() only uses the
    // difference of two readings.
    static QElapsedTimer wall = [] {
      QElapsedTimer w;
      w.start();
      return w;
    }();
    return wall.nsecsElapsed();
  }
  qint64 limit_ns_, start_ns_;
};

// Passes every drawing call on to a painter of the target image until the time is spent, then
// drops the rest: the renderer walks its elements on, but each costs next to nothing.
class BudgetEngine final : public QPaintEngine {
 public:
  // Claiming AllFeatures keeps QPainter from emulating what it would otherwise think this engine
  // lacks; inner_ does that work.
  BudgetEngine(QImage& target, const WorkClock& clock, const std::atomic<bool>* cancel)
      : QPaintEngine(AllFeatures), target_(target), clock_(clock), cancel_(cancel) {}

  bool over() const { return over_; }

  bool begin(QPaintDevice*) override { return inner_.begin(&target_); }
  bool end() override { return inner_.end(); }
  Type type() const override { return User; }

  void updateState(const QPaintEngineState& s) override {
    const DirtyFlags f = s.state();
    if (f & DirtyPen) inner_.setPen(s.pen());
    if (f & DirtyBrush) inner_.setBrush(s.brush());
    if (f & DirtyBrushOrigin) inner_.setBrushOrigin(s.brushOrigin());
    if (f & DirtyBackground) inner_.setBackground(s.backgroundBrush());
    if (f & DirtyBackgroundMode) inner_.setBackgroundMode(s.backgroundMode());
    if (f & DirtyFont) inner_.setFont(s.font());
    // Set before the clips below, because QPainter reads a clip path in the transform then in
    // force.
    if (f & DirtyTransform) inner_.setTransform(s.transform());
    if (f & DirtyClipPath) inner_.setClipPath(s.clipPath(), s.clipOperation());
    if (f & DirtyClipRegion) inner_.setClipRegion(s.clipRegion(), s.clipOperation());
    if (f & DirtyClipEnabled) inner_.setClipping(s.isClipEnabled());
    if (f & DirtyHints) {
      // setRenderHints(…, true) only adds hints, so the old ones are cleared first or a hint
      // switched off would linger.
      inner_.setRenderHints(inner_.renderHints(), false);
      inner_.setRenderHints(s.renderHints(), true);
    }
    if (f & DirtyCompositionMode) inner_.setCompositionMode(s.compositionMode());
    if (f & DirtyOpacity) inner_.setOpacity(s.opacity());
  }

  void drawPath(const QPainterPath& path) override {
    if (go()) inner_.drawPath(path);
  }
  void drawPolygon(const QPointF* points, int n, PolygonDrawMode mode) override {
    if (!go()) return;
    // A polyline is open and unfilled, so it must not go through drawPolygon, which closes and
    // fills.
    if (mode == PolylineMode) inner_.drawPolyline(points, n);
    else inner_.drawPolygon(points, n, mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
  }
  void drawRects(const QRectF* rects, int n) override {
    if (go()) inner_.drawRects(rects, n);
  }
  void drawLines(const QLineF* lines, int n) override {
    if (go()) inner_.drawLines(lines, n);
  }
  void drawEllipse(const QRectF& r) override {
    if (go()) inner_.drawEllipse(r);
  }
  void drawPoints(const QPointF* points, int n) override {
    if (go()) inner_.drawPoints(points, n);
  }
  void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
    if (go()) inner_.drawPixmap(r, pm, sr);
  }
  void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF& at) override {
    if (go()) inner_.drawTiledPixmap(r, pm, at);
  }
  void drawImage(const QRectF& r, const QImage& img, const QRectF& sr, Qt::ImageConversionFlags flags) override {
    if (go()) inner_.drawImage(r, img, sr, flags);
  }
  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    if (go()) inner_.drawTextItem(at, item);
  }

 private:
  // Asked before a shape, so one already begun runs to its end. over_ latches: after the first
  // refusal neither flag nor clock is read again, and no later shape can land on a picture with
  // gaps. Relaxed order is enough because the flag guards no other data.
  bool go() {
    if (!over_ && ((cancel_ && cancel_->load(std::memory_order_relaxed)) || clock_.spent())) over_ = true;
    return !over_;
  }

  QImage& target_;
  QPainter inner_;
  const WorkClock& clock_;
  const std::atomic<bool>* cancel_;
  bool over_ = false;
};

// A paint device the size of the target whose engine keeps the budget.
class BudgetDevice final : public QPaintDevice {
 public:
  BudgetDevice(QImage& target, const WorkClock& clock, const std::atomic<bool>* cancel)
      : target_(target), engine_(target, clock, cancel) {}
  ~BudgetDevice() override = default;
  QPaintEngine* paintEngine() const override { return &engine_; }
  bool over() const { return engine_.over(); }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return target_.width();
      case PdmHeight: return target_.height();
      case PdmWidthMM: return target_.widthMM();
      case PdmHeightMM: return target_.heightMM();
      case PdmNumColors: return target_.colorCount();
      case PdmDepth: return target_.depth();
      case PdmDpiX: return target_.logicalDpiX();
      case PdmDpiY: return target_.logicalDpiY();
      case PdmPhysicalDpiX: return target_.physicalDpiX();
      case PdmPhysicalDpiY: return target_.physicalDpiY();
      // Both ratio metrics say 1, so one painter unit is one pixel of the target.
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
      default: return QPaintDevice::metric(m);
    }
  }

 private:
  QImage& target_;
  // Mutable because paintEngine() is const yet must hand out an engine that painting changes.
  mutable BudgetEngine engine_;
};
}  // namespace

SvgPicture render_svg_within(const QByteArray& svg, QSize box, int ms, const std::atomic<bool>* cancel) {
  // Started before the renderer parses the text, so parsing uses up part of ms.
  const WorkClock clock(ms);
  QSvgRenderer renderer(svg);
  const QSize natural = renderer.defaultSize();
  if (!renderer.isValid() || natural.isEmpty() || natural.width() > MAX_IMAGE_SIDE || natural.height() > MAX_IMAGE_SIDE)
    return {};
  // With a natural size of 1000x500 and a 256x256 box the scale is 0.512, giving 512x256.
  const QSize size = drawn_size(natural, box);
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  if (img.isNull()) return {};
  // A new QImage holds uninitialised pixels, which would show wherever the SVG draws nothing.
  img.fill(Qt::transparent);
  bool over = false;
  {
    BudgetDevice device(img, clock, cancel);
    QPainter p(&device);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    // Also ends inner_, so no painter is still active on img when it is copied into the result.
    p.end();
    over = device.over();
  }
  // A cancelled drawing comes back this way too, since go() sets the same flag for both causes.
  if (over) return {QImage(), true};
  return {img, false};
}
