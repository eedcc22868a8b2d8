// Writes the current level of an editor payload to a PNG at zoom 1, with the canvas's own drawing.
// The image is drawn and written in strips on several threads, so memory stays far below the image's own size.
#include "bench_level.h"
#include "level_art.h"
#include "offscreen_tool.h"
#include "png_strips.h"

#include "common/settings.h"
#include "zevador_edit/canvas/canvas_state.h"
#include "zevador_edit/canvas/map_painter.h"
#include "zevador_edit/document/document.h"
#include "zevador_edit/document/map_cells.h"
#include "zevador_edit/shelf/texture_cache.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <thread>

namespace {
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

// One worker's strips: the level's art shared read-only, scaled copies of its own.
class LevelStrips final : public StripPainter {
 public:
  LevelStrips(const MapScene& sc, const LevelArt& art, QSize canvas) : sc_(sc), art_(art), canvas_(canvas) {}
  bool draw(QImage& strip, int top) override {
    {
      QPainter p(&strip);
      p.translate(0, -top);
      paint_map(p, sc_, art_, canvas_, QRectF(0, top, canvas_.width(), strip.height()));
    }
    return !art_.scaled.failed();
  }

 private:
  const MapScene& sc_;
  FrozenArt art_;
  QSize canvas_;
};

int fail(const char* why) {
  std::fprintf(stderr, "render_level: %s\n", why);
  return 1;
}

struct Options {
  int level = 0;
  bool grid = true;
  double zoom = 1;
  bool frame = false;
};

int render(const Json& payload, const std::string& out, const Options& o) {
  Document doc;
  doc.map_i = o.level;
  doc.setup(QStringLiteral("render"), payload);
  if (!doc._has_map()) return fail("the game has no level");
  TextureCache art(doc);
  CanvasState view;
  view.zoom = o.zoom;
  view.grid_on = o.grid;
  MapScene sc = build_scene(doc, view, QColor());  // nothing is selected offline: no accent drawn
  const QRectF b = o.frame ? QRectF(-640, -360, 1280, 720) : level_bounds(sc);
  const int w = int(std::ceil(b.width())), h = int(std::ceil(b.height()));
  if (w <= 0 || h <= 0 || int64_t(w) * h > kMaxPixels) return fail("nothing to draw");
  sc.cam = QPointF(-w / 2.0 - b.left(), -h / 2.0 - b.top());  // the bounds' corner at the image's corner
  const LevelArt level_art(art, sc);
  PngStrips job;
  job.width = w;
  job.height = h;
  job.threads = int(std::min(6u, std::max(1u, std::thread::hardware_concurrency())));
  job.painter = [&] { return std::make_unique<LevelStrips>(sc, level_art, QSize(w, h)); };
  OutputFile file;
  if (!file.open(out)) return fail("cannot write the image");
  if (const std::string why = write_png_strips(job, file); !why.empty()) return fail(why.c_str());
  std::printf("%s: %d x %d\n", out.c_str(), w, h);
  return 0;
}

int write_bench_payload(int n, const QString& out) {
  if (n <= 0) return usage();
  // The benchmark palette's 128 x 64 tiles and 160-unit objects: a level whose image could not be
  // drawn is refused before its cells are made.
  if (int64_t(n) * n > kMaxMapCells || int64_t(n) * 128 * (int64_t(n) * 64 + 160) > kMaxPixels)
    return fail("that level is too large to draw");
  OutputFile f;
  const std::string text = jr::dump(bench_level_payload(n));
  if (!f.open(QFile::encodeName(out).toStdString()) || !f.write(text) || !f.commit()) return fail("cannot write the payload");
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  use_offscreen_platform();
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  QStringList files;
  for (const QString& a : args)
    if (!a.startsWith(u"--")) files << a;
  const QString bench_n = switch_value(args, QStringLiteral("bench-payload"));
  if (!bench_n.isEmpty()) return files.size() == 1 ? write_bench_payload(bench_n.toInt(), files[0]) : usage();
  if (files.size() != 2) return usage();
  Json payload;
  if (!read_payload(files[0], &payload)) return fail("cannot read the payload");
  Options o;
  o.grid = switch_value(args, QStringLiteral("grid")) != u"0";
  o.level = switch_value(args, QStringLiteral("level")).toInt();
  o.frame = !switch_value(args, QStringLiteral("frame")).isEmpty();
  const QString zoom = switch_value(args, QStringLiteral("zoom"));
  if (!zoom.isEmpty()) o.zoom = clamp_zoom(zoom.toDouble());
  return render(payload, QFile::encodeName(files[1]).toStdString(), o);
}
