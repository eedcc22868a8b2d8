// Frame hooks whose subsystems are not wired yet: their regions stay empty and their buttons do nothing.
#include "launcher/launcher.h"
#include "zevador_edit/title/start_preview.h"
#include "zevador_edit/workspace/editor.h"

#include <QEvent>

void Editor::_map_input(QEvent* e) {
  if (workspace_mode == u"start") {
    title::start_preview_input(*this, e);
    return;
  }
}

void Editor::_build_sel_bar() {}
void Editor::_refresh_sel_bar() {}
void Editor::_position_sel_bar() {}
void Editor::_build_rail() {}
void Editor::_build_bottom() {}
void Editor::_load_me() {}
void Editor::_save() {}
void Editor::_play() {}
void Editor::_switch_template(const QString&) {}
void Editor::_show_begin() {}
void Editor::_hide_begin() {}

void Editor::_close() {
  // Unsaved work stays open until saving exists; closing would lose it.
  if (doc.dirty) return;
  if (launcher) launcher->_edit_closed();
  hide();
  deleteLater();
}
