// The shelf row: palette objects, placeables and notes for the current chip and mode.
#include "zevador_edit/shelf/inspector.h"
#include "zevador_edit/shelf/inspector_texts.h"
#include "zevador_edit/shelf/shelf_card.h"
#include "zevador_edit/shelf/shelf_row.h"
#include "zevador_edit/shelf/texture_cache.h"
#include "zevador_edit/create/gen_card.h"
#include "zevador_edit/store/sell_panel.h"
#include "zevador_edit/store/store_shelf.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/kit.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
void show(Editor& ed, const InfoText& t) { _show_info(ed, t.kicker, t.name, t.desc); }

const Json* placeable_at(Editor& ed, int index) {
  const Json& list = ed.doc.placeables;
  if (index < 0 || !list.is_array() || size_t(index) >= list.size()) return nullptr;
  return &list[size_t(index)];
}

void add_note(QHBoxLayout* row, const ShelfItem& item) {
  QLabel* note = kit::_lab(item.text, 11, ec::MUTED);
  note->setObjectName(QStringLiteral("shelfNote"));
  note->setMinimumWidth(item.min_width);
  row->addWidget(note, 0, Qt::AlignVCenter);
}
}  // namespace

ShelfCard* _face_card(Editor& ed, const CardFace& face) {
  const QImage* picture = nullptr;
  QString key;
  if (ed.textures) switch (face.picture) {
      case Picture::Ground:
        picture = &ed.textures->_ground_tex(face.picture_id);
        key = TextureCache::ground_key(face.picture_id);
        break;
      case Picture::Object:
        picture = &ed.textures->_object_tex(face.picture_id);
        key = TextureCache::object_key(face.picture_id);
        break;
      case Picture::Sprite:
        picture = &ed.textures->_sprite_tex(face.picture_id);
        key = TextureCache::sprite_key(face.picture_id);
        break;
      case Picture::None: break;
    }
  ShelfCard* card =
      _card(picture, face.name, face.sub, face.badge, face.ink == Ink::Green ? ec::GREEN : ec::CYAN, face.active);
  // Art is fetched or decoded in the background and may land after the card is built.
  if (!key.isEmpty()) ed.textures->follow(key, card, [card](const QImage& img) { card->set_picture(img); });
  return card;
}

ShelfCard* _object_card(Editor& ed, const QString& id) {
  ShelfCard* card = _face_card(ed, object_card(ed.doc.palette, id, ed.canvas.tool));
  card->on_press = [&ed, id] {
    ed.canvas.tool = {{"mode", "object"}, {"obj", id.toStdString()}, {"rot", 0}};
    ed.canvas.sel = Json::object();
    ed._refresh_build_ui();
    show(ed, object_info(ed.doc.palette, id));
  };
  card->on_enter = [&ed, id] { show(ed, object_info(ed.doc.palette, id)); };
  return card;
}

ShelfCard* _placeable_card(Editor& ed, int index) {
  const Json* person = placeable_at(ed, index);
  static const Json nobody = Json::object();
  ShelfCard* card = _face_card(ed, placeable_card(person ? *person : nobody, ed.canvas.tool));
  card->on_press = [&ed, index] {
    const Json* p = placeable_at(ed, index);
    if (!p) return;
    ed.canvas.tool = {{"mode", "entity"}, {"person", *p}};
    ed.canvas.sel = Json::object();
    ed._refresh_build_ui();
    // The rebuild left the list alone, so the index still names the same placeable.
    if ((p = placeable_at(ed, index))) {
      show(ed, placeable_info(*p));
      _show_sell_controls(ed, *p);
    }
  };
  card->on_enter = [&ed, index] {
    if (const Json* p = placeable_at(ed, index)) show(ed, placeable_info(*p));
  };
  return card;
}

void _fill_shelf(Editor& ed, QHBoxLayout* row) {
  const std::vector<ShelfItem> items =
      shelf_row(ed.shelf.chip, ed.shelf.mode, ed.doc._has_map(), ed.doc.palette, ed.doc.placeables);
  for (const ShelfItem& item : items) {
    switch (item.kind) {
      case ShelfItem::Kind::Levels: _fill_levels_shelf(ed, row); break;
      case ShelfItem::Kind::Object: row->addWidget(_object_card(ed, QString::fromStdString(item.object_id)), 0, Qt::AlignTop); break;
      case ShelfItem::Kind::Placeable: row->addWidget(_placeable_card(ed, item.placeable), 0, Qt::AlignTop); break;
      case ShelfItem::Kind::Note: add_note(row, item); break;
      case ShelfItem::Kind::Store: _fill_store_shelf(ed, row); break;
      case ShelfItem::Kind::Gen: row->addWidget(_gen_card(ed), 0, Qt::AlignTop); break;
    }
  }
}
