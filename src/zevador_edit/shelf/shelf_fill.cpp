// The shelf row: palette objects, placeables and notes for the current chip and mode.
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/create/gen_card.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/shelf/lazy_cards.h"
#include "zevador_edit/shelf/shelf_card.h"
#include "zevador_edit/shelf/shelf_ops.h"
#include "zevador_edit/shelf/shelf_row.h"
#include "zevador_edit/shelf/shelf_rules.h"
#include "zevador_edit/shelf/texture_cache.h"
#include "zevador_edit/store/store_shelf.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/kit.h"

#include <QHBoxLayout>
#include <QLabel>

namespace shelf {
namespace {
// Read from the model at each call, so a card built late, when the view reaches it, gets the tool
// held at that moment and not the one held when the row was filled.
QString held(const EditorModel& m) { return canvas::tool_for(m.canvas.tool).holds(m.canvas.tool); }

void add_note(QHBoxLayout* row, const ShelfItem& item) {
  QLabel* note = kit::_lab(item.text, 11, ec::MUTED);
  note->setObjectName(QStringLiteral("shelfNote"));
  note->setMinimumWidth(item.min_width);
  row->addWidget(note, 0, Qt::AlignVCenter);
}
// Gives the face a card will have without building a widget or asking the texture cache. It has to
// call object_card and placeable_card just as _object_card and _placeable_card do, or the size
// measured here would not fit the card made later. An index that finds no placeable gives the face
// of an empty object.
CardFace face_of(const EditorModel& m, const ShelfItem& item) {
  if (item.kind == ShelfItem::Kind::Object) return object_card(m.doc.palette, QString::fromStdString(item.object_id), held(m));
  const Json* person = placeable_at(m.doc.placeables, item.placeable);
  return placeable_card(person ? *person : Json::object(), held(m));
}

// Each card's size is measured from its texts now; the widget is made when the view comes near.
LazyCards* lazy_run(EditorModel& m, QScrollArea* area, int gap, std::vector<ShelfItem> run) {
  std::vector<QSize> sizes;
  sizes.reserve(run.size());
  for (const ShelfItem& item : run) {
    const CardFace face = face_of(m, item);
    sizes.push_back(ShelfCard::size_for(face.name, face.sub, face.badge));
  }
  // The run moves into the closure only after the loop above has read it. The model is held by
  // reference and so must outlive the closure. The argument i counts within the run, not within
  // placeables: in a run of two objects and then placeable 0, i = 2 builds placeable 0.
  auto make = [&m, run = std::move(run)](int i) {
    const ShelfItem& item = run[size_t(i)];
    return item.kind == ShelfItem::Kind::Object ? _object_card(m, QString::fromStdString(item.object_id))
                                                : _placeable_card(m, item.placeable);
  };
  return new LazyCards(area, sizes, gap, std::move(make));
}
}  // namespace

void previews(EditorModel& m, ShelfPressable* w, const QString& key, const InfoText& text) {
  // The handlers keep their own copies of key and text. The key lets end_preview ignore a leave
  // that comes late: after entering A and then B, leaving A finds B's key in the inspector and
  // changes nothing.
  w->on_enter = [&m, key, text] { preview(m, key, text); };
  w->on_leave = [&m, key] { end_preview(m, key); };
}

// Each case takes the picture and the cache key of the same kind, since the key is what later
// brings the fetched art to this card. With Picture::None both stay empty, and the card is built
// without a picture and follows nothing.
ShelfCard* _face_card(EditorModel& m, const CardFace& face) {
  TextureCache* textures = m.textures.get();
  const QImage* picture = nullptr;
  QString key;
  switch (face.picture) {
    case Picture::Ground:
      picture = &textures->_ground_tex(face.picture_id);
      key = TextureCache::ground_key(face.picture_id);
      break;
    case Picture::Object:
      picture = &textures->_object_tex(face.picture_id);
      key = TextureCache::object_key(face.picture_id);
      break;
    case Picture::Sprite:
      picture = &textures->_sprite_tex(face.picture_id);
      key = TextureCache::sprite_key(face.picture_id);
      break;
    case Picture::None: break;
  }
  ShelfCard* card = _card(picture, face.name, face.sub, face.badge, face.ink == Ink::Green ? ec::GREEN : ec::CYAN, face.active);
  // Art is fetched or decoded in the background and may land after the card is built.
  if (!key.isEmpty()) textures->follow(key, card, [card](const QImage& img) { card->set_picture(img); });
  return card;
}

ShelfCard* _object_card(EditorModel& m, const QString& id) {
  ShelfCard* card = _face_card(m, object_card(m.doc.palette, id, held(m)));
  // The same object_key goes to hold_key, to the preview and, through choose_object, to the chosen
  // card, so they can be compared.
  card->hold_key = object_key(id);
  card->on_press = [&m, id] { choose_object(m, id); };
  previews(m, card, object_key(id), object_info(m.doc.palette, id));
  return card;
}

ShelfCard* _placeable_card(EditorModel& m, int index) {
  // Static because p is a reference and needs an object that outlives the expression when the
  // index finds nobody.
  static const Json nobody = Json::object();
  const Json* person = placeable_at(m.doc.placeables, index);
  const Json& p = person ? *person : nobody;
  ShelfCard* card = _face_card(m, placeable_card(p, held(m)));
  card->hold_key = placeable_key(p);
  // Captures the index, not the entry: choose_placeable looks it up again at the press and does
  // nothing when it is out of range. The index means this card only while the list keeps its
  // order.
  card->on_press = [&m, index] { choose_placeable(m, index); };
  previews(m, card, placeable_key(p), placeable_info(p));
  return card;
}

void _fill_shelf(EditorModel& m, QHBoxLayout* row, QScrollArea* area) {
  const std::vector<ShelfItem> items =
      shelf_row(m.shelf.chip, m.shelf.mode, m.doc._has_map(), m.doc.palette, m.doc.placeables);
  std::vector<ShelfItem> run;  // object and placeable cards in a row, made as they come near the view
  // Closes the current run as one LazyCards widget. It must be called before any other item is
  // added, or the cards gathered so far would land behind that item.
  auto end_run = [&] {
    if (!run.empty()) row->addWidget(lazy_run(m, area, row->spacing(), std::move(run)), 0, Qt::AlignTop);
    // Puts the moved-from vector back into a known empty state before the next run is gathered.
    run.clear();
  };
  for (const ShelfItem& item : items) {
    if (item.kind == ShelfItem::Kind::Object || item.kind == ShelfItem::Kind::Placeable) {
      run.push_back(item);
      continue;
    }
    end_run();
    switch (item.kind) {
      case ShelfItem::Kind::Levels: _fill_levels_shelf(m, row); break;
      case ShelfItem::Kind::Note: add_note(row, item); break;
      case ShelfItem::Kind::Store: store::_fill_store_shelf(m, row); break;
      case ShelfItem::Kind::Gen: row->addWidget(create::_gen_card(m), 0, Qt::AlignTop); break;
      // These two kinds were gathered into the run above and do not reach the switch; they are
      // listed so that it names every kind.
      case ShelfItem::Kind::Object:
      case ShelfItem::Kind::Placeable: break;
    }
  }
  // Adds a run that reaches the end of the list. The launcher chip with a map lists objects only,
  // so without this call its shelf would stay empty.
  end_run();
}
}  // namespace shelf
