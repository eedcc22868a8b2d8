// Draws the launcher's logo, assets/qwg_logo.png: a lantern-green badge with "QWG" and a play mark.
// Run: build/make_logo assets/qwg_logo.png (the PNG is committed; rerun only to change the art).
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_logo out.png\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QImage img(416, 104, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 104, 104);
  g.setColorAt(0, QColor(0, 255, 133));
  g.setColorAt(1, QColor(69, 227, 255));
  p.setBrush(g);
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(4, 4, 96, 96), 24, 24);
  QPainterPath play;
  play.moveTo(40, 30);
  play.lineTo(76, 52);
  play.lineTo(40, 74);
  play.closeSubpath();
  p.setBrush(QColor(11, 7, 22));
  p.drawPath(play);
  QFont f;
  f.setPixelSize(64);
  f.setWeight(QFont::Black);
  p.setFont(f);
  p.setPen(QColor(239, 234, 255));
  p.drawText(QRectF(120, 0, 296, 104), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("QWG"));
  p.end();
  return img.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
