/*
 * Paints the shelf's picture swatches and styles its chips. A swatch keeps the picture as it came
 * beside the copy it paints, and derives that copy anew through brightened whenever the picture or
 * the active state changes. Chips are plain push buttons whose state shows through a style sheet,
 * which _style_chip builds both when a chip is made and when its state changes.
 */
#include "zevador_edit/shelf/shelf_widgets.h"

#include "widgets/builders.h"
#include "zevador_edit/shelf/shelf_card.h"
#include "zevador_edit/workspace/colours.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

ShelfSwatch::ShelfSwatch(const QImage& picture, const QString& tooltip, QSize cell, bool active)
    : picture_(picture), shown_(active ? brightened(picture, 1.2) : picture), active_(active) {
  setFixedSize(cell);
  setToolTip(tooltip);
}

void ShelfSwatch::set_picture(const QImage& picture) {
  picture_ = picture;
  shown_ = active_ ? brightened(picture, 1.2) : picture;
  update();
}

void ShelfSwatch::set_active(bool active) {
  if (active_ == active) return;
  active_ = active;
  // Starts again from the unbrightened picture; brightening shown_ instead would add up with each
  // change and could not be undone.
  set_picture(picture_);
}

void ShelfSwatch::paintEvent(QPaintEvent*) {
  if (shown_.isNull()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The largest size of the picture's proportions that fits the cell: a 64x32 picture in a 40x40
  // cell becomes 40x20 and is drawn 10 down from the top.
  const QSize fit = shown_.size().scaled(size(), Qt::KeepAspectRatio);
  p.drawImage(QRect(QPoint((width() - fit.width()) / 2, (height() - fit.height()) / 2), fit), shown_);
}

QImage brightened(const QImage& img, double factor) {
  if (img.isNull()) return img;
  // This format has 32 bits a pixel, so a scan line can be read as QRgb below. The work is done on
  // out, and the caller's image stays as it was.
  QImage out = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const QRgb c = line[x];
      const int a = qAlpha(c);
      // A premultiplied channel may not exceed its alpha, hence the cap. At factor 1.2 and alpha
      // 128, a channel of 100 becomes 120, while 110 would give 132 and is held at 128.
      auto up = [&](int v) { return std::min(a, int(v * factor + 0.5)); };
      line[x] = qRgba(up(qRed(c)), up(qGreen(c)), up(qBlue(c)), a);
    }
  }
  return out;
}

namespace shelf {
ShelfSwatch* _swatch(const QImage& picture, const QString& tooltip, QSize cell, bool active) {
  return new ShelfSwatch(picture, tooltip, cell, active);
}

QPushButton* _chip_btn(const QString& label, bool active, bool accent) {
  auto* b = new QPushButton(label);
  QFont f = ui::_sans(700);
  f.setPixelSize(10);
  b->setFont(f);
  b->setFixedHeight(28);
  b->setCursor(Qt::PointingHandCursor);
  b->setFocusPolicy(Qt::NoFocus);
  _style_chip(b, active, accent);
  return b;
}

void _style_chip(QPushButton* chip, bool active, bool accent) {
  QColor hover_border = ec::GREEN;
  hover_border.setAlphaF(0.5f);
  // Active outranks accent, so an active accent chip has the same dark ink as any other active
  // chip.
  const QColor ink = active ? ec::DARK_INK : accent ? ec::GREEN : ec::SOFT;
  const QString fill = active ? css(ec::GREEN) : QStringLiteral("transparent");
  // The active chip keeps a border, in its own fill, so that no chip changes width with the choice.
  const QString border = QStringLiteral("1px solid ") + (active ? fill : css(ec::LINE));
  const QString hover = QStringLiteral("1px solid ") + (active ? fill : css(hover_border));
  // The radius of 14px is half the fixed height of 28 set in _chip_btn, which makes the ends full
  // half circles; the two must change together.
  const QString sheet = QStringLiteral("QPushButton { background: %1; color: %2; border: %3; border-radius: 14px;"
                                       " padding-left: 13px; padding-right: 13px; font-size: 10px; outline: none; }"
                                       "QPushButton:hover { border: %4; color: %2; }"
                                       "QPushButton:pressed { background: %1; color: %2; }")
                            .arg(fill, css(ink), border, hover);
  // A style sheet set again is parsed and polished again, and the chip repainted.
  if (chip->styleSheet() != sheet) chip->setStyleSheet(sheet);
}
}  // namespace shelf
