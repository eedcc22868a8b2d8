// Writes the current level of an editor payload to a PNG at zoom 1, with the canvas's own drawing.
// The image is drawn and written in strips, so memory stays far below the image's own size.
#include "bench_level.h"

#include "common/settings.h"
#include "zevador_edit/canvas/canvas_state.h"
#include "zevador_edit/canvas/map_painter.h"
#include "zevador_edit/document/document.h"
#include "zevador_edit/shelf/texture_cache.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <png.h>

namespace {
constexpr int kStrip = 128;
constexpr int64_t kMaxPixels = int64_t(1) << 34;  // refuse an output no PNG reader would open

int usage() {
  std::fputs("usage: render_level PAYLOAD.json OUT.png [--level=N] [--grid=0] [--zoom=Z] [--frame]\n"
             "       (--frame: one 1280 x 720 canvas frame around the level's centre instead of the whole level)\n"
             "       render_level --bench-payload=N OUT.json   (an N x N benchmark level)\n",
             stderr);
  return 2;
}

bool read_payload(const QString& path, Json* out) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  *out = jr::parse_object(f.readAll().toStdString());
  return !out->empty();
}

// libpng writer at its fastest useful setting: deflate level 1 with the Sub filter.
class PngOut {
 public:
  explicit PngOut(const char* path) : file_(std::fopen(path, "wb")) {
    if (!file_) return;
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    info_ = png_ ? png_create_info_struct(png_) : nullptr;
  }
  ~PngOut() {
    if (png_) png_destroy_write_struct(&png_, &info_);
    if (file_) std::fclose(file_);
  }
  bool start(int w, int h) {
    if (!info_ || setjmp(png_jmpbuf(png_))) return false;
    png_init_io(png_, file_);
    png_set_compression_level(png_, 1);
    png_set_filter(png_, 0, PNG_FILTER_SUB);
    png_set_IHDR(png_, info_, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png_, info_);
    return true;
  }
  bool rows(const QImage& rgb, int count) {
    if (setjmp(png_jmpbuf(png_))) return false;
    for (int y = 0; y < count; ++y) png_write_row(png_, rgb.constScanLine(y));
    return true;
  }
  bool finish() {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_write_end(png_, info_);
    return std::fflush(file_) == 0;
  }

 private:
  std::FILE* file_ = nullptr;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

struct Options {
  int level = 0;
  bool grid = true;
  double zoom = 1;
  bool frame = false;
};

int render(const Json& payload, const char* out, const Options& o) {
  Document doc;
  doc.map_i = o.level;
  doc.setup(QStringLiteral("render"), payload);
  if (!doc._has_map()) return std::fputs("render_level: the game has no level\n", stderr), 1;
  TextureCache art(doc);
  CanvasState view;
  view.zoom = o.zoom;
  view.grid_on = o.grid;
  MapScene sc = build_scene(doc, view, QColor());  // nothing is selected offline: no accent drawn
  const QRectF b = o.frame ? QRectF(-640, -360, 1280, 720) : level_bounds(sc);
  const int w = int(std::ceil(b.width())), h = int(std::ceil(b.height()));
  if (w <= 0 || h <= 0 || int64_t(w) * h > kMaxPixels) return std::fputs("render_level: nothing to draw\n", stderr), 1;
  sc.cam = QPointF(-w / 2.0 - b.left(), -h / 2.0 - b.top());  // the bounds' corner at the image's corner
  PngOut png(out);
  if (!png.start(w, h)) return std::fputs("render_level: cannot write the image\n", stderr), 1;
  QImage strip(w, kStrip, QImage::Format_ARGB32_Premultiplied);
  for (int top = 0; top < h; top += kStrip) {
    {
      QPainter p(&strip);
      p.translate(0, -top);
      paint_map(p, sc, art, QSizeF(w, h), QRectF(0, top, w, kStrip));
    }
    if (!png.rows(strip.convertToFormat(QImage::Format_RGB888), std::min(kStrip, h - top)))
      return std::fputs("render_level: cannot write the image\n", stderr), 1;
  }
  if (!png.finish()) return std::fputs("render_level: cannot write the image\n", stderr), 1;
  std::printf("%s: %d x %d\n", out, w, h);
  return 0;
}

int write_bench_payload(int n, const QString& out) {
  QFile f(out);
  if (n <= 0 || !f.open(QIODevice::WriteOnly)) return usage();
  f.write(QByteArray::fromStdString(jr::dump(bench_level_payload(n))));
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  QStringList files;
  for (const QString& a : args)
    if (!a.startsWith(u"--")) files << a;
  const QString bench_n = switch_value(args, QStringLiteral("bench-payload"));
  if (!bench_n.isEmpty()) return files.size() == 1 ? write_bench_payload(bench_n.toInt(), files[0]) : usage();
  if (files.size() != 2) return usage();
  Json payload;
  if (!read_payload(files[0], &payload)) return std::fputs("render_level: cannot read the payload\n", stderr), 1;
  Options o;
  o.grid = switch_value(args, QStringLiteral("grid")) != u"0";
  o.level = switch_value(args, QStringLiteral("level")).toInt();
  o.frame = !switch_value(args, QStringLiteral("frame")).isEmpty();
  const QString zoom = switch_value(args, QStringLiteral("zoom"));
  if (!zoom.isEmpty()) o.zoom = clamp_zoom(zoom.toDouble());
  return render(payload, files[1].toLocal8Bit().constData(), o);
}
