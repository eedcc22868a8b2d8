#pragma once
// What one workspace mode does in the frame; the folder that owns the mode supplies it.
class Editor;
class QEvent;
class QPainter;
class QVBoxLayout;

/// A missing hook does nothing: its region stays empty.
struct ModeHooks {
  void (*enter)(Editor&) = nullptr;               ///< on entering the mode, before the regions rebuild
  void (*side)(Editor&, QVBoxLayout*) = nullptr;  ///< fills the side panel's column
  void (*draw)(Editor&, QPainter&) = nullptr;     ///< draws the canvas
  void (*input)(Editor&, QEvent*) = nullptr;      ///< takes the canvas's pointer and key events
};
