// render_title <look-id> <width>x<height> <seconds> out.png [--title=T] [--eyebrow=E] [--subtitle=S]
//              [--start=L] [--accent=#rrggbb]
// Draws one frame of a title-screen look, as the editor's preview does, into a PNG.
#include "offscreen_tool.h"
#include "output_file.h"
#include "title_sample.h"
#include "zevador_edit/title/look.h"
#include "zevador_edit/title/start_settings.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>

#include <cmath>
#include <cstdio>

namespace {
int fail(const QString& msg) {
  std::fprintf(stderr, "render_title: %s\n", qPrintable(msg));
  return 2;
}

// Takes one "--name=value" option into the definition; false for an unknown option.
bool apply_option(Json& def, const QString& arg) {
  static const std::pair<QString, const char*> opts[] = {{QStringLiteral("--eyebrow="), "eyebrow"},
                                                         {QStringLiteral("--subtitle="), "subtitle"},
                                                         {QStringLiteral("--start="), "startLabel"},
                                                         {QStringLiteral("--accent="), "accent"}};
  if (arg.startsWith(u"--title=")) {
    def["title"] = arg.mid(8).toStdString();
    return true;
  }
  for (const auto& [flag, key] : opts)
    if (arg.startsWith(flag)) {
      def["titleScreen"][key] = arg.mid(flag.size()).toStdString();
      return true;
    }
  return false;
}
}  // namespace

int main(int argc, char** argv) {
  use_offscreen_platform();
  QGuiApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() < 5) return fail("usage: render_title <look-id> <width>x<height> <seconds> out.png [--title=...]");
  const QString look = title::_start_kind(Json{{"template", a[1].toStdString()}});
  if (!title::is_look(look)) return fail(QStringLiteral("unknown look id \"%1\"").arg(a[1]));
  const QSize size = canvas_size_arg(a[2]);
  if (size.isEmpty()) return fail(QStringLiteral("bad size \"%1\": want WIDTHxHEIGHT, each 1 to 16384").arg(a[2]));
  const int W = size.width(), H = size.height();
  bool ok = false;
  const double t = a[3].toDouble(&ok);
  if (!ok || !std::isfinite(t)) return fail(QStringLiteral("bad time \"%1\": want seconds").arg(a[3]));
  Json def = title_sample_def(look);
  for (int i = 5; i < a.size(); ++i)
    if (!apply_option(def, a[i])) return fail(QStringLiteral("unknown option \"%1\"").arg(a[i]));

  QImage img(W, H, QImage::Format_ARGB32_Premultiplied);
  if (img.isNull()) return fail(QStringLiteral("cannot allocate a %1 x %2 image").arg(W).arg(H));
  img.fill(QColor::fromRgbF(0.031f, 0.024f, 0.059f));  // the editor's background
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    title::draw_preview(p, look, title_sample_frame(look, W, H, t, def));
  }
  QByteArray png;
  QBuffer buf(&png);
  buf.open(QIODevice::WriteOnly);
  OutputFile out;
  if (!QImageWriter(&buf, "PNG").write(img) || !out.open(QFile::encodeName(a[4]).toStdString()) || !out.write(png.constData(), size_t(png.size())) ||
      !out.commit())
    return fail(QStringLiteral("cannot write \"%1\"").arg(a[4]));
  return 0;
}
