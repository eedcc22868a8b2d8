/*
 * Makes the labels, buttons and fields of the interface, so that fonts, colours and sizes are
 * decided in one place. Buttons and fields take their font from _sans, and colours reach the style
 * sheets through css. style_label and button_style hold the looks of _label and _button, so
 * existing widgets can be given them too. New widgets are returned without a parent: the caller
 * must add them to a layout or own them.
 */
#include "widgets/builders.h"

#include "widgets/colours.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Channels run from 0 to 255 but alpha from 0 to 1, with three decimals: opaque white gives
// rgba(255, 255, 255, 1.000).
QString css(const QColor& c) {
  return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF(), 0, 'f', 3);
}

namespace {
// Goes down to the nearest step: 650 gives DemiBold, and anything under 500 gives Normal.
QFont::Weight to_weight(int w) {
  if (w >= 800) return QFont::ExtraBold;
  if (w >= 700) return QFont::Bold;
  if (w >= 600) return QFont::DemiBold;
  if (w >= 500) return QFont::Medium;
  return QFont::Normal;
}
// Looked up on the first call and kept. The font database needs the application object, so no font
// may be asked for before QApplication exists.
const QString& installed_family() {
  static const QString family = [] {
    const QStringList have = QFontDatabase::families();
    for (const char* f : {"Segoe UI", "Arial"})
      if (have.contains(QLatin1String(f), Qt::CaseInsensitive)) return QString::fromLatin1(f);
    return QString();
  }();
  return family;
}
}  // namespace

namespace ui {

QFont _sans(int weight) {
  QFont f;
  if (!installed_family().isEmpty()) f.setFamily(installed_family());
  f.setWeight(to_weight(weight));
  return f;
}

void style_label(QLabel* l, const QFont& font, int size, const QColor& colour, bool wrap) {
  // Names, emails and messages come from the service or the creator: never read as markup.
  l->setTextFormat(Qt::PlainText);
  QFont f = font;
  f.setPixelSize(size);
  l->setFont(f);
  l->setWordWrap(wrap);
  l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(css(colour)));
}

QLabel* _label(const QString& text, const QFont& font, int size, const QColor& colour) {
  auto* l = new QLabel(text);
  style_label(l, font, size, colour, false);
  return l;
}

// The first arg call fills %1 to %5 with colours. Each later one fills the lowest number left, so
// their order must match: %6 text size, %7 width rule, %8 minimum height. With min_w at 0 or below
// the width rule is left out.
QString button_style(bool primary, int min_w, int min_h, int text_px) {
  const QColor white06 = lc::rgba(1, 1, 1, 0.06), white10 = lc::rgba(1, 1, 1, 0.1), white04 = lc::rgba(1, 1, 1, 0.04);
  const QColor fill = primary ? lc::ACC : white06, ink = primary ? lc::ACC_DARK : lc::INK;
  const QColor hover = primary ? lc::rgba(0.35, 1.0, 0.66, 1) : white10;
  return QStringLiteral(
             "QPushButton { background: %1; color: %2; border: none; border-radius: 8px; font-size: %6px;"
             "%7 min-height: %8px; padding: 0px 14px; }"
             "QPushButton:hover { background: %3; color: %2; }"
             "QPushButton:pressed { background: %1; }"
             "QPushButton:disabled { background: %4; color: %5; }")
      .arg(css(fill), css(ink), css(hover), css(white04), css(lc::MUTED))
      .arg(text_px)
      .arg(min_w > 0 ? QStringLiteral("min-width: %1px;").arg(min_w) : QString())
      .arg(min_h);
}

QPushButton* _button(const QString& text, bool primary) {
  auto* b = new QPushButton(text);
  QFont f = _sans(700);
  f.setPixelSize(15);
  b->setFont(f);
  // The same size is passed to button_style below; change both together.
  b->setMinimumSize(150, 44);
  b->setCursor(Qt::PointingHandCursor);
  b->setStyleSheet(button_style(primary, 150, 44, 15));
  return b;
}

QLineEdit* _field(const QString& placeholder, bool masked) {
  auto* e = new QLineEdit;
  e->setPlaceholderText(placeholder);
  QFont f = _sans();
  // Repeated as font-size in the style sheet below, which overrides the widget's font.
  f.setPixelSize(15);
  e->setFont(f);
  e->setMinimumHeight(44);
  if (masked) e->setEchoMode(QLineEdit::Password);
  QPalette pal = e->palette();
  pal.setColor(QPalette::PlaceholderText, lc::MUTED);
  pal.setColor(QPalette::Text, lc::INK);
  e->setPalette(pal);
  // No colour in the style sheet: one there would also tint the placeholder, over the palette's MUTED.
  e->setStyleSheet(QStringLiteral("QLineEdit { background: %1; border: 1px solid %2; border-radius: 8px;"
                                  " padding-left: 13px; padding-right: 13px; font-size: 15px; }")
                       .arg(css(lc::rgba(0, 0, 0, 0.4)), css(lc::LINE)));
  return e;
}
}  // namespace ui
