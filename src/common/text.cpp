/*
 * Turns identifiers into display names, reads typed numbers leniently, and shortens text without
 * splitting what a reader sees as one character. Shortening works in two steps: first_chars()
 * counts code points, then cut_chars() moves back if that cut falls inside a grapheme.
 */
#include "common/text.h"

#include <QList>
#include <QLocale>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <limits>

namespace {
bool is_up(QChar c) { return c >= u'A' && c <= u'Z'; }
bool is_low(QChar c) { return c >= u'a' && c <= u'z'; }
bool is_letter(QChar c) { return is_up(c) || is_low(c); }
bool is_digit(QChar c) { return c >= u'0' && c <= u'9'; }

// True when a word ends between s[i-1] and s[i].
bool boundary(const QString& s, int i) {
  // Needs 1 <= i < s.size(). The rules in turn split dark|Forest, HTTP|Server, level|2 and 2|door;
  // "2d" stays whole because a single lowercase letter after a digit is not enough.
  const QChar a = s[i - 1], b = s[i];
  if (is_low(a) && is_up(b)) return true;
  if (is_up(b) && i + 1 < s.size() && is_low(s[i + 1]) && (is_up(a) || is_digit(a))) return true;
  if (is_letter(a) && is_digit(b)) return true;
  if (is_digit(a) && i + 1 < s.size() && is_low(b) && is_low(s[i + 1])) return true;
  return false;
}

QString capitalised(const QString& w) {
  const QString low = w.toLower();
  // Works on code points so a first letter stored as a surrogate pair is raised whole.
  // Upper-casing may lengthen it: "ß" becomes "SS".
  const auto ucs = low.toUcs4();
  if (ucs.isEmpty()) return low;
  QString first = QString::fromUcs4(reinterpret_cast<const char32_t*>(ucs.constData()), 1).toUpper();
  return first + QString::fromUcs4(reinterpret_cast<const char32_t*>(ucs.constData()) + 1, ucs.size() - 1);
}
}  // namespace

QString title_case(const QString& s) {
  QStringList words;
  QString cur;
  auto flush = [&] {
    // Skipping an empty word keeps repeated or leading separators from adding extra spaces.
    if (!cur.isEmpty()) words << capitalised(cur);
    cur.clear();
  };
  for (int i = 0; i < s.size(); ++i) {
    const QChar c = s[i];
    if (c.isSpace() || c == u'_') {
      flush();
      continue;
    }
    if (!cur.isEmpty() && boundary(s, i)) flush();
    cur += c;
  }
  flush();
  return words.join(u' ');
}

int64_t typed_whole(const QString& raw) {
  QString s = raw.trimmed();
  const int dot = s.indexOf(u'.');
  if (dot >= 0) s.truncate(dot);
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  int64_t value = 0;
  bool negative = false, seen_nonzero = false;
  for (QChar c : s) {
    // "-0-5" flips twice and gives 5, while in "5-3" the minus comes too late and is skipped,
    // giving 53.
    if (c == u'-' && !seen_nonzero) {
      negative = !negative;
    } else if (is_digit(c)) {
      const int d = c.unicode() - u'0';
      if (d != 0) seen_nonzero = true;
      // Tested before multiplying, so the product can't overflow; once at kMax, further digits
      // leave it there. Negating kMax is also in range.
      value = value > (kMax - d) / 10 ? kMax : value * 10 + d;
    }
  }
  return negative ? -value : value;
}

QString first_chars(const QString& s, int n) {
  if (n <= 0) return {};
  int units = 0, count = 0;
  while (units < s.size() && count < n) {
    // A surrogate pair is two units but one character; a lone surrogate counts as one by itself.
    units += (s[units].isHighSurrogate() && units + 1 < s.size() && s[units + 1].isLowSurrogate()) ? 2 : 1;
    ++count;
  }
  return s.left(units);
}

QString upper(const QString& s) { return s.toUpper(); }

QString cut_chars(const QString& s, int n) {
  const QString head = first_chars(s, n);
  if (head.size() == s.size()) return s;
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, s);
  graphemes.setPosition(head.size());
  if (graphemes.isAtBoundary()) return head;
  // With n = 1, "e" plus a combining accent has no boundary after the "e", so the cut goes back to
  // 0 and the result is empty.
  const qsizetype back = graphemes.toPreviousBoundary();
  return back > 0 ? s.left(back) : QString();
}

QString when_label(const QDateTime& t, const QDateTime& now) {
  // Hours and minutes are enough for today; another day also names its date so "09:30" is not
  // read as this morning. Fixed English words and a 24-hour clock, like the rest of the UI.
  const QDateTime local = t.toLocalTime();
  // Both moments are made local before their dates are compared, since a UTC date can differ near
  // midnight.
  const bool today = local.date() == now.toLocalTime().date();
  return QLocale::c().toString(local, today ? QStringLiteral("HH:mm") : QStringLiteral("d MMM HH:mm"));
}
