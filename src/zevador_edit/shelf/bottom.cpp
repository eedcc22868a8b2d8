#include "zevador_edit/shelf/bottom.h"

#include "zevador_edit/shelf/inspector.h"
#include "zevador_edit/shelf/shelf_row.h"
#include "zevador_edit/shelf/shelf_rules.h"
#include "zevador_edit/shelf/shelf_widgets.h"
#include "zevador_edit/store/shop_flow.h"
#include "zevador_edit/store/store_shelf.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/kit.h"
#include "zevador_edit/workspace/rebuild.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
QHBoxLayout* chips_row(Editor& ed, QVBoxLayout* bottom) {
  auto* row = new QHBoxLayout;
  row->setSpacing(7);
  for (const Chip& chip : CHIPS) {
    const QString id = QLatin1String(chip.id);
    QPushButton* b = _chip_btn(QString::fromUtf8(chip.label), ed.shelf.chip == id, chip.accent);
    b->setObjectName(QStringLiteral("chip_") + id);
    // Pressing the current chip again rebuilds too, which is how the store reloads.
    QObject::connect(b, &QPushButton::clicked, b, [&ed, bottom, id] {
      ed.shelf.chip = id;
      if (id == u"store") _load_shop(ed);
      _build_bottom(ed, bottom);
    });
    row->addWidget(b);
  }
  row->addStretch(1);
  QLabel* note = kit::_lab(shelf_note(ed.shelf.mode), 10, ec::MUTED);
  note->setObjectName(QStringLiteral("shelfModeNote"));
  note->setWordWrap(false);
  row->addWidget(note, 0, Qt::AlignRight | Qt::AlignVCenter);
  return row;
}

QScrollArea* cards_row(Editor& ed) {
  auto* scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("shelfRow"));
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
  auto* inner = new QWidget;
  inner->setAttribute(Qt::WA_TranslucentBackground);
  auto* row = new QHBoxLayout(inner);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  _fill_shelf(ed, row);
  row->addStretch(1);
  scroll->setWidget(inner);
  // setWidget fills the row with the window colour; the shelf's own fill must show through.
  inner->setAutoFillBackground(false);
  scroll->viewport()->setAutoFillBackground(false);
  return scroll;
}
}  // namespace

void _build_bottom(Editor& ed, QVBoxLayout* bottom) {
  if (!bottom) return;
  clear_layout(bottom);
  ed.inspector = {};
  bottom->addLayout(chips_row(ed, bottom));
  auto* body = new QHBoxLayout;
  body->setSpacing(12);
  if (ed.shelf.chip == u"store") {
    body->addWidget(_shelves_column(ed));
    body->addWidget(kit::_vline());
  }
  if (shows_ground_column(ed.shelf.mode, ed.shelf.chip, ed.doc._has_map())) {
    body->addWidget(_ground_column(ed));
    body->addWidget(kit::_vline());
  }
  body->addWidget(cards_row(ed), 1);
  body->addWidget(kit::_vline());
  body->addWidget(_build_inspector(ed));
  bottom->addLayout(body, 1);
}
