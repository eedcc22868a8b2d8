#pragma once
// The buttons of the tool rail and of the selection bar.
#include <QColor>

class QPushButton;
class QString;

namespace canvas {
/// A rail button: 38 x 38, its glyph green when active, red under the pointer when it is a danger.
QPushButton* _tool_btn(const QString& glyph, const QString& tooltip, bool active, bool danger);
/// Shows a rail button built by _tool_btn active or not; restyled only when that changes.
void _show_tool_active(QPushButton* b, bool active);
/// A selection bar button: 28 x 28, its glyph in ink, a faint fill of ink under the pointer.
QPushButton* _mini_btn(const QString& glyph, const QString& tooltip, const QColor& ink);
}  // namespace canvas
