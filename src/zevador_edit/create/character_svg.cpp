/*
 * Draws a figure as SVG text by appending shapes from back to front, because later SVG elements
 * cover earlier ones. character_svg does the drawing; the two other entry points, one taking four
 * loose numbers and one a "char:" reference, only bring their input into its form.
 */
#include "zevador_edit/create/character_svg.h"

namespace {
// Front hair outlines, by style index.
constexpr const char* FRONT_HAIR[6] = {
    "M42 49Q43 16 65 16Q88 18 87 48Q78 35 67 36Q54 28 42 49Z",
    "M39 52Q38 16 64 14Q91 17 90 58L83 73L78 43Q58 32 43 49L44 73Z",
    "M40 48Q38 23 51 20Q54 10 65 18Q74 9 79 21Q92 22 88 52Q80 37 66 39Q52 31 40 48Z",
    "M41 49Q42 16 66 16Q88 20 87 51Q76 33 63 37Q52 31 41 49Z",
    "M38 55Q37 14 65 12Q93 17 91 61L82 78L78 42Q59 31 43 49L45 79Z",
    "M41 49Q44 22 56 21Q57 8 68 18Q79 8 85 24L86 52Q74 34 62 38Q52 31 41 49Z",
};

// Hair behind the body and head: only Ponytail and Long have any.
QString back_hair(int style, const QString& hair) {
  // The ellipse spans x 76 to 102 and the head circle ends at 64 + 25 = 89, so the ponytail sticks
  // out 13 units to the right of the head.
  if (style == 3) return QStringLiteral("<ellipse cx=\"89\" cy=\"55\" rx=\"13\" ry=\"22\" fill=\"%1\"/>").arg(hair);
  if (style == 4) return QStringLiteral("<path d=\"M39 54Q38 15 64 12Q92 16 90 67L82 91L45 86Z\" fill=\"%1\"/>").arg(hair);
  return {};
}
}  // namespace

QString character_svg(const CharParts& parts) {
  // The indices go straight into fixed arrays below, where one out of range would read past the
  // end.
  const CharParts p = clamp_parts(parts);
  const QString skin = QLatin1String(SKINS[size_t(p[0])]), hair = QLatin1String(HAIRS[size_t(p[1])]),
                outfit = QLatin1String(OUTFITS[size_t(p[2])]);
  QString s;
  // Only a capacity hint: a longer text still fits, at the cost of a reallocation.
  s.reserve(1600);
  s += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"160\" viewBox=\"0 0 128 160\">");
  // The shadow's colour is black at alpha 37 of 255; Qt reads an eight-digit "#rrggbbaa" as
  // "#aarrggbb", so the alpha is written as an opacity instead.
  s += QStringLiteral("<ellipse cx=\"64\" cy=\"133\" rx=\"27\" ry=\"9\" fill=\"#000000\" fill-opacity=\"0.145\"/>");
  // Comes before the body and head so that they cover it; for the other four styles it appends
  // nothing.
  s += back_hair(p[3], hair);
  s += QStringLiteral("<path d=\"M45 125L49 92Q64 82 79 92L84 125Z\" fill=\"%1\"/>").arg(outfit);
  s += QStringLiteral("<path d=\"M50 94L39 120M78 94L89 120\" fill=\"none\" stroke=\"%1\" stroke-width=\"10\" "
                      "stroke-linecap=\"round\"/>").arg(skin);
  // The legs start at y 126, just under the outfit's hem at 125; their round caps reach 5.5 units
  // higher and close the gap.
  s += QStringLiteral("<path d=\"M55 126L53 137M73 126L75 137\" fill=\"none\" stroke=\"#283044\" stroke-width=\"11\" "
                      "stroke-linecap=\"round\"/>");
  s += QStringLiteral("<circle cx=\"64\" cy=\"55\" r=\"25\" fill=\"%1\"/>").arg(skin);
  // Must follow the head, or the skin circle would hide the fringe. Passing both values to one arg
  // call fills the two places in a single pass.
  s += QStringLiteral("<path d=\"%1\" fill=\"%2\"/>").arg(QLatin1String(FRONT_HAIR[p[3]]), hair);
  s += QStringLiteral("<circle cx=\"55\" cy=\"57\" r=\"2.8\" fill=\"#30272a\"/><circle cx=\"73\" cy=\"57\" r=\"2.8\" fill=\"#30272a\"/>");
  s += QStringLiteral("<path d=\"M57 68Q64 73 71 68\" fill=\"none\" stroke=\"#9b5f62\" stroke-width=\"2.5\" stroke-linecap=\"round\"/>");
  // A fill-only shape: its fill opacity is the element's opacity.
  s += QStringLiteral("<path d=\"M47 94Q64 85 81 94L76 112L52 112Z\" fill=\"%1\" fill-opacity=\"0.88\"/>").arg(outfit);
  s += QStringLiteral("</svg>");
  return s;
}

namespace create {
QString _character_svg(int skin, int hair, int outfit, int style) { return character_svg({skin, hair, outfit, style}); }
}  // namespace create

QString char_sprite_svg(const QString& ref) {
  const std::optional<CharParts> parts = parse_char_sprite(ref);
  // An empty result means that the text was not a valid reference; a valid one gives an image even
  // when its numbers are too large, since parsing clamps them.
  return parts ? character_svg(*parts) : QString();
}
