#pragma once
// Everything one frame of the map is drawn from.
#include "common/json_read.h"
#include "zevador_edit/canvas/projection.h"

#include <QColor>

#include <string>

class Document;
struct CanvasState;

struct MapScene {
  const Json* map = nullptr;  ///< the current level; nullptr draws nothing but the fill
  Projection proj;
  QPointF cam;
  double zoom = ZOOM_START;
  bool grid_on = true;
  const Json* sel = nullptr;   ///< selection record, nullptr for none
  const Json* tool = nullptr;  ///< tool record, nullptr for the move tool
  int hover_cell = -1;
  std::string default_tile;  ///< drawn where a short ground list lacks a cell
  QColor accent;             ///< selection outlines and the placement ghost
};

/// The frame the canvas draws: the document's current level seen through the canvas state.
/// Points into doc and state, which must outlive the scene.
MapScene build_scene(const Document& doc, const CanvasState& state, const QColor& accent);
