/*
 * Reads and writes the title-screen settings straight in the game's JSON, so no second copy has to
 * be kept in step. The reading side fills gaps with defaults and maps older look ids without
 * changing the record. The apply functions change the Document and finish with touch_rest(), which
 * marks the game changed. The tables fix the order in which accents and text fields are offered.
 */
#include "zevador_edit/title/start_settings.h"

#include "common/text.h"
#include "zevador_edit/document/presets.h"

#include <QRegularExpression>

namespace title {

// Matched on the first name of each pair: a stored "quest" reads as "emberfall". The record itself
// keeps the old id.
const std::array<LegacyLook, 6> START_LEGACY = {{
    {"storybook", "papercraft"}, {"quest", "emberfall"}, {"cozy", "driftwood"},
    {"arcade", "neoncircuit"}, {"midnight", "hollowmoon"}, {"classroom", "playbox"},
}};

const std::array<const char*, 6> START_ACCENTS = {"#00ff85", "#45e3ff", "#b45a8b", "#d9a441", "#ff5f6d", "#a99cff"};

const std::array<StartFieldRow, 4> START_FIELDS = {{
    {StartField::Title, "GAME TITLE", "My game", 60},
    {StartField::Eyebrow, "SMALL LINE ABOVE IT", "A new adventure", 60},
    {StartField::Subtitle, "SUBTITLE", "What is waiting for the player?", 180},
    {StartField::StartLabel, "START BUTTON", "Start", 32},
}};

namespace {
const QString kAccentDefault = QStringLiteral("#00ff85");

QString accent_text(const Json& ts) { return jr::text(ts, "accent", kAccentDefault); }

// A field without a row in START_FIELDS gets 0, so a new StartField needs its row there before
// typed text can be kept.
int limit_of(StartField field) {
  for (const StartFieldRow& s : START_FIELDS)
    if (s.field == field) return s.limit;
  return 0;
}

void put(Json& j, const char* key, const QString& v) { j[key] = v.toStdString(); }
}  // namespace

// An id that is not in the legacy table is returned as it stands, even when no look has that name.
QString _start_kind(const Json& ts) {
  const QString id = jr::text(ts, "template", QStringLiteral("papercraft"));
  for (const LegacyLook& l : START_LEGACY)
    if (id == QLatin1String(l.stored)) return QLatin1String(l.look);
  return id;
}

// The pattern is built once and wants exactly six hex digits: "#45e3ff" passes, while "#4ef" or a
// colour name gives the fallback green.
QColor _start_accent(const Json& ts) {
  static const QRegularExpression rx(QStringLiteral("^#[0-9a-fA-F]{6}$"));
  const QString a = accent_text(ts);
  return rx.match(a).hasMatch() ? QColor(a) : rgba(0.0, 1.0, 0.52);
}

// Compares the text, not the colour, so case counts: "#45e3ff" gives 1, but "#45E3FF" gives 0, the
// same answer as for a custom accent.
int start_accent_choice(const Json& ts) {
  const QString a = accent_text(ts);
  for (size_t k = 0; k < START_ACCENTS.size(); ++k)
    if (a == QLatin1String(START_ACCENTS[k])) return int(k);
  return 0;
}

Texts preview_texts(const Json& def) {
  const Json& ts = jr::object(def, "titleScreen");
  Texts t;
  t.title = jr::text(def, "title", t.title);
  t.eyebrow = jr::text(ts, "eyebrow", t.eyebrow);
  t.start_label = jr::text(ts, "startLabel", t.start_label);
  t.subtitle = jr::text(ts, "subtitle");
  // An empty subtitle borrows the game's intro, so the preview can show a line that the subtitle
  // field does not.
  if (t.subtitle.isEmpty()) t.subtitle = jr::text(def, "intro");
  return t;
}

QString preset_id(const Json& preset) { return jr::text(preset, "id", QStringLiteral("storybook")); }
QString preset_name(const Json& preset) { return jr::text(preset, "name", preset_id(preset)); }
QString preset_tooltip(const Json& preset) { return jr::text(preset, "blurb", QStringLiteral("Ready to customise")); }

// Returns a reference, possibly to the argument itself, so the caller must keep start_presets
// alive while using the result.
const Json& start_preset_choices(const Json& start_presets) {
  return start_presets.is_array() && !start_presets.empty() ? start_presets : builtin_start_presets();
}

void apply_start_preset(Document& doc, const Json& preset) {
  Json& ts = doc._title_screen();
  put(ts, "template", jr::text(preset, "id", QStringLiteral("papercraft")));
  // Falls back in steps: the preset's text, then what the game already has, then the stock text. A
  // preset without its own wording therefore keeps the creator's.
  put(ts, "eyebrow", jr::text(preset, "eyebrow", jr::text(ts, "eyebrow", QStringLiteral("A new adventure"))));
  put(ts, "startLabel", jr::text(preset, "startLabel", jr::text(ts, "startLabel", QStringLiteral("Start"))));
  // Unlike the two texts above, the accent does not fall back to the game's current one: a preset
  // without an accent resets it to the default.
  put(ts, "accent", jr::text(preset, "accent", kAccentDefault));
  doc.touch_rest();
}

void apply_start_accent(Document& doc, int k) {
  if (k < 0 || k >= int(START_ACCENTS.size())) return;
  doc._title_screen()["accent"] = START_ACCENTS[size_t(k)];
  doc.touch_rest();
}

QString start_field_text(const Json& def, StartField field) {
  const Json& ts = jr::object(def, "titleScreen");
  switch (field) {
    case StartField::Title: return jr::text(def, "title");
    case StartField::Eyebrow: return jr::text(ts, "eyebrow");
    case StartField::Subtitle: return jr::text(ts, "subtitle");
    case StartField::StartLabel: return jr::text(ts, "startLabel", QStringLiteral("Start"));
  }
  return {};
}

void apply_start_field(Document& doc, StartField field, const QString& typed) {
  const QString v = first_chars(typed, limit_of(field));
  // Write def's own keys before taking the titleScreen reference: inserting into def may move it.
  if (field == StartField::Title) put(doc.def, "title", v);
  // The subtitle is stored twice, as intro here and as subtitle below. Clearing the field empties
  // both, so preview_texts cannot bring an old intro back.
  if (field == StartField::Subtitle) put(doc.def, "intro", v);
  Json& ts = doc._title_screen();
  if (field == StartField::Eyebrow) put(ts, "eyebrow", v);
  if (field == StartField::Subtitle) put(ts, "subtitle", v);
  if (field == StartField::StartLabel) put(ts, "startLabel", v);
  doc.touch_rest();
}

}  // namespace title
