#pragma once
// Finds the editor frame's regions and labels by object name.
#include <QLabel>
#include <QWidget>

/// The one widget of that object name inside w (the frame's regions are made once).
inline QWidget* region(const QWidget& w, const char* name) { return w.findChild<QWidget*>(QLatin1String(name)); }

/// The text of the newest label of that name: a rebuilt panel's old labels are deleted only after
/// the event, and a panel's children come in the order they were made.
inline QString label_text(const QWidget& w, const char* name) {
  const QList<QLabel*> all = w.findChildren<QLabel*>(QLatin1String(name));
  return all.isEmpty() ? QString() : all.last()->text();
}

inline QString status_text(const QWidget& w) { return label_text(w, "statusLine"); }
/// A status line text as it shows while the game has unsaved changes.
inline QString unsaved(const QString& text) { return text + QStringLiteral("  ·  unsaved"); }
