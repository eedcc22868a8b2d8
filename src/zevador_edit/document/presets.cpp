/*
 * Supplies fixed tables: the start-screen looks as a JSON list and the display names of template
 * ids. The list is built once and shared, while a label is worked out on each call.
 */
#include "zevador_edit/document/presets.h"

#include "common/text.h"

const Json& builtin_start_presets() {
  // The lambda runs on the first call only, and C++ makes that initialisation thread-safe; later
  // calls return the same list.
  static const Json presets = [] {
    struct P { const char *id, *name, *eyebrow, *start, *accent; };
    const P rows[] = {
        {"emberfall", "Emberfall", "An epic of ash and gold", "New game", "#e8a33c"},
        {"neoncircuit", "Neon Circuit", "Ready player one", "Press start", "#45e3ff"},
        {"driftwood", "Driftwood Vale", "A gentle life by the sea", "Come inside", "#c95f38"},
        {"hollowmoon", "Hollow Moon", "Under a watchful moon", "Enter", "#a99cff"},
        {"skybound", "Skybound", "Adventure above the clouds", "Take off", "#e08a2c"},
        {"playbox", "Playbox", "Time to play", "Play", "#ff5f6d"},
        {"redline", "Redline", "Season one", "Race", "#e63946"},
        {"terminal", "Terminal", "awaiting operator input", "Start", "#4dff88"},
        {"papercraft", "Papercraft", "A tale in three chapters", "Begin", "#a34d2e"},
        {"deepsea", "Deep Sea", "Beneath the last lighthouse", "Dive", "#4fd6ff"},
    };
    Json list = Json::array();
    // Pairs that each begin with a string become one JSON object, so the first row turns into an
    // object whose "id" is "emberfall".
    for (const P& p : rows)
      list.push_back({{"id", p.id}, {"name", p.name}, {"eyebrow", p.eyebrow}, {"startLabel", p.start}, {"accent", p.accent}});
    return list;
  }();
  return presets;
}

// Ids match exactly, case included: "vn" gives "Visual Novel", but "VN" falls through to
// title_case.
QString template_label(const QString& id) {
  if (id == u"iso") return QStringLiteral("Isometric");
  if (id == u"top") return QStringLiteral("Top-down");
  if (id == u"2d") return QStringLiteral("Side-on 2D");
  if (id == u"farm") return QStringLiteral("Farm & Town");
  if (id == u"vn") return QStringLiteral("Visual Novel");
  if (id == u"learning") return QStringLiteral("Learning");
  return title_case(id);
}
