/*
 * Builds the fixed-width inspector column and refills its labels later without building it again.
 * _build_inspector makes three empty labels and an actions area, and show_texts then finds the
 * labels by object name, so those names tie building and updating together. The actions area holds
 * the fields of the selected person if there are any, else the controls of the chosen card.
 * show_in_place is the cheap update, and it refuses as soon as the state or the built column has
 * actions.
 */
#include "zevador_edit/shelf/inspector.h"

#include "common/text.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/shelf/person_panel.h"
#include "zevador_edit/store/sell_panel.h"
#include "zevador_edit/store/store_shelf.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/kit.h"

#include <QLabel>
#include <QVBoxLayout>

namespace shelf {
namespace {
// Wide enough for the widest actions (the sell controls' row): a fixed column, so neither a long
// name nor the actions of a card move the edge of the card row.
constexpr int kWidth = 218;

QWidget* actions_of(EditorModel& m, const InspectorChoice& c) {
  switch (c.actions) {
    case InfoActions::Listing: return store::_listing_action(m, c.target);
    case InfoActions::AgeGate: return store::_age_gate_row(m);
    case InfoActions::Sell: return store::_sell_controls(m, c.target);
    case InfoActions::None: break;
  }
  return nullptr;
}
}  // namespace

QWidget* _build_inspector(EditorModel& m) {
  auto* column = new QWidget;
  column->setObjectName(QStringLiteral("inspector"));
  column->setFixedWidth(kWidth);
  column->setAttribute(Qt::WA_TranslucentBackground);
  auto* lines = new QVBoxLayout(column);
  lines->setContentsMargins(0, 0, 0, 0);
  lines->setSpacing(3);
  QLabel* kicker = kit::_lab(QString(), 9, ec::MUTED, true);
  kicker->setObjectName(QStringLiteral("infoKicker"));
  QLabel* name = kit::_lab(QString(), 13, ec::CREAM, true);
  name->setObjectName(QStringLiteral("infoName"));
  QLabel* desc = kit::_lab(QString(), 10, ec::MUTED);
  desc->setObjectName(QStringLiteral("infoDesc"));
  desc->setMinimumWidth(180);
  auto* actions = new QWidget;
  actions->setObjectName(QStringLiteral("infoActions"));
  auto* column_of_actions = new QVBoxLayout(actions);
  column_of_actions->setContentsMargins(0, 0, 0, 0);
  column_of_actions->setSpacing(5);
  QWidget* person = _person_panel(m);
  // With neither a person nor controls the area gets no child widget, which is what show_in_place
  // checks for.
  if (QWidget* a = person ? person : actions_of(m, m.inspector.chosen)) column_of_actions->addWidget(a, 1);
  for (QWidget* w : {static_cast<QWidget*>(kicker), static_cast<QWidget*>(name), static_cast<QWidget*>(desc), actions})
    lines->addWidget(w);
  // Without a person the spare height gathers below the actions; with one it is left for the
  // panel's scroll area.
  if (!person) lines->addStretch(1);
  show_texts(column, m.inspector);
  // Must follow show_texts, since it writes the person's name into the same labels.
  if (person) show_person_texts(column, m);
  return column;
}

bool show_in_place(QWidget* inspector, const InspectorState& state) {
  if (!inspector || state.chosen.actions != InfoActions::None) return false;
  const QWidget* actions = inspector->findChild<QWidget*>(QStringLiteral("infoActions"));
  // findChild searches all levels below, so a person panel in the area also forces a rebuild.
  if (!actions || actions->findChild<QWidget*>()) return false;
  show_texts(inspector, state);
  return true;
}

void show_texts(QWidget* inspector, const InspectorState& state) {
  if (!inspector) return;
  const InfoText& t = state.shown();
  const std::pair<const char*, QString> parts[] = {{"infoKicker", upper(t.kicker)}, {"infoName", t.name}, {"infoDesc", t.desc}};
  for (const auto& [name, text] : parts)
    if (auto* l = inspector->findChild<QLabel*>(QLatin1String(name)); l && l->text() != text) l->setText(text);
}
}  // namespace shelf
