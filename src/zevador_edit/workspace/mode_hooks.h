#pragma once
// What one workspace mode does in the frame; the folder that owns the mode supplies it.
#include <QSizeF>

class EditorModel;
class QEvent;
class QPainter;
class QRegion;
class QVBoxLayout;

/// A missing hook does nothing: its region stays empty.
struct ModeHooks {
  void (*side)(EditorModel&, QVBoxLayout*) = nullptr;        ///< fills the side panel's column
  void (*draw)(EditorModel&, QPainter&, QSizeF) = nullptr;   ///< draws a canvas of that size
  void (*input)(EditorModel&, QEvent*, QSizeF) = nullptr;    ///< takes the canvas's pointer and key events
  /// Whether the canvas moves by itself at present: the frame's clock runs only then. A mode whose
  /// canvas never moves has neither this nor tick.
  bool (*moves)(const EditorModel&, QSizeF) = nullptr;
  /// Moves the canvas's clock on to a moment (seconds since the start) and says where its picture
  /// changed.
  QRegion (*tick)(EditorModel&, QSizeF, double) = nullptr;
};
