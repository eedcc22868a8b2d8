// title_frames <width>x<height> <first-second> <step> <count> [--look=ID] [--afresh]
// Draws a run of frames of every look (or one) in one process, as the editor's preview does from
// frame to frame, and prints a digest of each frame's pixels: two builds that print the same lines
// draw the same pictures. --afresh draws every shape of every frame, keeping nothing.
#include "offscreen_tool.h"
#include "title_sample.h"
#include "zevador_edit/document/presets.h"
#include "zevador_edit/title/start_settings.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {
int fail(const char* why) {
  std::fprintf(stderr, "title_frames: %s\n", why);
  return 2;
}

QByteArray digest(const QImage& img) {
  return QCryptographicHash::hash(QByteArrayView(img.constBits(), img.sizeInBytes()), QCryptographicHash::Md5).toHex();
}

void run(const QString& look, QSize size, double t0, double step, int count, bool afresh) {
  const Json def = title_sample_def(look);
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  for (int k = 0; k < count; ++k) {
    const double t = t0 + k * step;
    img.fill(QColor::fromRgbF(0.031f, 0.024f, 0.059f));  // the editor's background
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const title::Frame f = title_sample_frame(look, size.width(), size.height(), t, def);
    afresh ? title::draw_preview_afresh(p, look, f) : title::draw_preview(p, look, f);
    p.end();
    std::printf("%s %.17g %s\n", qPrintable(look), t, digest(img).constData());
  }
}
}  // namespace

int main(int argc, char** argv) {
  use_offscreen_platform();
  QGuiApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() < 5) return fail("usage: title_frames <width>x<height> <first-second> <step> <count> [--look=ID] [--afresh]");
  const QSize size = canvas_size_arg(a[1]);
  bool ok0 = false, ok1 = false, ok2 = false;
  const double t0 = a[2].toDouble(&ok0), step = a[3].toDouble(&ok1);
  const int count = a[4].toInt(&ok2);
  if (size.isEmpty()) return fail("bad size: want WIDTHxHEIGHT, each 1 to 16384");
  if (!ok0 || !ok1 || !ok2 || count < 0 || count > 100000) return fail("bad times: want first second, step and a count");
  QString only;
  bool afresh = false;
  for (int i = 5; i < a.size(); ++i) {
    if (a[i].startsWith(u"--look=")) only = title::_start_kind(Json{{"template", a[i].mid(7).toStdString()}});
    else if (a[i] == u"--afresh") afresh = true;
    else return fail("unknown option");
  }
  for (const Json& p : builtin_start_presets()) {
    const QString look = title::preset_id(p);
    if (only.isEmpty() || only == look) run(look, size, t0, step, count, afresh);
  }
  return 0;
}
