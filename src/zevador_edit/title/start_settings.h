#pragma once
// The title-screen settings as data: look id, accent, the preview's texts, presets and the four
// limited text fields. Widget-free, so the panel, the preview and tests share it.
#include "common/json_read.h"
#include "zevador_edit/document/document.h"
#include "zevador_edit/title/look.h"

#include <QColor>
#include <QString>

#include <array>

namespace title {

struct LegacyLook { const char* stored; const char* look; };
/// Legacy look ids and the look each stands for.
extern const std::array<LegacyLook, 6> START_LEGACY;
/// The accent colours offered by the panel, in order.
extern const std::array<const char*, 6> START_ACCENTS;

/// The look id of a titleScreen record: its template ("papercraft" when missing), legacy ids mapped.
QString _start_kind(const Json& title_screen);
/// The accent of a titleScreen record ("#00ff85" when missing); anything but "#rrggbb" gives (0, 1, 0.52).
QColor _start_accent(const Json& title_screen);
/// Index in START_ACCENTS of the record's accent text, or 0 when it is none of them.
int start_accent_choice(const Json& title_screen);

/// The texts the preview shows for a game definition, with their defaults.
Texts preview_texts(const Json& def);

/// A preset's id, "storybook" when it has none.
QString preset_id(const Json& preset);
/// A preset's button text: its name, else its id.
QString preset_name(const Json& preset);
/// A preset's tooltip: its blurb, else "Ready to customise".
QString preset_tooltip(const Json& preset);
/// The presets the panel offers: the payload's when there are any, else the built-in looks.
const Json& start_preset_choices(const Json& start_presets);
/// Applies a preset to the game's titleScreen (template, eyebrow, startLabel, accent) and marks it changed.
void apply_start_preset(Document& doc, const Json& preset);
/// Stores the k-th of START_ACCENTS as the accent and marks the game changed; k out of range does nothing.
void apply_start_accent(Document& doc, int k);

enum class StartField { Title, Eyebrow, Subtitle, StartLabel };
struct StartFieldRow { StartField field; const char* label; const char* placeholder; int limit; };
/// The four text fields of the panel, top to bottom.
extern const std::array<StartFieldRow, 4> START_FIELDS;
/// The text a field shows when the panel is built.
QString start_field_text(const Json& def, StartField field);
/// Stores what was typed into a field, cut to its limit in characters.
void apply_start_field(Document& doc, StartField field, const QString& typed);

}  // namespace title
