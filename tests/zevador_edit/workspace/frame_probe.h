#pragma once
// Finds the editor frame's regions and labels by object name.
#include <QLabel>
#include <QWidget>

/// The one widget of that object name inside w (the frame's regions are made once).
inline QWidget* region(const QWidget& w, const char* name) { return w.findChild<QWidget*>(QLatin1String(name)); }

/// The text of the label of that name still in its panel: a rebuilt panel's old labels are hidden at
/// once and deleted only after the event.
inline QString label_text(const QWidget& w, const char* name) {
  for (QLabel* l : w.findChildren<QLabel*>(QLatin1String(name)))
    if (!l->isHidden()) return l->text();
  return {};
}

inline QString status_text(const QWidget& w) { return label_text(w, "statusLine"); }
