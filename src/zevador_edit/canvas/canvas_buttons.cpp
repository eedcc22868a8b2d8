/*
 * Makes fixed-size glyph buttons and gives them their style sheets. Both builders start from
 * glyph_button and add their own colours. A rail button also carries its danger and active states
 * as dynamic properties on the widget, and _show_tool_active reads them back when it restyles, so
 * callers need to pass only the new active state.
 */
#include "zevador_edit/canvas/canvas_buttons.h"

#include "common/colour.h"
#include "widgets/builders.h"
#include "widgets/colours.h"
#include "zevador_edit/workspace/colours.h"

#include <QPushButton>

using colour::with_alpha;

namespace canvas {
namespace {
constexpr const char* kActive = "railActive";
constexpr const char* kDanger = "railDanger";

// A square button showing one glyph; no focus frame, since the canvas keeps the keys.
QPushButton* glyph_button(const QString& glyph, const QString& tooltip, int side, int px, int weight) {
  auto* b = new QPushButton(glyph);
  QFont f = ui::_sans(weight);
  f.setPixelSize(px);
  b->setFont(f);
  b->setFixedSize(side, side);
  b->setToolTip(tooltip);
  b->setCursor(Qt::PointingHandCursor);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}
}  // namespace

QPushButton* _tool_btn(const QString& glyph, const QString& tooltip, bool active, bool danger) {
  QPushButton* b = glyph_button(glyph, tooltip, 38, 15, 600);
  // Must come before the first styling, which reads it to choose the hover colours. Set
  // afterwards, it would not show until the active state next flips.
  b->setProperty(kDanger, danger);
  _show_tool_active(b, active);
  return b;
}

void _show_tool_active(QPushButton* b, bool active) {
  const QVariant was = b->property(kActive);
  // A new button has no such property yet, so was is invalid and the first call styles it even
  // when active is false. Later calls with an unchanged state stop here and spare Qt parsing the
  // style sheet again.
  if (was.isValid() && was.toBool() == active) return;
  b->setProperty(kActive, active);
  const bool danger = b->property(kDanger).toBool();
  const QColor ink = active ? ec::GREEN : ec::SOFT;
  const QColor fill = active ? with_alpha(ec::GREEN, 0.1) : QColor(Qt::transparent);
  const QColor border = active ? with_alpha(ec::GREEN, 0.5) : with_alpha(ec::LINE, 0.14);
  const QColor hover_ink = danger ? ec::RED : ec::GREEN;
  const QColor hover_border = danger ? with_alpha(ec::RED, 0.6) : with_alpha(ec::GREEN, 0.5);
  b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: 8px;"
                                  " font-size: 15px; padding: 0; outline: none; }"
                                  "QPushButton:hover { color: %4; border-color: %5; }")
                       .arg(css(fill), css(ink), css(border), css(hover_ink), css(hover_border)));
}

QPushButton* _mini_btn(const QString& glyph, const QString& tooltip, const QColor& ink) {
  QPushButton* b = glyph_button(glyph, tooltip, 28, 13, 700);
  // The hover fill is the ink itself at 0.14 opacity, so one colour argument settles both looks.
  b->setStyleSheet(QStringLiteral("QPushButton { background: transparent; color: %1; border: none; border-radius: 6px;"
                                  " font-size: 13px; padding: 0; outline: none; }"
                                  "QPushButton:hover { background: %2; }")
                       .arg(css(ink), css(with_alpha(ink, 0.14))));
  return b;
}
}  // namespace canvas
