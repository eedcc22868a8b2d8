/*
 * Builds the store's widgets from the model: the shelf buttons, the cards or the one line in their
 * place, and the rows the inspector shows for a listing or the age gate. The widgets hold no store
 * state of their own. They read m.shop when they are made, and their handlers pass the press on to
 * store_choice or to the flows, which note the aspects that changed. The handlers keep a reference
 * to the model, so it must outlive the widgets.
 */
#include "zevador_edit/store/store_shelf.h"

#include "common/settings.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/shelf/shelf_card.h"
#include "zevador_edit/shelf/shelf_row.h"
#include "zevador_edit/shelf/texture_cache.h"
#include "zevador_edit/store/listing.h"
#include "zevador_edit/store/shelf_load.h"
#include "zevador_edit/store/shop_flow.h"
#include "zevador_edit/store/store_choice.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/kit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace store {
namespace {
QColor ink_of(BadgeInk ink) {
  switch (ink) {
    case BadgeInk::Cyan: return ec::CYAN;
    case BadgeInk::Green: return ec::GREEN;
    // Gold leaves the switch and shares the last return, so the function has a colour to give for
    // a value outside the enum too.
    case BadgeInk::Gold: break;
  }
  return ec::GOLD;
}

ShelfCard* listing_card(EditorModel& m, const Json& item) {
  const Listing l = read_listing(item);
  const QString key = listing_texture_key(l);
  TextureCache& textures = *m.textures;
  const Badge badge = listing_badge(l);
  ShelfCard* card = shelf::_card(&textures._remote_tex(key, listing_image_url(SITE(), l)), l.name, listing_shelf_line(l),
                                 badge.text, ink_of(badge.ink), false);
  card->setObjectName(QStringLiteral("listing_") + l.id);
  // The image is fetched in the background; the card shows it once it lands.
  textures.follow(key, card, [card](const QImage& img) { card->set_picture(img); });
  // The listing is captured by value, because a later load can replace shop_items while this card
  // still stands.
  card->on_press = [&m, item] { _show_store_info(m, item); };
  // The preview takes its key and texts from the same listing_choice that a press uses, so
  // crossing a card and pressing it show the same words.
  const InspectorChoice shown = listing_choice(item);
  shelf::previews(m, card, shown.key, shown.text);
  return card;
}
}  // namespace

QWidget* _shelves_column(EditorModel& m) {
  auto* col = new QWidget;
  col->setObjectName(QStringLiteral("shelvesColumn"));
  auto* v = new QVBoxLayout(col);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(5);
  QLabel* heading = kit::_lab(QStringLiteral("SHELVES"), 9, ec::MUTED, true);
  heading->setWordWrap(false);
  v->addWidget(heading);
  auto* grid = new QGridLayout;
  grid->setSpacing(4);
  for (size_t i = 0; i < SHOP_TAGS.size(); ++i) {
    const QString id = QString::fromLatin1(SHOP_TAGS[i].id);
    // Whether a button looks chosen is settled here, once, by comparing its id with shop_tag; a
    // change of shelf shows only when the column is built again.
    QPushButton* b = kit::_chrome_btn(QString::fromLatin1(SHOP_TAGS[i].label), m.shop.shop_tag == id, 9, QSize(82, 24));
    b->setObjectName(QStringLiteral("shelf_") + (id.isEmpty() ? QStringLiteral("all") : id));
    QObject::connect(b, &QPushButton::clicked, b, [&m, id] { press_shelf_button(m, id); });
    // Row i / 2 and column i % 2 fill the grid from left to right: the ninth shelf, i = 8, stands
    // alone in row 4, column 0.
    grid->addWidget(b, int(i / 2), int(i % 2));
  }
  v->addLayout(grid);
  v->addStretch(1);
  return col;
}

void _fill_store_shelf(EditorModel& m, QHBoxLayout* row) {
  // A line from shelf_line takes the place of the cards, even if shop_items still holds listings;
  // the cards appear only when it is empty.
  const QString line = shelf_line(m.shop);
  if (!line.isEmpty()) {
    QLabel* l = kit::_lab(line, 11, ec::MUTED);
    l->setObjectName(QStringLiteral("storeLine"));
    l->setMinimumWidth(360);
    row->addWidget(l, 0, Qt::AlignVCenter);
    return;
  }
  for (const Json& item : m.shop.shop_items) row->addWidget(listing_card(m, item), 0, Qt::AlignTop);
}

QWidget* _listing_action(EditorModel& m, const Json& listing) {
  const Listing l = read_listing(listing);
  QPushButton* act = kit::_btn(listing_action_label(l), !l.mine);
  act->setObjectName(QStringLiteral("storeAction"));
  // The button acts on the listing it was made for, whatever the pointer crossed since.
  if (l.mine) {
    QObject::connect(act, &QPushButton::clicked, act, [&m, listing] { _unlist_item(m, listing); });
  } else {
    // Only buying is greyed out while another store action waits. This is read once, so set_busy
    // notes the inspector at each change, and the flows test shop_busy again when they start.
    act->setEnabled(!m.shop.shop_busy);
    QObject::connect(act, &QPushButton::clicked, act, [&m, listing] { _buy_store_item(m, listing); });
  }
  return act;
}

QWidget* _age_gate_row(EditorModel& m) {
  auto* holder = new QWidget;
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(5);
  // Typing writes into the model, and that is how the year reaches CONFIRM: _confirm_adult is
  // given the model and nothing else.
  QLineEdit* year = kit::_field(m.shop.birth_year, QStringLiteral("1990"), [&m](const QString& t) { m.shop.birth_year = t; });
  year->setObjectName(QStringLiteral("birthYear"));
  year->setMaximumWidth(90);
  year->setFixedHeight(32);
  QPushButton* confirm = kit::_btn(QStringLiteral("CONFIRM"));
  confirm->setObjectName(QStringLiteral("confirmAdult"));
  QObject::connect(confirm, &QPushButton::clicked, confirm, [&m] { _confirm_adult(m); });
  row->addWidget(year);
  row->addWidget(confirm);
  return holder;
}
}  // namespace store
