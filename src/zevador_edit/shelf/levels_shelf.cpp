// The LEVELS chip's cards: the game's levels, the ready-made levels and the blank level.
#include "zevador_edit/shelf/card_faces.h"
#include "zevador_edit/shelf/inspector.h"
#include "zevador_edit/shelf/inspector_texts.h"
#include "zevador_edit/shelf/levels.h"
#include "zevador_edit/shelf/shelf_card.h"
#include "zevador_edit/shelf/shelf_row.h"
#include "zevador_edit/workspace/editor.h"

#include <QHBoxLayout>

namespace {
void show(Editor& ed, const InfoText& t) { _show_info(ed, t.kicker, t.name, t.desc); }

const Json* entry(const Json& list, int i) {
  return list.is_array() && i >= 0 && size_t(i) < list.size() ? &list[size_t(i)] : nullptr;
}

void add(QHBoxLayout* row, ShelfCard* card) { row->addWidget(card, 0, Qt::AlignTop); }
}  // namespace

void _fill_levels_shelf(Editor& ed, QHBoxLayout* row) {
  const QString tile = ed.doc.default_tile;
  const Json& maps = ed.doc.maps();
  int current = -1;
  if (ed.doc._has_map()) {
    ed.doc._map();  // brings map_i into range
    current = ed.doc.map_i;
  }
  for (int i = 0; i < int(maps.size()); ++i) {
    ShelfCard* card = _face_card(ed, level_card(maps[size_t(i)], i, i == current, tile));
    card->on_press = [&ed, i] { _open_level(ed, i); };
    card->on_enter = [&ed, i] {
      if (const Json* m = entry(ed.doc.maps(), i)) show(ed, level_info(*m));
    };
    add(row, card);
  }
  const Json& presets = ed.doc.level_presets;
  for (int i = 0; presets.is_array() && i < int(presets.size()); ++i) {
    ShelfCard* card = _face_card(ed, preset_card(presets[size_t(i)], tile));
    card->on_press = [&ed, i] { _add_preset_level(ed, i); };
    card->on_enter = [&ed, i] {
      if (const Json* p = entry(ed.doc.level_presets, i)) show(ed, preset_info(*p));
    };
    add(row, card);
  }
  ShelfCard* blank = _face_card(ed, blank_level_card());
  blank->on_press = [&ed] { _add_blank_level(ed); };
  blank->on_enter = [&ed] { show(ed, blank_level_info()); };
  add(row, blank);
}
