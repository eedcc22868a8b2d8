// Modes, the side panel, the status line and the canvas dispatch.
#include "zevador_edit/canvas/rail.h"
#include "zevador_edit/canvas/sel_bar.h"
#include "zevador_edit/shelf/bottom.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/kit.h"
#include "zevador_edit/workspace/map_view.h"
#include "zevador_edit/workspace/mode_table.h"
#include "zevador_edit/workspace/rebuild.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

QString Editor::workspace_mode() const { return mode_->name; }
bool Editor::editing() const { return mode_->editing; }

void Editor::_apply_mode() {
  const bool edit = editing();
  side_bg->setVisible(!edit);
  sidebar_scroll->setVisible(!edit);
  rail_box->setVisible(edit);
  bottom_box->setVisible(edit);
  layout_regions();
  if (mode_->hooks.enter) mode_->hooks.enter(*this);
  _build_tab_row();
  if (edit) {
    _build_rail(*this, rail);
    _build_bottom(*this, bottom);
  } else {
    _build_side();
  }
  _refresh_status();
  _refresh_sel_bar(*this);
  follow_mode_clock();
  _redraw_canvas();
}

void Editor::_set_mode(const QString& name) {
  // Only the switch --smoke-mode can ask for something else; such a mode leaves the editor as it is.
  const Mode* m = find_mode(name);
  if (!m) return;
  mode_ = m;
  canvas.reset_tool();
  if (map_view) _apply_mode();
}

void Editor::_refresh_build_ui() {
  _build_rail(*this, rail);
  _build_bottom(*this, bottom);
  _refresh_status();
  _refresh_sel_bar(*this);
  _redraw_canvas();  // a new tool, toggle or level shows on the canvas
}

void Editor::_rebuild_bottom() {
  if (bottom) _build_bottom(*this, bottom);
}

void Editor::_build_side() {
  clear_layout(side);
  auto* holder = new QWidget;
  holder->setAttribute(Qt::WA_TranslucentBackground);
  auto* column = new QVBoxLayout(holder);
  column->setContentsMargins(14, 14, 14, 24);
  column->setSpacing(9);
  if (mode_->hooks.side) mode_->hooks.side(*this, column);
  side->addWidget(holder);
}

namespace {
QString tool_message(const Json& tool) {
  const std::string mode = jr::str(tool, "mode", "move");
  if (mode == "move") return QStringLiteral("Drag things to move them · pick something below to place");
  if (mode == "erase") return QStringLiteral("Click an object to remove it");
  if (mode == "ground") return QStringLiteral("Click or drag across tiles to paint");
  if (mode == "object") return QStringLiteral("Click a tile to place · Esc puts it back");
  if (mode == "entity") {
    const QString name = jr::text(jr::object(tool, "person"), "name", QStringLiteral("them"));
    return QStringLiteral("Click a tile to place ") + name + QStringLiteral(" · Esc puts them back");
  }
  return {};
}
}  // namespace

void Editor::_refresh_status() {
  if (!status_lbl) return;
  QString msg;
  if (!mode_->status.isEmpty())
    msg = mode_->status;
  else if (!canvas.sel.empty())
    msg = jr::str(canvas.sel, "kind") == "object" ? QStringLiteral("R rotates · Del removes · drag to move")
                                                  : QStringLiteral("Del removes · drag to move");
  else
    msg = tool_message(canvas.tool);
  if (doc.dirty()) msg += QStringLiteral("  ·  unsaved");
  status_lbl->setText(msg);
}

void Editor::_set_status(const QString& text) {
  if (status_lbl) status_lbl->setText(text);
}

void Editor::_draw_workspace(QPainter& p) {
  if (mode_->hooks.draw) mode_->hooks.draw(*this, p);
  _update_map_label();
}

void Editor::_map_input(QEvent* e) {
  if (mode_->hooks.input) mode_->hooks.input(*this, e);
}

void Editor::_update_map_label() {
  if (!map_lbl) return;
  const QString level = doc._has_map() ? jr::text(doc._map(), "name") : QStringLiteral("No level yet");
  const QString text = jr::text(doc.def, "title", QStringLiteral("My game")) + QStringLiteral(" · ") + level +
                       QStringLiteral(" · ") + doc._style_name();
  if (map_lbl->text() != text) map_lbl->setText(text);
}

void Editor::_draw_empty(QPainter& p, const QString& headline, const QString& text) {
  const QRectF canvas(QPointF(0, 0), map_view ? QSizeF(map_view->size()) : QSizeF(p.device()->width(), p.device()->height()));
  p.fillRect(canvas, ec::BG);
  const QRectF box(canvas.center().x() - 260, canvas.center().y() - 110, 520, 220);
  kit::_paint_panel(p, box, ec::CARD_2, ec::GREEN);
  p.save();
  QFont head;
  head.setPixelSize(28);
  p.setFont(head);
  p.setPen(ec::CREAM);
  const double head_w = box.width() - 48;
  const double hx = box.x() + 24 + (head_w - QFontMetricsF(head).horizontalAdvance(headline)) / 2;
  p.drawText(QPointF(hx, box.y() + 72), headline);
  QFont body;
  body.setPixelSize(15);
  p.setFont(body);
  p.setPen(ec::SOFT);
  const QFontMetricsF fm(body);
  const QRectF text_box(box.x() + 38, box.y() + 112, box.width() - 76, fm.lineSpacing() * 4);
  p.setClipRect(text_box, Qt::IntersectClip);
  p.drawText(text_box, int(Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap), text);
  p.restore();
}
