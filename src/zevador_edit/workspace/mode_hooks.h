#pragma once
// What one workspace mode does in the frame; the folder that owns the mode supplies it.
#include <QSizeF>

class EditorModel;
class QEvent;
class QPainter;
class QVBoxLayout;

/// A missing hook does nothing: its region stays empty.
struct ModeHooks {
  void (*side)(EditorModel&, QVBoxLayout*) = nullptr;        ///< fills the side panel's column
  void (*draw)(EditorModel&, QPainter&, QSizeF) = nullptr;   ///< draws a canvas of that size
  void (*input)(EditorModel&, QEvent*, QSizeF) = nullptr;    ///< takes the canvas's pointer and key events
};
