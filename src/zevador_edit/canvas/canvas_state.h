#pragma once
// What the level canvas works with besides the document: tool, selection, pointer and camera.
#include "common/json_read.h"
#include "zevador_edit/canvas/projection.h"

#include <QPointF>
#include <QString>

#include <string>

struct CanvasState {
  Json tool = {{"mode", "move"}};  ///< the armed tool's record (canvas/tools.h); the move tool at start
  Json sel = Json::object();
  int hover_cell = -1;  ///< the cell under the pointer, -1 for none
  QPointF cam{0, 0};
  double zoom = ZOOM_START;
  bool snap_on = true;  ///< people snap to cells
  bool grid_on = true;
  bool _panning = false, _painting = false, _drag_sel = false;  ///< pointer gestures under way
  std::string last_tile;  ///< the ground the rail's paint button takes up; empty: the palette's default
  int _gesture = 0;       ///< undo gesture of the press under way: its stroke or drag is one step
  QPointF _last_pos;      ///< the pointer's last canvas position, for panning by relative movement
  int _wheel_rest = 0;    ///< wheel turn short of a whole notch (fine-grained wheels and touchpads)
};
