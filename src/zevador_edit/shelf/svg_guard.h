#pragma once
// SVG art comes from palettes, placeables and the service: it may draw only what its own text holds,
// and only as much of it as a budget of elements allows.
#include <QByteArray>
#include <QtGlobal>

/// What the guard made of an SVG text.
struct GuardedSvg {
  QByteArray text;      ///< the self-contained copy; empty when refused
  qint64 elements = 0;  ///< elements drawn, each <use> counted as the elements it repeats
  bool over = false;    ///< past the element limit, or a <use> repeating another <use>: refused
};

/// The SVG rewritten without anything that reaches outside it: href/xlink:href other than "#…",
/// url(…) other than url(#…), style sheets that import, processing instructions. Refused (empty
/// text) when it declares a DOCTYPE or entities, is not well-formed XML, or draws more than
/// max_elements elements; the scan stops at the first element past the limit.
GuardedSvg guard_svg(const QByteArray& svg, qint64 max_elements);
/// guard_svg without an element limit: the text alone.
QByteArray self_contained_svg(const QByteArray& svg);
