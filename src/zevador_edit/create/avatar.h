#pragma once
// The character creator's choices: four ready-made parts, a name and a role.
#include <QString>
#include <array>
#include <optional>

inline constexpr std::array<const char*, 5> SKINS = {"#f3d0b5", "#d9aa83", "#aa7657", "#744936", "#4b3028"};
inline constexpr std::array<const char*, 6> HAIRS = {"#2f211f", "#70452d", "#d8af4a", "#b84e46", "#72509b", "#e8e1d5"};
inline constexpr std::array<const char*, 6> OUTFITS = {"#4d78c8", "#57a06c", "#b45688", "#d58a3a", "#7355a8", "#3f8794"};
inline constexpr std::array<const char*, 6> HAIR_STYLES = {"Crop", "Bob", "Curls", "Ponytail", "Long", "Quiff"};

/// Most characters (code points) a character's stored name keeps.
inline constexpr int AVATAR_NAME_MAX = 40;

/// The avatar settings; the defaults are those of a freshly opened editor.
struct Avatar {
  int avatar_skin = 0;
  int avatar_hair = 0;
  int avatar_outfit = 0;
  int avatar_style = 0;
  QString avatar_name = QStringLiteral("My hero");
  QString avatar_role = QStringLiteral("player");  ///< "player" (the hero) or "npc" (a person)
};

/// The four part indices of a character: skin, hair colour, outfit, hair style.
using CharParts = std::array<int, 4>;

/// Each index brought into its list (skin 0 to 4, the others 0 to 5).
CharParts clamp_parts(CharParts parts);
/// The indices of a's choices, clamped.
CharParts parts_of(const Avatar& a);

/// What avatar_name keeps of a typed text: its first 40 code points, never half of one.
QString avatar_name_from_field(const QString& typed);
namespace create {
/// The sprite reference of the choices: "char:" and the four indices ("char:0:0:0:0" by default).
QString _avatar_sprite(const Avatar& a);
}  // namespace create
/// The indices named by a "char:" reference (four decimal whole numbers joined by ":"), clamped
/// to their lists; nullopt for any other text.
std::optional<CharParts> parse_char_sprite(const QString& ref);

/// Whether the role is the hero's.
inline bool is_hero_role(const QString& role) { return role == u"player"; }
/// The name the preview card shows: as typed unless blank, else "My hero".
QString preview_name(const Avatar& a);
/// The preview card's role line: "HERO" or "PERSON".
QString preview_role(const Avatar& a);
