#pragma once
// Everything one frame of the map is drawn from.
#include "common/json_read.h"
#include "zevador_edit/canvas/projection.h"

#include <QColor>

#include <string>

class Document;
struct CanvasState;

/// What the canvas shows under the pointer while a placing tool is armed: an object's art, a
/// sprite, or nothing. The armed tool says which.
struct PlacementGhost {
  enum class Art { None, Object, Sprite };
  Art art = Art::None;
  std::string id;  ///< the object id or the sprite reference
};

struct MapScene {
  const Json* map = nullptr;  ///< the current level; nullptr draws nothing but the fill
  Projection proj;
  QPointF cam;
  double zoom = ZOOM_START;
  bool grid_on = true;
  const Json* sel = nullptr;   ///< selection record, nullptr for none
  PlacementGhost ghost;        ///< drawn over the hovered cell
  int hover_cell = -1;
  std::string default_tile;  ///< drawn where a short ground list lacks a cell
  QColor accent;             ///< selection outlines and the placement ghost
};

/// The frame the canvas draws: the document's current level seen through the canvas state, without
/// a placement ghost. Points into doc and state, which must outlive the scene.
MapScene build_scene(const Document& doc, const CanvasState& state, const QColor& accent);
