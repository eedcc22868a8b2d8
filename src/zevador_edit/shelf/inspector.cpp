#include "zevador_edit/shelf/inspector.h"

#include "common/text.h"
#include "zevador_edit/shelf/inspector_texts.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/kit.h"
#include "zevador_edit/workspace/rebuild.h"

#include <QLabel>
#include <QVBoxLayout>

QWidget* _build_inspector(Editor& ed) {
  auto* column = new QWidget;
  column->setObjectName(QStringLiteral("inspector"));
  column->setMinimumWidth(190);
  column->setAttribute(Qt::WA_TranslucentBackground);
  auto* lines = new QVBoxLayout(column);
  lines->setContentsMargins(0, 0, 0, 0);
  lines->setSpacing(3);
  const InfoText rest = resting_info();
  Inspector& in = ed.inspector;
  in.info_kicker = kit::_lab(rest.kicker, 9, ec::MUTED, true);
  in.info_kicker->setObjectName(QStringLiteral("infoKicker"));
  in.info_name = kit::_lab(rest.name, 13, ec::CREAM, true);
  in.info_name->setObjectName(QStringLiteral("infoName"));
  in.info_desc = kit::_lab(rest.desc, 10, ec::MUTED);
  in.info_desc->setObjectName(QStringLiteral("infoDesc"));
  in.info_desc->setMinimumWidth(180);
  in.info_actions = new QWidget;
  in.info_actions->setObjectName(QStringLiteral("infoActions"));
  auto* actions = new QVBoxLayout(in.info_actions);
  actions->setContentsMargins(0, 0, 0, 0);
  actions->setSpacing(5);
  for (QWidget* w : {static_cast<QWidget*>(in.info_kicker.data()), static_cast<QWidget*>(in.info_name.data()),
                     static_cast<QWidget*>(in.info_desc.data()), in.info_actions.data()})
    lines->addWidget(w);
  lines->addStretch(1);
  return column;
}

void _show_info(Editor& ed, const QString& kicker, const QString& name, const QString& desc) {
  Inspector& in = ed.inspector;
  if (!in.info_kicker || !in.info_name || !in.info_desc) return;
  in.info_kicker->setText(upper(kicker));
  in.info_name->setText(name);
  in.info_desc->setText(desc);
  clear_layout(info_actions(ed));
}

QVBoxLayout* info_actions(Editor& ed) {
  return ed.inspector.info_actions ? qobject_cast<QVBoxLayout*>(ed.inspector.info_actions->layout()) : nullptr;
}
