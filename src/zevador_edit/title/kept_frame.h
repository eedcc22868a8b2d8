#pragma once
// A look's still shapes are drawn once into kept images; each frame copies them and draws again only
// the boxes where something moves, from the shapes under the first moving one up, so its pixels are
// those of the whole look drawn afresh.
#include "zevador_edit/title/look.h"

namespace title {

/// Draws the preview (look and footer) from kept images; false, drawing nothing, when this painter
/// or canvas cannot use them (the caller then draws afresh).
bool draw_kept(QPainter& p, const QString& look_id, const Frame& f);

}  // namespace title
