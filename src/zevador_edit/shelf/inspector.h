#pragma once
// The inspector at the right of the bottom shelf: names and explains what the pointer is over.
#include <QPointer>
#include <QString>

class Editor;
class QLabel;
class QVBoxLayout;
class QWidget;

/// The inspector's parts; they are remade with every rebuild of the bottom shelf.
struct Inspector {
  QPointer<QLabel> info_kicker, info_name, info_desc;
  QPointer<QWidget> info_actions;  ///< holds the column of controls the store adds
};

/// Builds the inspector column at its resting texts and makes it the editor's inspector.
QWidget* _build_inspector(Editor& ed);
/// Shows kicker (in upper case), name and desc and empties the actions; nothing before the first build.
void _show_info(Editor& ed, const QString& kicker, const QString& name, const QString& desc);
/// The actions area, for controls that belong with the shown item; nullptr before the first build.
QVBoxLayout* info_actions(Editor& ed);
