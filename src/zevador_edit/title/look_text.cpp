// Text as the looks draw it: one line at a baseline or a few wrapped lines, each laid out once and
// kept, since shaping a text costs more than drawing it and a frame draws the same few texts.
#include "zevador_edit/title/look.h"

#include "zevador_edit/title/frame_pass.h"
#include "zevador_edit/title/outline_text.h"

#include "common/text.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <vector>

namespace title {

QFont font_px(double size) {
  static std::map<int, QFont> cache;
  const int px = std::max(1, int(size));
  auto it = cache.find(px);
  if (it == cache.end()) {
    QFont f;
    f.setPixelSize(px);
    it = cache.emplace(px, f).first;
  }
  return it->second;
}

namespace {
const QFontMetricsF& metrics(double size) {
  static std::map<int, QFontMetricsF> cache;
  const int px = std::max(1, int(size));
  auto it = cache.find(px);
  if (it == cache.end()) it = cache.emplace(px, QFontMetricsF(font_px(px))).first;
  return it->second;
}
}  // namespace

double text_width(const QString& s, double size) { return metrics(size).horizontalAdvance(s); }

namespace {
// Stored texts can hold line breaks or run to thousands of characters; a line shows neither.
constexpr int kMaxLineChars = 1000;
QString one_line(const QString& s) {
  QString out = s.size() > 2 * kMaxLineChars ? s.left(2 * kMaxLineChars) : s;
  for (QChar& c : out)
    if (c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
      c = u' ';
  return first_chars(out, kMaxLineChars);
}

// Where a line drawn with its top left at (0, 0) can put ink: its line box and every glyph's own
// box, since marks and fallback glyphs may reach past the line's ascent and descent.
QRectF ink_of(const QTextLine& line) {
  QRectF box = line.naturalTextRect();
  for (const QGlyphRun& run : line.glyphRuns()) {
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> at = run.positions();
    for (qsizetype i = 0; i < glyphs.size() && i < at.size(); ++i) box |= font.boundingRect(glyphs[i]).translated(at[i]);
  }
  return box;
}

// A text laid out: one line (wrap 0) or at most max_lines word-wrapped lines of span wrap. Lines
// run left to right on the canvas whatever their script, so a right-to-left text is placed like any other.
struct Laid {
  QString raw;
  int px = 0;
  double wrap = 0;
  int max_lines = 1;
  QString text;  // what is drawn
  std::unique_ptr<QTextLayout> layout;
  std::vector<QTextLine> lines;
  std::vector<QRectF> ink;  // of each line, from its top left

  Laid(const QString& raw_text, int size, double wrap_w, int most)
      : raw(raw_text), px(size), wrap(wrap_w), max_lines(most),
        text(wrap_w > 0 ? raw_text.left(4 * kMaxLineChars).simplified() : one_line(raw_text)),
        layout(std::make_unique<QTextLayout>(text)) {
    layout->setFont(font_px(size));
    QTextOption opt(Qt::AlignLeft | Qt::AlignAbsolute);
    opt.setTextDirection(Qt::LeftToRight);
    opt.setWrapMode(wrap > 0 ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout->setTextOption(opt);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    for (int n = 0; n < max_lines; ++n) {
      QTextLine line = layout->createLine();
      if (!line.isValid()) break;
      line.setLineWidth(wrap > 0 ? wrap : 1e6);
      if (wrap > 0) line.setPosition(QPointF(0, 0));
      lines.push_back(line);
    }
    layout->endLayout();
    for (const QTextLine& line : lines) ink.push_back(ink_of(line));
  }
  bool is(const QString& s, int size, double wrap_w, int most) const {
    return px == size && wrap == wrap_w && max_lines == most && raw == s;
  }
};

const Laid& laid(const QString& raw, double size, double wrap, int max_lines) {
  static std::list<Laid> kept;
  constexpr size_t kKept = 48;  // the texts of a few looks
  const int px = std::max(1, int(size));
  for (auto it = kept.begin(); it != kept.end(); ++it)
    if (it->is(raw, px, wrap, max_lines)) {
      if (it != kept.begin()) kept.splice(kept.begin(), kept, it);
      return kept.front();
    }
  kept.emplace_front(raw, px, wrap, max_lines);
  if (kept.size() > kKept) kept.pop_back();
  return kept.front();
}

double aligned_left(double x, double w, double width, Align align) {
  if (align == Align::Left) return x;
  return align == Align::Centre ? x + (w - width) / 2 : x + w - width;
}

QRectF ink_box(const Laid& l, size_t n, QPointF origin) { return pass::padded(l.ink[n].translated(origin), 3); }
}  // namespace

void text(QPainter& p, const QString& raw, double x, double y, double size, const QColor& col, Align align,
          double w) {
  if (raw.isEmpty()) return;
  const Laid& l = laid(raw, size, 0, 1);
  if (l.lines.empty()) return;
  const QTextLine& line = l.lines.front();
  const QPointF origin(aligned_left(x, w, line.naturalTextWidth(), align), y - line.ascent());
  pass::shape(p, [&] { return ink_box(l, 0, origin); }, [&] {
    if (draw_outlined(p, l.text, origin.x(), y, size, col)) return;
    p.setPen(col);
    line.draw(&p, origin);
  });
}

void wrapped(QPainter& p, const QString& s, double x, double y, double w, double size, const QColor& col,
             Align align, int max_lines) {
  if (s.isEmpty() || max_lines <= 0) return;
  const Laid& l = laid(s, size, std::max(w, 1.0), max_lines);
  if (l.text.isEmpty()) return;
  const double step = metrics(size).lineSpacing();
  const auto origin = [&](size_t n) {
    const QTextLine& line = l.lines[n];
    return QPointF(aligned_left(x, w, line.naturalTextWidth(), align), y + double(n) * step - line.ascent());
  };
  const auto box = [&] {
    QRectF all;
    for (size_t n = 0; n < l.lines.size(); ++n) all |= ink_box(l, n, origin(n));
    return all;
  };
  pass::shape(p, box, [&] {
    p.setPen(col);
    for (size_t n = 0; n < l.lines.size(); ++n) l.lines[n].draw(&p, origin(n));
  });
}

}  // namespace title
