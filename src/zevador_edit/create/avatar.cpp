#include "zevador_edit/create/avatar.h"

#include "common/text.h"

#include <QList>
#include <QStringView>

#include <algorithm>
#include <limits>

namespace {
// A decimal whole number with an optional minus; saturates rather than wrapping, since any value
// past the end of a list clamps to its last entry anyway.
std::optional<int> decimal(QStringView s) {
  bool negative = false;
  if (s.startsWith(u'-')) {
    negative = true;
    s = s.mid(1);
  }
  if (s.isEmpty()) return std::nullopt;
  int value = 0;
  for (QChar c : s) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value > (std::numeric_limits<int>::max() - 9) / 10 ? std::numeric_limits<int>::max() : value * 10 + (c.unicode() - u'0');
  }
  return negative ? -value : value;
}
}  // namespace

CharParts clamp_parts(CharParts p) {
  const int last[4] = {int(SKINS.size()) - 1, int(HAIRS.size()) - 1, int(OUTFITS.size()) - 1, int(HAIR_STYLES.size()) - 1};
  for (int i = 0; i < 4; ++i) p[i] = std::clamp(p[i], 0, last[i]);
  return p;
}

CharParts parts_of(const Avatar& a) {
  return clamp_parts({a.avatar_skin, a.avatar_hair, a.avatar_outfit, a.avatar_style});
}

QString avatar_name_from_field(const QString& typed) { return first_chars(typed, AVATAR_NAME_MAX); }

namespace create {
QString _avatar_sprite(const Avatar& a) {
  // Clamped like the image, so one look always has one reference (and one cache key).
  const CharParts p = parts_of(a);
  return QStringLiteral("char:%1:%2:%3:%4").arg(p[0]).arg(p[1]).arg(p[2]).arg(p[3]);
}
}  // namespace create

std::optional<CharParts> parse_char_sprite(const QString& ref) {
  if (!ref.startsWith(u"char:")) return std::nullopt;
  const QList<QStringView> fields = QStringView(ref).mid(5).split(u':');
  if (fields.size() != 4) return std::nullopt;
  CharParts parts{};
  for (int i = 0; i < 4; ++i) {
    const std::optional<int> n = decimal(fields[i]);
    if (!n) return std::nullopt;
    parts[i] = *n;
  }
  return clamp_parts(parts);
}

QString preview_name(const Avatar& a) {
  return a.avatar_name.trimmed().isEmpty() ? QStringLiteral("My hero") : a.avatar_name;
}

QString preview_role(const Avatar& a) {
  return is_hero_role(a.avatar_role) ? QStringLiteral("HERO") : QStringLiteral("PERSON");
}
