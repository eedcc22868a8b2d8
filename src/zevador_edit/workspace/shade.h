#pragma once
// A dark layer over the whole editor that takes every pointer event, so nothing beneath a prompt
// reacts to the mouse; it holds one centred panel.
#include <QWidget>

class QVBoxLayout;

namespace workspace {
/// A shade named name over parent with a panel of the given width centred on it; the panel's
/// column, with the prompts' margins and spacing, in column_out.
QWidget* make_shade(QWidget* parent, const QString& name, int panel_width, QVBoxLayout*& column_out);
}  // namespace workspace
