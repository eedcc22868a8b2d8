/*
 * Builds the shelf's generation card from m.gen: a prompt field and a button that starts the
 * request. The button's text and enabled state are fixed at building time, so a change of gen_busy
 * shows only on a newly built card.
 */
#include "zevador_edit/create/gen_card.h"

#include "zevador_edit/create/gen_flow.h"
#include "zevador_edit/create/gen_request.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/workspace/kit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace create {
QWidget* _gen_card(EditorModel& m) {
  auto* card = new QFrame;
  card->setObjectName(QStringLiteral("genCard"));
  // The #genCard selector limits the style to the frame itself; without it the labels and the
  // field inside would inherit it.
  card->setStyleSheet(QStringLiteral("#genCard { %1 }").arg(kit::_flat(ec::TILE_BG, ec::LINE, 10)));
  card->setMinimumWidth(420);
  auto* col = new QVBoxLayout(card);
  col->setContentsMargins(12, 10, 12, 10);
  col->setSpacing(6);
  col->addWidget(kit::_lab(QStringLiteral("✦ GENERATE A SPRITE"), 10, ec::GREEN, true));
  col->addWidget(kit::_lab(
      QStringLiteral("Describe it and RO Zodaro draws it in the house style. It lands in MY ASSETS, ready to place."), 10,
      ec::SOFT));
  auto* row = new QHBoxLayout;
  row->setSpacing(8);
  // Each edit goes into m.gen, so the prompt survives when the card is replaced.
  QLineEdit* field = kit::_field(m.gen.gen_prompt, QStringLiteral("A grumpy postbox with legs"),
                                 [&m](const QString& t) { m.gen.gen_prompt = t; });
  field->setObjectName(QStringLiteral("genPrompt"));
  field->setMaxLength(GEN_PROMPT_MAX);  // counted in UTF-16 units: never more characters than the service takes
  const bool busy = m.gen.gen_busy;
  QPushButton* go = kit::_btn(busy ? QStringLiteral("DRAWING...") : QString::number(GEN_PRICE) + QStringLiteral(" BB"), true);
  go->setObjectName(QStringLiteral("genButton"));
  go->setMinimumWidth(110);
  go->setEnabled(!busy);
  // Return still works while the button is disabled; gen_start ignores such a press as long as
  // gen_busy is set.
  QObject::connect(field, &QLineEdit::returnPressed, card, [&m] { _generate_sprite(m); });
  QObject::connect(go, &QPushButton::clicked, card, [&m] { _generate_sprite(m); });
  row->addWidget(field, 1);
  row->addWidget(go);
  col->addLayout(row);
  col->addStretch(1);
  return card;
}
}  // namespace create
