#pragma once
// Display names and lenient number reading shared by the editor and launcher.
#include <QDateTime>
#include <QString>
#include <cstdint>

/// Turns a typed text or identifier into a display name ("darkForest_2" -> "Dark Forest 2").
QString title_case(const QString& s);

/// Reads a number typed into a field leniently: digits before the first full stop, in order;
/// minus signs before the first non-zero digit flip the sign; no digit gives 0. Saturates.
int64_t typed_whole(const QString& s);

/// The first n characters (code points, not UTF-16 units or bytes) of s.
QString first_chars(const QString& s, int n);

/// At most n characters (code points) of s, cut back to the last whole character as a reader sees
/// it, so a letter never loses its accent nor an emoji its joiner.
QString cut_chars(const QString& s, int n);

/// Upper-cases by the Unicode rules.
QString upper(const QString& s);

/// A moment as the status lines and lists name it, in local time: "14:05" today, else "3 Mar 09:30".
QString when_label(const QDateTime& t, const QDateTime& now);
