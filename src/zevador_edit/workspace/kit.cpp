/*
 * Builds the editor's controls with their look fixed at creation, and paints matching boxes on a
 * canvas. Nothing here keeps state: a control that must look different, say active instead of
 * idle, is made again or restyled by its caller. _section and _colour_choices compose smaller
 * pieces and add them to the caller's column. The other builders take no parent, so the caller has
 * to place what they return in a layout or otherwise own it.
 */
#include "zevador_edit/workspace/kit.h"

#include "widgets/builders.h"
#include "widgets/colours.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/wrap_label.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kit {

QString _flat(const QColor& fill, const QColor& border, int radius, int border_w) {
  return QStringLiteral("background: %1; border: %2px solid %3; border-radius: %4px;")
      .arg(css(fill))
      .arg(border_w)
      .arg(css(border))
      .arg(radius);
}

QLabel* _lab(const QString& text, int size, const QColor& colour, bool bold) {
  auto* l = new WrapLabel(text);
  ui::style_label(l, bold ? ui::_sans(700) : ui::_sans(), size, colour, true);
  return l;
}

QPushButton* _btn(const QString& text, bool primary) {
  QPushButton* b = ui::_button(text, primary);
  QFont f = b->font();
  f.setPixelSize(12);
  b->setFont(f);
  b->setStyleSheet(ui::button_style(primary, 0, 36, 12));
  b->setMinimumSize(0, 36);
  return b;
}

QPushButton* _chrome_btn(const QString& text, bool active, int text_size, QSize min_size, bool active_fill) {
  auto* b = new QPushButton(text);
  QFont f = ui::_sans(700);
  f.setPixelSize(text_size);
  b->setFont(f);
  b->setMinimumSize(min_size);
  b->setCursor(Qt::PointingHandCursor);
  b->setFocusPolicy(Qt::NoFocus);
  // With active_fill false an active button shows its state by ink alone: GREEN text on a
  // transparent ground.
  const QColor fill = active && active_fill ? ec::rgba(0.61, 0.53, 1.0, 0.08) : QColor(Qt::transparent);
  const QColor ink = active ? ec::GREEN : ec::MUTED, hover_ink = active ? ec::GREEN : ec::SOFT;
  // The four-string arg() fills %1 to %4 together, then each later arg() takes the lowest marker
  // left: %5 the text size, %6 the pressed ink. The size is repeated here because a style sheet's
  // font size takes precedence over setFont.
  b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 7px;"
                                  " padding-left: 10px; padding-right: 10px; font-size: %5px; }"
                                  "QPushButton:hover { background: %3; color: %4; }"
                                  "QPushButton:pressed { background: %1; color: %6; }")
                       .arg(css(fill), css(ink), css(ec::rgba(1, 1, 1, 0.05)), css(hover_ink))
                       .arg(text_size)
                       .arg(css(ec::GREEN)));
  return b;
}

QPushButton* _pill(const QString& text, bool active) {
  auto* b = new QPushButton(text);
  QFont f = ui::_sans(700);
  f.setPixelSize(10);
  b->setFont(f);
  b->setMinimumHeight(24);
  b->setCursor(Qt::PointingHandCursor);
  b->setFocusPolicy(Qt::NoFocus);
  const QColor fill = active ? ec::GREEN : QColor(Qt::transparent);
  // An active pill has the same fill and ink under the pointer, so only an inactive one reacts to
  // hovering.
  const QColor hover = active ? ec::GREEN : ec::rgba(1, 1, 1, 0.06);
  const QColor ink = active ? ec::DARK_INK : ec::MUTED, hover_ink = active ? ec::DARK_INK : ec::GREEN;
  b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 6px;"
                                  " padding-left: 11px; padding-right: 11px; font-size: 10px; }"
                                  "QPushButton:hover { background: %3; color: %4; }"
                                  "QPushButton:pressed { background: %1; color: %4; }")
                       .arg(css(fill), css(ink), css(hover), css(hover_ink)));
  return b;
}

namespace {
// Only the thickness is fixed; the layout decides the length.
QFrame* rule(Qt::Orientation along) {
  auto* r = new QFrame;
  if (along == Qt::Horizontal)
    r->setFixedHeight(1);
  else
    r->setFixedWidth(1);
  r->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(css(ec::LINE)));
  return r;
}
}  // namespace

QFrame* _line() { return rule(Qt::Horizontal); }
QFrame* _vline() { return rule(Qt::Vertical); }

QLineEdit* _field(const QString& text, const QString& placeholder, std::function<void(const QString&)> on_change) {
  QLineEdit* e = ui::_field(placeholder);
  e->setText(text);
  // textEdited fires for the user's typing but not for setText, so filling the field from code
  // never calls on_change. An empty on_change is allowed.
  QObject::connect(e, &QLineEdit::textEdited, e, [on_change](const QString& t) { if (on_change) on_change(t); });
  return e;
}

void _section(QVBoxLayout* column, const QString& title, const QString& description) {
  column->addWidget(_lab(title, 13, ec::MUTED, true));
  if (!description.isEmpty()) {
    QLabel* d = _lab(description, 11, ec::MUTED);
    // Gives the wrapping text a floor of 320 pixels, so a narrow column cannot squeeze it into
    // many short lines.
    d->setMinimumWidth(320);
    column->addWidget(d);
  }
}

void _colour_choices(QVBoxLayout* column, const QString& title, const QStringList& colours, int chosen,
                     std::function<void(int)> on_choose) {
  column->addWidget(_lab(title, 10, ec::MUTED, true));
  auto* row = new QHBoxLayout;
  row->setSpacing(6);
  // Gives each swatch a stable object name: the title "Hair Tint" makes its first swatch
  // "colour_hair_tint_0".
  const QString row_name = title.toLower().replace(u' ', u'_');
  for (int i = 0; i < colours.size(); ++i) {
    auto* sw = new QPushButton;
    sw->setObjectName(QStringLiteral("colour_%1_%2").arg(row_name).arg(i));
    sw->setFixedSize(38, 34);
    sw->setCursor(Qt::PointingHandCursor);
    const QColor c(colours[i]);
    // A text that names no colour becomes a white swatch rather than being skipped, so the indices
    // still match the list.
    const QString fill = css(c.isValid() ? c : QColor(Qt::white));
    // A chosen index outside the list, such as -1, marks no swatch. The thicker border takes its
    // room from the fill, as the button's size is fixed.
    const QString border = i == chosen ? QStringLiteral("3px solid %1").arg(css(ec::GREEN))
                                       : QStringLiteral("1px solid %1").arg(css(ec::LINE));
    sw->setStyleSheet(QStringLiteral("QPushButton, QPushButton:hover { background: %1; border: %2; border-radius: 8px; }")
                          .arg(fill, border));
    // Both captures are copies: each swatch keeps its own index, and the callback outlives this
    // call.
    QObject::connect(sw, &QPushButton::clicked, sw, [i, on_choose] {
      if (on_choose) on_choose(i);
    });
    row->addWidget(sw);
  }
  row->addStretch(1);
  column->addLayout(row);
}

QString _panel_style(const QColor& fill, const QColor& border) {
  QColor b = border;
  // Replaces any alpha the border colour came with; it does not multiply it.
  b.setAlphaF(0.58f);
  return QStringLiteral("background: %1; border: 2px solid %2; border-radius: 18px;").arg(css(fill), css(b));
}

void _paint_panel(QPainter& p, const QRectF& box, const QColor& fill, const QColor& border) {
  QColor b = border;
  b.setAlphaF(0.58f);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(b, 2));
  p.setBrush(fill);
  // The 2-pixel pen straddles the path, one pixel to each side, so the path is drawn one pixel in.
  // A 520 by 220 box gets a 518 by 218 path, and the stroke ends at the box's edge.
  p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 18, 18);
  p.restore();
}

void _draw_empty(QPainter& p, QSizeF canvas_size, const QString& headline, const QString& text) {
  const QRectF canvas(QPointF(0, 0), canvas_size);
  // Covers the whole canvas first: a widget that paints opaquely, as MapView does, gets no
  // background from Qt.
  p.fillRect(canvas, ec::BG);
  // On a 1000 by 600 canvas the box starts at (240, 190). A canvas smaller than 520 by 220 cuts
  // the box off at its edges.
  const QRectF box(canvas.center().x() - 260, canvas.center().y() - 110, 520, 220);
  _paint_panel(p, box, ec::CARD_2, ec::GREEN);
  p.save();
  QFont head;
  head.setPixelSize(28);
  p.setFont(head);
  p.setPen(ec::CREAM);
  const double head_w = box.width() - 48;
  // Centres the headline within 472 pixels: one 200 wide starts 24 + 136 = 160 from the box's left
  // edge. A wider one is neither wrapped nor cut and overhangs both sides equally.
  const double hx = box.x() + 24 + (head_w - QFontMetricsF(head).horizontalAdvance(headline)) / 2;
  p.drawText(QPointF(hx, box.y() + 72), headline);
  QFont body;
  body.setPixelSize(15);
  p.setFont(body);
  p.setPen(ec::SOFT);
  const QFontMetricsF fm(body);
  const QRectF text_box(box.x() + 38, box.y() + 112, box.width() - 76, fm.lineSpacing() * 4);
  // Text beyond four lines is cut off here. Intersecting keeps any clip the painter already had,
  // and restore() brings that one back.
  p.setClipRect(text_box, Qt::IntersectClip);
  p.drawText(text_box, int(Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap), text);
  p.restore();
}

}  // namespace kit
