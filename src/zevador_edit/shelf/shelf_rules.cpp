/*
 * Decides what the shelf lists from the chip, the mode and the palette and placeables JSON,
 * touching neither widgets nor the model. The result of shelf_row is an ordered list of items that
 * carry ids and indexes instead of the entries themselves; placeable_at later turns an index back
 * into its entry.
 */
#include "zevador_edit/shelf/shelf_rules.h"

namespace {
using Kind = ShelfItem::Kind;

ShelfItem note(const char* text, int min_width) {
  return {Kind::Note, {}, -1, QString::fromUtf8(text), min_width};
}
}  // namespace

QString shelf_note(ShelfMode mode) {
  return mode == ShelfMode::Build ? QStringLiteral("Build · ground, nature and structures")
                                  : QStringLiteral("Buy · furnishings, characters and decor");
}

QString object_cat(const Json& entry) { return jr::text(entry, "cat", QStringLiteral("Things")); }

bool is_build_cat(const QString& cat) {
  for (const char* c : BUILD_CATS)
    if (cat == QLatin1String(c)) return true;
  return false;
}

std::vector<std::string> mode_object_ids(const Json& palette, ShelfMode mode) {
  std::vector<std::string> ids;
  // Comparing the two truths puts each object in exactly one mode: Build takes the BUILD_CATS, Buy
  // the rest. An entry without "cat" counts as "Things" and so shows in Buy.
  for (const auto& [id, entry] : jr::object(palette, "objects").items())
    if (is_build_cat(object_cat(entry)) == (mode == ShelfMode::Build)) ids.push_back(id);
  return ids;
}

bool shows_ground_column(ShelfMode mode, const QString& chip, bool has_map) {
  return mode == ShelfMode::Build && has_map && (chip == u"all" || chip == u"launcher");
}

QString ground_column_title(const QString& projection, const QString& template_id) {
  return projection != u"iso" && template_id == u"2d" ? QStringLiteral("PAINT LEVEL") : QStringLiteral("PAINT GROUND");
}

std::vector<ShelfItem> shelf_row(const QString& chip, ShelfMode mode, bool has_map, const Json& palette,
                                 const Json& placeables) {
  std::vector<ShelfItem> row;
  static const Json kNobody = Json::array();
  const Json& people = placeables.is_array() ? placeables : kNobody;
  // The chips answered before the has_map test below work without a map.
  if (chip == u"levels") return {{Kind::Levels}};
  if (chip == u"store") return {{Kind::Store}};
  if (chip == u"purch") {
    // Stores the position in the full list, not among the bought ones: if entries 0 and 2 are
    // bought, the items carry 0 and 2.
    for (size_t i = 0; i < people.size(); ++i)
      if (jr::truth(people[i], "fromStore")) row.push_back({Kind::Placeable, {}, int(i)});
    if (row.empty()) row.push_back(note("Nothing bought yet. Browse the KQ STORE for sprites made by other creators.", 340));
    return row;
  }
  if (chip == u"gen") return {{Kind::Gen}};
  if (!has_map) return {note("Pick a ready-made level under LEVELS first. A complete map arrives instantly and free.", 360)};
  if (chip == u"all" || chip == u"launcher")
    for (std::string& id : mode_object_ids(palette, mode)) row.push_back({Kind::Object, std::move(id)});
  if (chip == u"all" || chip == u"mine") {
    for (size_t i = 0; i < people.size(); ++i) row.push_back({Kind::Placeable, {}, int(i)});
    if (chip == u"mine" && people.empty()) row.push_back(note("Nothing here yet. CREATE a character, or GENERATE a sprite.", 300));
  }
  if (chip == u"all" && mode == ShelfMode::Buy) row.push_back({Kind::Gen});
  return row;
}

const Json* placeable_at(const Json& placeables, int index) {
  // The default index of -1 ends here as nullptr. A pointer returned below points into the list
  // itself, so it must not be kept across a change of the list.
  if (index < 0 || !placeables.is_array() || size_t(index) >= placeables.size()) return nullptr;
  return &placeables[size_t(index)];
}
