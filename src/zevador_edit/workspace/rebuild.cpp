/*
 * Takes items from the front until the layout is empty, descending into nested layouts so that
 * widgets inside them go too.
 */
#include "zevador_edit/workspace/rebuild.h"

#include <QLayout>
#include <QWidget>

void clear_layout(QLayout* layout) {
  if (!layout) return;
  while (QLayoutItem* item = layout->takeAt(0)) {
    if (QWidget* w = item->widget()) {
      w->hide();
      w->deleteLater();
    } else if (QLayout* child = item->layout()) {
      clear_layout(child);
      child->deleteLater();
    }
    delete item;  // the layout item only, never a widget
  }
}
