#pragma once
// A paint device that keeps what a look asks QPainter to draw (texts with their baselines and sizes,
// shapes with their colours and points), so tests can read positions that pixels cannot show exactly.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

#include "zevador_edit/title/look.h"

#include <climits>
#include <memory>
#include <vector>

namespace title_test {

struct Drawn {
  enum Kind { Text, Fill, Stroke } kind;
  QString text;                // Text: the run drawn
  QPointF at;                  // Text: start of the baseline
  int px = 0;                  // Text: font pixel size
  QColor colour;               // pen colour for Text and Stroke, brush colour for Fill
  QRectF bounds;               // Fill and Stroke: bounding rectangle
  std::vector<QPointF> points; // polygons: their points in order
};

class LogEngine final : public QPaintEngine {
 public:
  LogEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  std::vector<Drawn> items;

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  void updateState(const QPaintEngineState& s) override {
    if (s.state() & DirtyPen) pen_ = s.pen();
    if (s.state() & DirtyBrush) brush_ = s.brush();
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawTextItem(const QPointF& p, const QTextItem& ti) override {
    items.push_back({Drawn::Text, ti.text(), p, ti.font().pixelSize(), pen_.color(), {}, {}});
  }
  void drawRects(const QRectF* r, int n) override {
    for (int i = 0; i < n; ++i) shape(r[i], {r[i].topLeft(), r[i].topRight(), r[i].bottomRight(), r[i].bottomLeft()});
  }
  void drawEllipse(const QRectF& r) override { shape(r, {}); }
  void drawPath(const QPainterPath& path) override { shape(path.boundingRect(), {}); }
  void drawLines(const QLineF* l, int n) override {
    for (int i = 0; i < n; ++i) shape(QRectF(l[i].p1(), l[i].p2()).normalized(), {l[i].p1(), l[i].p2()});
  }
  void drawPolygon(const QPointF* pts, int n, PolygonDrawMode mode) override {
    std::vector<QPointF> v(pts, pts + n);
    QPolygonF poly(QList<QPointF>(pts, pts + n));
    if (mode == PolylineMode) {
      items.push_back({Drawn::Stroke, {}, {}, 0, pen_.color(), poly.boundingRect(), v});
    } else {
      items.push_back({Drawn::Fill, {}, {}, 0, brush_.color(), poly.boundingRect(), v});
    }
  }

 private:
  void shape(const QRectF& r, std::vector<QPointF> pts) {
    if (brush_.style() != Qt::NoBrush) items.push_back({Drawn::Fill, {}, {}, 0, brush_.color(), r, pts});
    if (pen_.style() != Qt::NoPen) items.push_back({Drawn::Stroke, {}, {}, 0, pen_.color(), r, pts});
  }
  QPen pen_;
  QBrush brush_;
};

class PaintLog final : public QPaintDevice {
 public:
  PaintLog(int w, int h) : w_(w), h_(h) {}
  ~PaintLog() override = default;
  QPaintEngine* paintEngine() const override { return &engine_; }
  const std::vector<Drawn>& items() const { return engine_.items; }

  /// Every text run whose text is exactly s.
  std::vector<Drawn> texts(const QString& s) const {
    std::vector<Drawn> out;
    for (const Drawn& d : items())
      if (d.kind == Drawn::Text && d.text == s) out.push_back(d);
    return out;
  }
  /// Whether any text run contains s.
  bool shows(const QString& s) const {
    for (const Drawn& d : items())
      if (d.kind == Drawn::Text && d.text.contains(s)) return true;
    return false;
  }
  /// Every filled shape in colour c.
  std::vector<Drawn> fills(const QColor& c) const {
    std::vector<Drawn> out;
    for (const Drawn& d : items())
      if (d.kind == Drawn::Fill && d.colour.rgba() == c.rgba()) out.push_back(d);
    return out;
  }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return w_;
      case PdmHeight: return h_;
      case PdmWidthMM: return w_ * 254 / 960;
      case PdmHeightMM: return h_ * 254 / 960;
      case PdmNumColors: return INT_MAX;
      case PdmDepth: return 32;
      case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
      default: return 0;
    }
  }

 private:
  int w_, h_;
  mutable LogEngine engine_;
};

/// What the look id draws, with its footer, at W x H and time t.
inline std::unique_ptr<PaintLog> logged(const QString& id, int W, int H, double t, const QColor& accent,
                                        const title::Texts& tx = {}) {
  auto log = std::make_unique<PaintLog>(W, H);
  QPainter p(log.get());
  title::draw_preview(p, id, title::make_frame(id, W, H, t, accent, tx));
  return log;
}

}  // namespace title_test
