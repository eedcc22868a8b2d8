#include "zevador_edit/title/looks.h"

namespace title {
// Placeholder until this look is drawn: paints nothing.
QColor draw_terminal(QPainter&, const Frame&) { return rgba(1, 1, 1, 0.35); }
}  // namespace title
