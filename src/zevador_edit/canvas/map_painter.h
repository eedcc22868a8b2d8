#pragma once
// One frame of a level: fill, ground, grid, depth-sorted objects and entities, selection, ghost.
#include "zevador_edit/canvas/map_art.h"
#include "zevador_edit/canvas/map_scene.h"

#include <QColor>

class QPainter;

/// The canvas fill behind the map.
QColor map_fill();

/// Draws the scene on a canvas of the given size. Only what can meet exposed (canvas pixels) is
/// drawn, with the same pixels there as drawing everything; cull false draws everything.
void paint_map(QPainter& p, const MapScene& scene, MapArt& art, QSizeF canvas, QRectF exposed, bool cull = true);
/// The rectangle in canvas pixels (at scene.zoom, cam (0, 0), canvas of size 0) that the whole
/// level covers, including what stands above its top row; empty when nothing is drawable.
QRectF level_bounds(const MapScene& scene);
