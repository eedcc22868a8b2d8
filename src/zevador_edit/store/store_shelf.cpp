#include "zevador_edit/store/store_shelf.h"

#include "common/settings.h"
#include "zevador_edit/shelf/texture_cache.h"
#include "zevador_edit/store/listing.h"
#include "zevador_edit/store/listing_card.h"
#include "zevador_edit/store/shelf_load.h"
#include "zevador_edit/store/shop_flow.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/kit.h"
#include "zevador_edit/workspace/rebuild.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

void show_info_in(const InfoTarget& info, const QString& kicker, const QString& name, const QString& desc) {
  if (info.kicker) info.kicker->setText(kicker.toUpper());
  if (info.name) info.name->setText(name);
  if (info.desc) info.desc->setText(desc);
  if (info.actions) clear_layout(info.actions);
}

QWidget* _shelves_column(Editor& ed, const InfoTarget& info) {
  auto* col = new QWidget;
  col->setObjectName(QStringLiteral("shelvesColumn"));
  auto* v = new QVBoxLayout(col);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(5);
  v->addWidget(kit::_lab(QStringLiteral("SHELVES"), 9, ec::MUTED, true));
  auto* grid = new QGridLayout;
  grid->setSpacing(4);
  for (size_t i = 0; i < SHOP_TAGS.size(); ++i) {
    const QString id = QString::fromLatin1(SHOP_TAGS[i].id);
    QPushButton* b = kit::_chrome_btn(QString::fromLatin1(SHOP_TAGS[i].label), ed.shop.shop_tag == id, 9, QSize(78, 24));
    b->setObjectName(QStringLiteral("shelf_") + (id.isEmpty() ? QStringLiteral("all") : id));
    QObject::connect(b, &QPushButton::clicked, col, [&ed, info, id] {
      if (press_shelf(ed.shop, id) == ShelfPress::Gate) {
        _show_adult_gate(ed, info);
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

void _fill_store_shelf(Editor& ed, QBoxLayout* row, const InfoTarget& info) {
  const QString line = shelf_line(ed.shop);
  if (!line.isEmpty()) {
    QLabel* l = kit::_lab(line, 11, ec::MUTED);
    l->setObjectName(QStringLiteral("storeLine"));
    l->setMinimumWidth(360);
    row->addWidget(l, 0, Qt::AlignVCenter);
    return;
  }
  for (const Json& item : ed.shop.shop_items) {
    const Listing l = read_listing(item);
    QWidget* card = listing_card(*ed.textures, l, [&ed, info, item] { _show_store_info(ed, info, item); });
    row->addWidget(card);
  }
  row->addStretch(1);
}

void _show_store_info(Editor& ed, const InfoTarget& info, const Json& item) {
  const Listing l = read_listing(item);
  show_info_in(info, QStringLiteral("KQ Store"), l.name, listing_info_text(l));
  if (!info.actions) return;
  QPushButton* act = kit::_btn(listing_action_label(l), !l.mine);
  act->setObjectName(QStringLiteral("storeAction"));
  if (l.mine) {
    QObject::connect(act, &QPushButton::clicked, act, [&ed, item] { _unlist_item(ed, item); });
  } else {
    act->setEnabled(!ed.shop.shop_busy);
    QObject::connect(act, &QPushButton::clicked, act, [&ed, item] { _buy_store_item(ed, item); });
  }
  info.actions->addWidget(act);
}

void _show_adult_gate(Editor& ed, const InfoTarget& info) {
  show_info_in(info, QStringLiteral("18+ shelf"), QStringLiteral("Adults only"),
               QStringLiteral("This shelf can hold grown-up artwork, so it stays closed until you confirm your age. "
                              "Enter your birth year."));
  if (!info.actions) return;
  auto* holder = new QWidget;
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(5);
  QLineEdit* year = kit::_field(ed.shop.birth_year, QStringLiteral("1990"), [&ed](const QString& t) { ed.shop.birth_year = t; });
  year->setObjectName(QStringLiteral("birthYear"));
  year->setMaximumWidth(90);
  QPushButton* confirm = kit::_btn(QStringLiteral("CONFIRM"));
  QObject::connect(confirm, &QPushButton::clicked, confirm, [&ed] { _confirm_adult(ed); });
  row->addWidget(year);
  row->addWidget(confirm);
  info.actions->addWidget(holder);
}
