#pragma once
// Font and widget builders that every screen of the application uses.
#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

/// The launcher's builders; the editor's kit builds on them.
namespace ui {
/// "Segoe UI", then "Arial", at a weight (400, 600, 700, 800); the default font when neither is installed.
QFont _sans(int weight = 400);
/// A non-wrapping label in that font, pixel size and colour.
QLabel* _label(const QString& text, const QFont& font, int size, const QColor& colour);
/// Gives a label the look of _label (plain text, font at a pixel size, colour), wrapping or not.
void style_label(QLabel* l, const QFont& font, int size, const QColor& colour, bool wrap);
/// A push button, primary (accent fill) or secondary.
QPushButton* _button(const QString& text, bool primary = true);
/// A single-line field with a placeholder; masked hides what is typed.
QLineEdit* _field(const QString& placeholder, bool masked = false);
/// The style sheet of _button with a given minimum size and text size (the editor's _btn reuses it).
QString button_style(bool primary, int min_w, int min_h, int text_px);
}  // namespace ui
