#pragma once
// A tool that works cell by cell along a stroke: the press applies it to the first cell and the drag
// to every cell it reaches, all one undo step. The paint tool and the bulldozer are such tools.
#include "zevador_edit/canvas/tool.h"

namespace canvas {
class StrokeTool : public Tool {
 public:
  void press(EditorModel& m, const PickResult& at) const override;
  void move(EditorModel& m, const PickResult& at) const override;
};
}  // namespace canvas
