#pragma once
// A tool that works cell by cell along a stroke: the press applies it to the first cell and the drag
// to every cell it reaches, all one undo step. The paint tool and the bulldozer are such tools; with
// Shift held at the press their drag is a rectangle, done on release.
#include "zevador_edit/canvas/canvas_state.h"
#include "zevador_edit/canvas/tool.h"

namespace canvas {
class StrokeTool : public Tool {
 public:
  void press(EditorModel& m, const PickResult& at) const override;
  void move(EditorModel& m, const PickResult& at) const override;
  void release(EditorModel& m) const override;
  void overlay(const EditorModel& m, MapOverlay& o) const override;

 protected:
  /// What the rectangle of a Shift drag does, and how it is shown.
  virtual CellDrag::Purpose shift_purpose() const = 0;
  virtual MapOverlay::Box shift_box() const = 0;
};
}  // namespace canvas
