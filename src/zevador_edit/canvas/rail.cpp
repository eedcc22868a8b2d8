/*
 * Builds the tool rail from the tool table and the key table, and later updates its marks without
 * rebuilding it. The two steps are tied by object names: each button gets its entry's name when
 * built, and marking finds it by that name. The click handlers hold a reference to the model,
 * which must outlive the buttons.
 */
#include "zevador_edit/canvas/rail.h"

#include "zevador_edit/canvas/canvas_buttons.h"
#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/canvas/canvas_keys.h"
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/workspace/kit.h"

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace canvas {
void _build_rail(EditorModel& m, QVBoxLayout* rail) {
  rail->setContentsMargins(7, 8, 7, 8);
  rail->setSpacing(5);
  auto add = [&](const char* name, const char* glyph, const QString& tip, bool active, bool danger,
                 std::function<void()> press) {
    QPushButton* b = _tool_btn(QString::fromUtf8(glyph), tip, active, danger);
    b->setObjectName(QLatin1String(name));
    // The button is also the connection's context, so the handler goes away with it.
    QObject::connect(b, &QPushButton::clicked, b, std::move(press));
    rail->addWidget(b, 0, Qt::AlignHCenter);
  };
  // Tools are matched by the name of the button they light, not by identity; if no entry has that
  // name, no tool button is marked.
  const std::string_view armed = tool_for(m.canvas.tool).rail_button();
  for (const Tool* t : tools()) {
    const std::optional<RailEntry> e = t->rail();
    if (!e) continue;
    const QString tip = with_key(QString::fromUtf8(e->tooltip), QKeyCombination(Qt::Key(e->key)));
    // The record is made at the press, not here, so it reflects the model as it is then.
    add(e->name, e->glyph, tip, armed == e->name, e->danger, [&m, t] { arm_tool(m, t->rail_record(m)); });
  }
  rail->addWidget(kit::_line());
  // The actions' buttons name the keys the key table gives them.
  auto action = [&](const char* id, const char* glyph, const char* tip, bool active, bool danger) {
    // The id is both the key table's entry and the button's object name, and the action must have
    // at least one key for the tooltip.
    const KeyAction& a = key_action(id);
    add(id, glyph, with_key(QString::fromUtf8(tip), a.keys.front()), active, danger, [&m, run = a.run] { run(m); });
  };
  action("tool_rotate", "↻", "Rotate selected", false, false);
  action("tool_delete", "✕", "Delete selected", false, true);
  rail->addStretch(1);
  action("tool_snap", "⌗", "Snap people to tiles", m.canvas.snap_on, false);
  action("tool_grid", "#", "Show the grid", m.canvas.grid_on, false);
}

void _mark_rail(const EditorModel& m, QWidget* rail) {
  if (!rail) return;
  auto show = [rail](const char* name, bool active) {
    // A name without a button is skipped. Rotate and delete are not marked, as they have no
    // lasting state.
    if (auto* b = rail->findChild<QPushButton*>(QLatin1String(name))) _show_tool_active(b, active);
  };
  const std::string_view armed = tool_for(m.canvas.tool).rail_button();
  for (const Tool* t : tools())
    if (const std::optional<RailEntry> e = t->rail()) show(e->name, armed == e->name);
  show("tool_snap", m.canvas.snap_on);
  show("tool_grid", m.canvas.grid_on);
}
}  // namespace canvas
