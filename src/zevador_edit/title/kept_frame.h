#pragma once
// A look's still shapes are drawn once into kept images; each frame copies them and draws again only
// the boxes where something moves, from the shapes under the first moving one up, so its pixels are
// those of the whole look drawn afresh.
#include "zevador_edit/title/look.h"

#include <QRect>

#include <vector>

namespace title {

/// Draws the preview (look and footer) from kept images; false, drawing nothing, when this painter
/// or canvas cannot use them (the caller then draws afresh).
bool draw_kept(QPainter& p, const QString& look_id, const Frame& f);

/// Where the shapes that move with the clock lie in frame f: whole-pixel boxes within the canvas,
/// overlapping ones joined; none for a look that stands still. Drawn over the frame before it, a
/// frame changes only there and where that one's moving shapes lay.
std::vector<QRect> moving_areas(const QString& look_id, const Frame& f);

/// Whether anything in look_id's frame f moves with the clock. A look marks its moving parts
/// whatever the moment, so the answer holds for every time stamp of the same look, size and texts.
bool look_moves(const QString& look_id, const Frame& f);

}  // namespace title
