#pragma once
// The ten looks. Each paints the whole canvas for one frame and returns its footer ink.
#include "zevador_edit/title/look.h"

namespace title {
QColor draw_emberfall(QPainter& p, const Frame& f);
QColor draw_neoncircuit(QPainter& p, const Frame& f);
QColor draw_driftwood(QPainter& p, const Frame& f);
QColor draw_hollowmoon(QPainter& p, const Frame& f);
QColor draw_skybound(QPainter& p, const Frame& f);
QColor draw_playbox(QPainter& p, const Frame& f);
QColor draw_redline(QPainter& p, const Frame& f);
QColor draw_terminal(QPainter& p, const Frame& f);
QColor draw_papercraft(QPainter& p, const Frame& f);
QColor draw_deepsea(QPainter& p, const Frame& f);
}  // namespace title
