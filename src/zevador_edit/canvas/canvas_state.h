#pragma once
// What the level canvas works with besides the document: tool, selection, pointer and camera.
#include "common/json_read.h"
#include "zevador_edit/canvas/cell_rect.h"
#include "zevador_edit/canvas/projection.h"

#include <QPoint>
#include <QPointF>
#include <QString>

#include <memory>
#include <string>

/// A rectangle of cells being dragged out, and what its release does with it.
struct CellDrag {
  enum class Purpose { None, Fill, Clear, Select, Region };
  Purpose purpose = Purpose::None;
  QPoint from, to;  ///< the cells of the press and of the pointer now
  bool add = false;  ///< a selection adds to the one before (Shift)
  bool on() const { return purpose != Purpose::None; }
  CellRect rect() const { return CellRect::spanning(from, to); }
};

struct CanvasState {
  Json tool = {{"mode", "move"}};  ///< the armed tool's record (canvas/tools.h); the move tool at start
  Json sel = Json::object();       ///< one thing, a group of them ({"kind": "group", "items"}), or nothing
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

  Qt::KeyboardModifiers _press_mods;  ///< the modifiers held at the press under way
  CellDrag _cells;                    ///< a rectangle of cells being dragged out
  QPoint _drag_cell;                  ///< a group drag's cell so far
  CellRect region;                    ///< the region tool's marquee on the current level; empty for none
  std::shared_ptr<const Json> clip;   ///< the region the paste tool places (a checked clipboard region)
  bool keys_shown = false;            ///< the sheet of keys lies over the canvas
};
