/*
 * Paints a centred panel of key sections, one column each, over a dimmed canvas. Measuring comes
 * first: column widths are shared out, line heights follow from those widths, and the tallest
 * column sets the panel's height. Drawing then walks the same sections with the same helpers, so
 * any change to a font, gap or width must reach both passes or texts will overlap. Nothing is kept
 * between calls; the caller gets the panel's rectangle back.
 */
#include "zevador_edit/canvas/keys_sheet.h"

#include "common/colour.h"
#include "widgets/builders.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/kit.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace canvas {
namespace {
constexpr double kPad = 24, kGap = 22, kLine = 25, kTitle = 34, kHead = 26;

QFont font_of(int px, int weight) {
  QFont f = ui::_sans(weight);
  f.setPixelSize(px);
  return f;
}

// Used for both measuring and drawing, so a text wraps at the same width in each; the 10 is the
// gap after the cap.
QRectF text_box_of(QPointF at, double cap_w, double width, double height) {
  return QRectF(at.x() + cap_w + 10, at.y(), width - cap_w - 10, height);
}

// What a line does, wrapped in its column: a line that does not fit takes two rows, never an ellipsis.
double line_height(const KeyLine& l, double cap_w, double width) {
  // The height of 1000 only leaves room to wrap; the width decides how many rows the text needs.
  const QRectF box = text_box_of({0, 0}, cap_w, width, 1000);
  const QRectF need = QFontMetricsF(font_of(12, 400)).boundingRect(box, int(Qt::AlignLeft | Qt::TextWordWrap), l.what);
  // A text needing 30 gets a line of 38, while a short one keeps the minimum of 25.
  return std::max(kLine, need.height() + 8);
}

// One key in its cap, then what it does; the caps of a column share their width.
void draw_line(QPainter& p, const KeyLine& l, QPointF at, double cap_w, double width, double height) {
  const QFont cap = font_of(11, 700), what = font_of(12, 400);
  // The cap keeps its one-row height of 18 even when the text beside it wraps.
  const QRectF cap_box(at.x(), at.y() + 3, cap_w, kLine - 7);
  p.setPen(QPen(colour::with_alpha(ec::GREEN, 0.45), 1));
  p.setBrush(colour::with_alpha(ec::GREEN, 0.08));
  p.drawRoundedRect(cap_box, 5, 5);
  p.setFont(cap);
  p.setPen(ec::GREEN);
  p.drawText(cap_box, int(Qt::AlignCenter), l.keys);
  p.setFont(what);
  p.setPen(ec::SOFT);
  p.drawText(text_box_of(at, cap_w, width, height).adjusted(0, 4, 0, 0), int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), l.what);
}

double cap_width(const KeySection& s) {
  const QFontMetricsF fm(font_of(11, 700));
  double w = 0;
  for (const KeyLine& l : s.lines) w = std::max(w, fm.horizontalAdvance(l.keys) + 16);
  // The limit stops one long key combination from taking the column's width from the texts.
  return std::min(w, 170.0);
}

// Each column as wide as its caps and texts ask, in proportion, within the sheet.
std::vector<double> column_widths(const std::vector<KeySection>& sections, double room) {
  const QFontMetricsF fm(font_of(12, 400));
  std::vector<double> want;
  double sum = 0;
  for (const KeySection& s : sections) {
    double text = 0;
    for (const KeyLine& l : s.lines) text = std::max(text, fm.horizontalAdvance(l.what));
    want.push_back(cap_width(s) + 10 + text);
    sum += want.back();
  }
  // Scales up as well as down, so the columns fill the room: wants of 100 and 200 in a room of 600
  // become 200 and 400. The test on sum avoids a division by zero when there are no sections.
  for (double& w : want) w = sum > 0 ? room * w / sum : 0;
  return want;
}
}  // namespace

QRectF _draw_keys_sheet(QPainter& p, QSizeF canvas, const std::vector<KeySection>& sections) {
  const double width = std::min(canvas.width() - 32, 1040.0);
  // The max keeps the unsigned subtraction from wrapping when there are no sections. Three
  // sections at the full 1040 leave 1040 - 48 - 44 = 948 for the columns.
  const std::vector<double> cols = column_widths(sections, width - 2 * kPad - kGap * double(std::max<size_t>(sections.size(), 1) - 1));
  double body = 0;
  for (size_t i = 0; i < sections.size(); ++i) {
    double h = 0;
    for (const KeyLine& l : sections[i].lines) h += line_height(l, cap_width(sections[i]), cols[i]);
    body = std::max(body, h);
  }
  // On a low canvas the panel is cut to fit, and the clip set below hides the lines that run past
  // it.
  const double height = std::min(canvas.height() - 24, kPad * 2 + kTitle + kHead + body);
  const QRectF box((canvas.width() - width) / 2, (canvas.height() - height) / 2, width, height);
  // Paired with the restore at the end, so the clip, fonts and pens set here do not leak into the
  // caller's painting.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRectF(QPointF(0, 0), canvas), colour::with_alpha(ec::BG, 0.6));
  kit::_paint_panel(p, box, ec::CARD_2, ec::GREEN);
  p.setClipRect(box.adjusted(2, 2, -2, -2));
  p.setFont(font_of(18, 700));
  p.setPen(ec::CREAM);
  p.drawText(QRectF(box.x() + kPad, box.y() + kPad - 6, width - 2 * kPad, kTitle), int(Qt::AlignLeft | Qt::AlignVCenter),
             QStringLiteral("Keys"));
  p.setFont(font_of(11, 400));
  p.setPen(ec::MUTED);
  p.drawText(QRectF(box.x() + kPad, box.y() + kPad - 6, width - 2 * kPad, kTitle), int(Qt::AlignRight | Qt::AlignVCenter),
             QStringLiteral("? or F1 shows and hides this sheet · Esc or a click puts it away"));
  double x = box.x() + kPad;
  for (size_t i = 0; i < sections.size(); ++i) {
    const KeySection& s = sections[i];
    double y = box.y() + kPad + kTitle;
    p.setFont(font_of(10, 700));
    p.setPen(ec::MUTED);
    p.drawText(QRectF(x, y, cols[i], kHead), int(Qt::AlignLeft | Qt::AlignVCenter), s.title.toUpper());
    y += kHead;
    const double cap_w = cap_width(s);
    for (const KeyLine& l : s.lines) {
      // Must be the height measured for the panel, as it also places the next line.
      const double h = line_height(l, cap_w, cols[i]);
      draw_line(p, l, QPointF(x, y), cap_w, cols[i], h);
      y += h;
    }
    x += cols[i] + kGap;
  }
  p.restore();
  return box;
}
}  // namespace canvas
