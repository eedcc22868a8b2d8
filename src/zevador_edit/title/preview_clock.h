#pragma once
// The title preview's clock: the moment of the frame on screen and where its moving shapes lie, so
// that the next frame repaints only what moved.
#include "zevador_edit/title/look.h"

#include <QRect>
#include <QString>

#include <vector>

namespace title {

struct PreviewClock {
  double t = -1;              ///< seconds of the frame shown; below 0 until the first is drawn
  std::vector<QRect> moving;  ///< where that frame's moving shapes lie, in canvas coordinates
  QString look;               ///< the look and frame `moving` was found for
  Frame frame;
};

}  // namespace title
