// The LEVELS chip's cards: the game's levels, the ready-made levels and the blank level.
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/shelf/card_faces.h"
#include "zevador_edit/shelf/inspector_texts.h"
#include "zevador_edit/shelf/levels.h"
#include "zevador_edit/shelf/shelf_card.h"
#include "zevador_edit/shelf/shelf_row.h"

#include <QHBoxLayout>

namespace shelf {
namespace {
// Aligned to the top, so a card does not sit in the middle of a taller row.
void add(QHBoxLayout* row, ShelfCard* card) { row->addWidget(card, 0, Qt::AlignTop); }
}  // namespace

// Adds the game's levels, then the presets, then the blank card, which is there even when both
// lists are empty. The preview keys carry a prefix, so level 0 ("level:0") and preset 0
// ("preset:0") stay apart.
void _fill_levels_shelf(EditorModel& m, QHBoxLayout* row) {
  const QString tile = m.doc.default_tile;
  const Json& maps = m.doc.maps();
  // Stays -1 without a map, which matches no index, so no card is drawn as current.
  int current = -1;
  if (m.doc._has_map()) {
    m.doc._map();  // brings map_i into range
    current = m.doc.map_i;
  }
  for (int i = 0; i < int(maps.size()); ++i) {
    const Json& map = maps[size_t(i)];
    ShelfCard* card = _face_card(m, level_card(map, i, i == current, tile));
    // The press keeps the index rather than the map, and _open_level checks its range again at
    // that moment. The model is held by reference and must outlive the card.
    card->on_press = [&m, i] { _open_level(m, i); };
    previews(m, card, QStringLiteral("level:%1").arg(i), level_info(map));
    add(row, card);
  }
  const Json& presets = m.doc.level_presets;
  for (int i = 0; presets.is_array() && i < int(presets.size()); ++i) {
    const Json& preset = presets[size_t(i)];
    ShelfCard* card = _face_card(m, preset_card(preset, tile));
    card->on_press = [&m, i] { _add_preset_level(m, i); };
    previews(m, card, QStringLiteral("preset:%1").arg(i), preset_info(preset));
    add(row, card);
  }
  ShelfCard* blank = _face_card(m, blank_level_card());
  blank->on_press = [&m] { _add_blank_level(m); };
  previews(m, blank, QStringLiteral("blank"), blank_level_info());
  add(row, blank);
}
}  // namespace shelf
