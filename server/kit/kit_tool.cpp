// A look at the house kit: a contact sheet of every ground and object, and editor payloads of
// the ready-made levels for render_level.
#include "server/house_kit.h"
#include "server/kit/kit.h"
#include "server/kit/levels.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {
int usage() {
  std::fputs("usage: house-kit sheet OUT.png [--top]      every ground (tiled 3 by 3) and object\n"
             "       house-kit payload OUT.json [--top]    an editor payload whose levels are the ready-made ones\n"
             "       house-kit sizes                       bytes the kit adds to an editor payload, per view\n",
             stderr);
  // Exit status 2 marks a wrong command line, apart from the 1 that sheet and payload return when
  // their file can't be written.
  return 2;
}

// Rasterises at the size the SVG itself declares; the callers scale the result into their own
// rectangles, so this size sets only the sharpness.
QImage picture(const std::string& svg) {
  QSvgRenderer r(QByteArray::fromStdString(svg));
  QImage img(r.defaultSize(), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  r.render(&p);
  return img;
}

// One ground tiled 3 by 3 as the canvas lays cells, its top-left cell's anchor at origin.
void tiles(QPainter& p, const QImage& g, bool iso, QPointF origin) {
  // Rows run back to front: in isometric view a picture is 76 high on a cell 64 high, so later
  // tiles cover the lower rim of those behind them.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      // One step in x moves 64 right and 32 down, one in y 64 left and 32 down, so cell (2, 1)
      // lands at (64, 96); from above, cells sit 128 by 64 apart.
      const QPointF a = iso ? QPointF((x - y) * 64.0, (x + y) * 32.0) : QPointF(x * 128.0, y * 64.0);
      // The isometric anchor is the top corner of the diamond, half way along the 128 wide
      // picture, hence the 64 to the left.
      const QPointF tl = origin + a - QPointF(iso ? 64 : 0, 0);
      p.drawImage(QRectF(tl, QSizeF(128, iso ? 76 : 64)), g);
    }
}

int sheet(const QString& out, View view) {
  const Json pal = kit_palette(view);
  const bool iso = view == View::Iso;
  const int cols = 8, cw = 140, gh = iso ? 230 : 230, oh = 200;
  const int grounds = int(jr::object(pal, "ground").size()), objects = int(jr::object(pal, "objects").size());
  // Both counts round up, so a part-filled last row still gets its height: 9 objects in rows of 8
  // give (9 + 7) / 8 = 2.
  const int grows = (grounds + 3) / 4, orows = (objects + cols - 1) / cols;
  QImage img(cols * cw, grows * gh + orows * oh + 20, QImage::Format_RGB32);
  img.fill(QColor(18, 20, 33));
  QPainter p(&img);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setPen(QColor(230, 226, 214));
  int i = 0;
  for (const auto& [id, g] : jr::object(pal, "ground").items()) {
    const QPointF cell((i % 4) * 2 * cw, (i / 4) * gh);
    tiles(p, picture(jr::str(g, "svg")), iso, cell + QPointF(iso ? 140 : 20, 10));
    // The default of true makes a ground without a walk entry count as walkable.
    p.drawText(QRectF(cell.x(), cell.y() + gh - 26, 2 * cw, 20), Qt::AlignCenter,
               QString::fromStdString(id + (jr::truth(g, "walk", true) ? "" : "  (no walk)")));
    ++i;
  }
  const Json& grass = jr::object(jr::object(pal, "ground"), "grass");
  const QImage grass_img = picture(jr::str(grass, "svg"));
  i = 0;
  for (const auto& [id, o] : jr::object(pal, "objects").items()) {
    const QPointF cell((i % cols) * cw + 6, grows * gh + (i / cols) * oh);
    // Object pictures are 160 high and stand on the bottom of their slot, so the grass beneath
    // starts at 84 in isometric view and at 96 from above.
    p.drawImage(QRectF(cell + QPointF(0, 160 - (iso ? 76 : 64)), QSizeF(128, iso ? 76 : 64)), grass_img);
    p.drawImage(QRectF(cell, QSizeF(128, 160)), picture(jr::str(o, "svg")));
    p.drawText(QRectF(cell.x() - 6, cell.y() + 164, cw, 18), Qt::AlignCenter,
               QString::fromStdString(id + (jr::truth(o, "block") ? "" : " ·")));
    ++i;
  }
  p.end();
  return img.save(out) ? 0 : 1;
}
int payload(const QString& out, View view) {
  Json maps = Json::array();
  for (const LevelPlan& p : level_plans()) maps.push_back(jr::object(level_preset(p), "map"));
  const char* tpl = view == View::Iso ? "iso" : "top";
  const Json doc = {{"name", "House kit"}, {"template", tpl}, {"def", {{"template", tpl}, {"maps", maps}}},
                    {"palette", kit_palette(view)}};
  QFile f(out);
  const std::string text = jr::dump(doc);
  // A short write counts as a failure, as does a file that won't open, in which case write is not
  // reached.
  return f.open(QIODevice::WriteOnly) && f.write(text.data(), qint64(text.size())) == qint64(text.size()) ? 0 : 1;
}
// What the kit adds to every editor payload, per view, and how long drawing it took.
int sizes() {
  QElapsedTimer t;
  t.start();
  // The timer covers this call alone, so it has to be the first use of the kit in the run.
  const Json& kit = house_kit();
  const double ms = t.nsecsElapsed() / 1e6;
  const size_t presets = jr::dump(jr::list(kit, "levelPresets")).size(),
               starts = jr::dump(jr::list(kit, "startScreenPresets")).size();
  for (const char* tpl : {"iso", "top"}) {
    const Json& pal = house_palette(tpl);
    const size_t palette = house_palette_text(tpl).size();
    std::printf("%s: palette %zu bytes (%zu grounds, %zu objects), level presets %zu, start presets %zu, "
                "in all %zu bytes\n",
                tpl, palette, jr::object(pal, "ground").size(), jr::object(pal, "objects").size(), presets, starts,
                palette + presets + starts);
  }
  std::printf("drawn and assembled in %.1f ms\n", ms);
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  // Must come before the application object, which reads it to choose its platform; a value
  // already set by the caller is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  // The flag is found anywhere, but command and path are read by position, so it belongs after the
  // path.
  const View view = args.contains("--top") ? View::Top : View::Iso;
  if (args.size() >= 2 && args[0] == "sheet") return sheet(args[1], view);
  if (args.size() >= 2 && args[0] == "payload") return payload(args[1], view);
  if (args.size() == 1 && args[0] == "sizes") return sizes();
  return usage();
}
