/*
 * Paints the creator's canvas from m.avatar on each call: a banded background, then a 520 by 620
 * card centred on the canvas with the name, role, figure and a footer line. Positions inside the
 * card are offsets from its top left corner, so the contents move with it.
 */
#include "zevador_edit/create/create_preview.h"

#include "zevador_edit/create/character_svg.h"
#include "zevador_edit/shelf/texture_cache.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/workspace/kit.h"

#include <QPainter>

#include <cmath>

namespace create {
namespace {
const QColor kBandEnd = ec::rgba(0.18, 0.11, 0.32, 1);

// Linear mix per channel: t = 0 gives a and t = 1 gives b. The result is opaque whatever the alpha
// of either.
QColor blend(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t), 1.f);
}

void bands(QPainter& p, double W, double H) {
  // Rounded up and one pixel taller, so neighbouring bands overlap and leave no seam: at H = 800
  // they start 50 apart but are 51 high.
  const double band_h = std::ceil(H / 16) + 1;
  // Dividing by 15 rather than 16 makes the last band exactly kBandEnd.
  for (int i = 0; i < 16; ++i) p.fillRect(QRectF(0, H * i / 16, W, band_h), blend(ec::BG, kBandEnd, i / 15.0));
}

// One line centred in the card's span from 24 to 496, its baseline at card top + baseline.
void line(QPainter& p, const QRectF& card, double baseline, const QString& text, int size, const QColor& ink) {
  QFont f;
  f.setPixelSize(size);
  const QFontMetricsF fm(f);
  const double span = 472;
  // Shortened before centring, so that the width measured below is that of the text really drawn.
  const QString shown = fm.elidedText(text, Qt::ElideRight, span);
  p.setFont(f);
  p.setPen(ink);
  p.drawText(QPointF(card.x() + 24 + (span - fm.horizontalAdvance(shown)) / 2, card.y() + baseline), shown);
}
}  // namespace

void _draw_character_preview(EditorModel& m, QPainter& p, QSizeF canvas) {
  const double W = canvas.width(), H = canvas.height();
  bands(p, W, H);
  const QRectF card(W / 2 - 260, H / 2 - 310, 520, 620);
  kit::_paint_panel(p, card, ec::CARD, ec::GREEN);
  p.save();
  const Avatar& a = m.avatar;
  line(p, card, 58, preview_name(a), 30, ec::CREAM);
  line(p, card, 88, preview_role(a), 13, ec::GREEN);
  // Decoded once per combination: the cache keeps it under its own key.
  const QString ref = _avatar_sprite(a);
  const QImage& figure = m.textures->_texture(QStringLiteral("preview:") + ref, character_svg(parts_of(a)));
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // 300 by 374 is close to the figure's own 128 by 160 (0.802 against 0.8), so the stretch is not
  // noticeable.
  p.drawImage(QRectF(card.x() + 110, card.y() + 112, 300, 374), figure);
  line(p, card, 548, QStringLiteral("Ready-made art, yours to use and change"), 14, ec::SOFT);
  p.restore();
}
}  // namespace create
