#include "zevador_edit/store/store_shelf.h"

#include "common/settings.h"
#include "zevador_edit/shelf/inspector.h"
#include "zevador_edit/shelf/shelf_card.h"
#include "zevador_edit/shelf/texture_cache.h"
#include "zevador_edit/store/listing.h"
#include "zevador_edit/store/shelf_load.h"
#include "zevador_edit/store/shop_flow.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/kit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QColor ink_of(BadgeInk ink) {
  switch (ink) {
    case BadgeInk::Cyan: return ec::CYAN;
    case BadgeInk::Green: return ec::GREEN;
    case BadgeInk::Gold: break;
  }
  return ec::GOLD;
}

ShelfCard* listing_card(Editor& ed, const Json& item) {
  const Listing l = read_listing(item);
  const QString key = listing_texture_key(l);
  TextureCache& textures = *ed.textures;
  const Badge badge = listing_badge(l);
  ShelfCard* card = _card(&textures._remote_tex(key, listing_image_url(SITE(), l)), l.name, listing_shelf_line(l),
                          badge.text, ink_of(badge.ink), false);
  card->setObjectName(QStringLiteral("listing_") + l.id);
  // The image is fetched in the background; the card shows it once it lands.
  textures.follow(key, card, [card](const QImage& img) { card->set_picture(img); });
  card->on_press = card->on_enter = [&ed, item] { _show_store_info(ed, item); };
  return card;
}
}  // namespace

QWidget* _shelves_column(Editor& ed) {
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
    QPushButton* b = kit::_chrome_btn(QString::fromLatin1(SHOP_TAGS[i].label), ed.shop.shop_tag == id, 9, QSize(82, 24));
    b->setObjectName(QStringLiteral("shelf_") + (id.isEmpty() ? QStringLiteral("all") : id));
    QObject::connect(b, &QPushButton::clicked, b, [&ed, id] {
      if (press_shelf(ed.shop, id) == ShelfPress::Gate) {
        _show_adult_gate(ed);
        return;
      }
      _load_shop(ed);
      ed._rebuild_bottom();
    });
    grid->addWidget(b, int(i / 2), int(i % 2));
  }
  v->addLayout(grid);
  v->addStretch(1);
  return col;
}

void _fill_store_shelf(Editor& ed, QHBoxLayout* row) {
  const QString line = shelf_line(ed.shop);
  if (!line.isEmpty()) {
    QLabel* l = kit::_lab(line, 11, ec::MUTED);
    l->setObjectName(QStringLiteral("storeLine"));
    l->setMinimumWidth(360);
    row->addWidget(l, 0, Qt::AlignVCenter);
    return;
  }
  for (const Json& item : ed.shop.shop_items) row->addWidget(listing_card(ed, item), 0, Qt::AlignTop);
}

void _show_store_info(Editor& ed, const Json& item) {
  const Listing l = read_listing(item);
  _show_info(ed, QStringLiteral("KQ Store"), l.name, listing_info_text(l));
  QVBoxLayout* actions = info_actions(ed);
  if (!actions) return;
  QPushButton* act = kit::_btn(listing_action_label(l), !l.mine);
  act->setObjectName(QStringLiteral("storeAction"));
  if (l.mine) {
    QObject::connect(act, &QPushButton::clicked, act, [&ed, item] { _unlist_item(ed, item); });
  } else {
    act->setEnabled(!ed.shop.shop_busy);
    QObject::connect(act, &QPushButton::clicked, act, [&ed, item] { _buy_store_item(ed, item); });
  }
  actions->addWidget(act);
}

void _show_adult_gate(Editor& ed) {
  _show_info(ed, QStringLiteral("18+ shelf"), QStringLiteral("Adults only"),
             QStringLiteral("This shelf can hold grown-up artwork, so it stays closed until you confirm your age. "
                            "Enter your birth year."));
  QVBoxLayout* actions = info_actions(ed);
  if (!actions) return;
  auto* holder = new QWidget;
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(5);
  QLineEdit* year = kit::_field(ed.shop.birth_year, QStringLiteral("1990"), [&ed](const QString& t) { ed.shop.birth_year = t; });
  year->setObjectName(QStringLiteral("birthYear"));
  year->setMaximumWidth(90);
  year->setFixedHeight(32);
  QPushButton* confirm = kit::_btn(QStringLiteral("CONFIRM"));
  QObject::connect(confirm, &QPushButton::clicked, confirm, [&ed] { _confirm_adult(ed); });
  row->addWidget(year);
  row->addWidget(confirm);
  actions->addWidget(holder);
}
