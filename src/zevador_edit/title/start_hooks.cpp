// Placeholder wiring until the settings panel and the preview are built.
#include "zevador_edit/title/start_panel.h"
#include "zevador_edit/title/start_preview.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/map_view.h"

#include <QPainter>

namespace title {
void build_start_controls(Editor&, QVBoxLayout*) {}
void draw_start_preview(Editor& ed, QPainter& p) { p.fillRect(ed.map_view->rect(), ec::BG); }
void start_preview_input(Editor&, QEvent*) {}
}  // namespace title
