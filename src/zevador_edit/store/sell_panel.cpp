/*
 * Builds the sell form under its title: a price row, then a row with shelf, 18+ box and button.
 * The controls start from the shop state and write changes back to it, so the button passes only
 * the model and the entry, and a rebuilt form shows the earlier choices. The callbacks hold the
 * model by reference, so it must outlive the widgets.
 */
#include "zevador_edit/store/sell_panel.h"

#include "common/text.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/store/sell.h"
#include "zevador_edit/store/shop_flow.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/kit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace store {
namespace {
// Puts the parts side by side at the left, the stretch taking the spare width. The layout makes
// holder their parent, so they are deleted with it.
QWidget* row_of(std::initializer_list<QWidget*> parts) {
  auto* holder = new QWidget;
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(5);
  for (QWidget* w : parts) row->addWidget(w);
  row->addStretch(1);
  return holder;
}
}  // namespace

QWidget* _sell_controls(EditorModel& m, const Json& entry) {
  auto* column = new QWidget;
  auto* actions = new QVBoxLayout(column);
  actions->setContentsMargins(0, 0, 0, 0);
  actions->setSpacing(5);
  actions->addWidget(kit::_lab(QStringLiteral("SELL IT ON THE KQ STORE"), 9, ec::GOLD, true));

  QLineEdit* price = kit::_field(m.shop.sell_price, QStringLiteral("40"), [&m](const QString& t) { m.shop.sell_price = t; });
  price->setObjectName(QStringLiteral("sellPrice"));
  price->setMaximumWidth(70);
  price->setFixedHeight(30);  // the shelf is short: the launcher field's 44 would crowd the row out
  price->setToolTip(QStringLiteral("Price in Brassbits. 0 gives it away free."));
  QLabel* unit = kit::_lab(QStringLiteral("BB (0 = free)"), 9, ec::MUTED);
  unit->setWordWrap(false);
  actions->addWidget(row_of({price, unit}));

  auto* shelf = new QComboBox;
  shelf->setObjectName(QStringLiteral("sellTag"));
  // The title-cased text is only for show; the raw id goes in as item data, which both findData
  // and the change handler use.
  for (const char* tag : SELL_TAGS) shelf->addItem(title_case(QString::fromLatin1(tag)), QString::fromLatin1(tag));
  const int chosen = shelf->findData(m.shop.sell_tag);
  // An unknown shelf gives -1 and selects the last item, index 6 of the seven. That must stay
  // "other" to match the fallback in check_sell. The handler is connected afterwards, so this
  // default is not written to the shop state.
  shelf->setCurrentIndex(chosen >= 0 ? chosen : shelf->count() - 1);
  QObject::connect(shelf, &QComboBox::currentIndexChanged, shelf,
                   [&m, shelf](int i) { m.shop.sell_tag = shelf->itemData(i).toString(); });
  auto* adult = new QCheckBox(QStringLiteral("18+"));
  adult->setObjectName(QStringLiteral("sellAdult"));
  adult->setChecked(m.shop.sell_adult);
  adult->setToolTip(QStringLiteral("Grown-up artwork. Hidden from everyone who has not confirmed their age."));
  adult->setStyleSheet(QStringLiteral("QCheckBox { color: %1; }").arg(ec::SOFT.name()));
  QObject::connect(adult, &QCheckBox::toggled, adult, [&m](bool on) { m.shop.sell_adult = on; });
  QPushButton* sell = kit::_btn(QStringLiteral("SELL"), true);
  sell->setObjectName(QStringLiteral("sellButton"));
  // The entry is copied into the lambda, since the caller's reference may be gone by the time of
  // the click.
  QObject::connect(sell, &QPushButton::clicked, sell, [&m, entry] { _sell_asset(m, entry); });
  actions->addWidget(row_of({shelf, adult, sell}));
  return column;
}
}  // namespace store
