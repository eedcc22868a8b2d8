#pragma once
// SVG art comes from palettes, placeables and the service: it may draw only what its own text holds.
#include <QByteArray>

/// The SVG rewritten without anything that reaches outside it: href/xlink:href other than "#…",
/// url(…) other than url(#…), style sheets that import, processing instructions. Empty (refused)
/// when it declares a DOCTYPE or entities, or is not well-formed XML.
QByteArray self_contained_svg(const QByteArray& svg);
