#include "zevador_edit/workspace/editor.h"

void Editor::_close() {
  // Unsaved work stays open until saving exists; closing would lose it.
  if (doc.dirty()) return;
  emit closed();
  hide();
  deleteLater();
}
