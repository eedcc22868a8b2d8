/*
 * Builds the bottom shelf's widgets from the model's chip, mode and armed tool, and brings parts
 * built earlier up to date. The builders return new widgets without a parent, so whoever calls
 * them takes them over. The other functions work on a part already on screen: they find its
 * children by object name or by type and change marks, or report that the part must be built
 * again. The object names set here are therefore a contract between building and updating, not
 * just labels.
 */
#include "zevador_edit/shelf/bottom.h"

#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/shelf/shelf_ops.h"
#include "zevador_edit/shelf/shelf_row.h"
#include "zevador_edit/shelf/shelf_rules.h"
#include "zevador_edit/shelf/shelf_widgets.h"
#include "zevador_edit/store/store_shelf.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/kit.h"
#include "zevador_edit/workspace/region_slot.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace shelf {
QWidget* _chips_row(EditorModel& m) {
  auto* holder = new QWidget;
  holder->setObjectName(QStringLiteral("chipsRow"));
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(7);
  for (const Chip& chip : CHIPS) {
    const QString id = QLatin1String(chip.id);
    QPushButton* b = _chip_btn(QString::fromUtf8(chip.label), m.shelf.chip == id, chip.accent);
    b->setObjectName(QStringLiteral("chip_") + id);
    // The button is also the connection's context, so the connection ends with it. The id is
    // copied because the loop's own is gone by the time of a click; m is held by reference and
    // must outlive the button.
    QObject::connect(b, &QPushButton::clicked, b, [&m, id] { press_chip(m, id); });
    row->addWidget(b);
  }
  row->addStretch(1);
  QLabel* note = kit::_lab(shelf_note(m.shelf.mode), 10, ec::MUTED);
  note->setObjectName(QStringLiteral("shelfModeNote"));
  note->setWordWrap(false);
  row->addWidget(note, 0, Qt::AlignRight | Qt::AlignVCenter);
  return holder;
}

void _mark_chips(const EditorModel& m, QWidget* row) {
  if (!row) return;
  for (const Chip& chip : CHIPS) {
    const QString id = QLatin1String(chip.id);
    // Searching direct children is enough: the layout made each button a child of the holder. The
    // name must be put together exactly as in _chips_row, or the chip silently keeps its old mark.
    if (auto* b = row->findChild<QPushButton*>(QStringLiteral("chip_") + id, Qt::FindDirectChildrenOnly))
      _style_chip(b, m.shelf.chip == id, chip.accent);
  }
}

namespace {
struct LeadColumns {
  bool store, ground;
};
// Both lead_stale and _body_lead decide through this, so the check cannot disagree with what a
// rebuild would produce.
LeadColumns lead_columns(const EditorModel& m) {
  return {m.shelf.chip == u"store", shows_ground_column(m.shelf.mode, m.shelf.chip, m.doc._has_map())};
}
}  // namespace

bool lead_stale(const EditorModel& m, const QWidget* lead) {
  const auto [store, ground] = lead_columns(m);
  if (!lead) return store || ground;
  // A column that is there but not wanted counts as stale, as does one that is wanted but not
  // there. A lead holding only the ground column, with the store chip now pressed, gives false !=
  // true.
  return bool(lead->findChild<QWidget*>(QStringLiteral("shelvesColumn"))) != store ||
         bool(lead->findChild<QWidget*>(QStringLiteral("groundColumn"))) != ground;
}

QWidget* _body_lead(EditorModel& m) {
  const auto [store, ground] = lead_columns(m);
  if (!store && !ground) return nullptr;
  auto* holder = new QWidget;
  holder->setObjectName(QStringLiteral("shelfLead"));
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(12);
  if (store) {
    row->addWidget(store::_shelves_column(m));
    row->addWidget(kit::_vline());
  }
  if (ground) {
    row->addWidget(_ground_column(m));
    row->addWidget(kit::_vline());
  }
  return holder;
}

QScrollArea* _cards_row(EditorModel& m) {
  auto* scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("shelfRow"));
  // A rebuild of the same chip in the same mode keeps where the row was scrolled to.
  workspace::set_scroll_key(scroll, m.shelf.chip + (m.shelf.mode == ShelfMode::Build ? QStringLiteral("|build") : QStringLiteral("|buy")));
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // Transparent without a style sheet, which would put every card through the style sheet engine.
  auto* inner = new QWidget;
  inner->setAttribute(Qt::WA_TranslucentBackground);
  auto* row = new QHBoxLayout(inner);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  _fill_shelf(m, row, scroll);
  // Added after the cards, so spare width gathers at the right end and the cards stay packed to
  // the left.
  row->addStretch(1);
  scroll->setWidget(inner);
  // setWidget fills the row with the window colour; the shelf's own fill must show through.
  inner->setAutoFillBackground(false);
  scroll->viewport()->setAutoFillBackground(false);
  return scroll;
}

void _mark_held(const EditorModel& m, QWidget* part) {
  if (!part) return;
  const QString held = canvas::tool_for(m.canvas.tool).holds(m.canvas.tool);
  // Items without a hold_key are passed over; a tool that holds nothing could otherwise match them
  // all with an empty text.
  for (ShelfPressable* item : part->findChildren<ShelfPressable*>())
    if (!item->hold_key.isEmpty()) item->set_active(item->hold_key == held);
}
}  // namespace shelf
