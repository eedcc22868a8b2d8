#pragma once
// The editor's widget kit: every editor panel builds its controls with these.
#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QPainter;
class QRectF;
class QSizeF;
class QVBoxLayout;

namespace kit {
/// Style sheet of a flat box: fill, border on all sides, radius on all corners.
QString _flat(const QColor& fill, const QColor& border, int radius, int border_w = 1);
/// A label that wraps at words (and breaks words that do not fit); bold uses ui::_sans(700).
QLabel* _lab(const QString& text, int size, const QColor& colour, bool bold = false);
/// A launcher button, no minimum width, 36 high, text size 12.
QPushButton* _btn(const QString& text, bool primary = false);
/// A flat text button of the tab row and tool areas.
QPushButton* _chrome_btn(const QString& text, bool active, int text_size, QSize min_size, bool active_fill = true);
/// A small pill toggle.
QPushButton* _pill(const QString& text, bool active);
/// A horizontal rule 1 pixel high in LINE.
QFrame* _line();
/// A vertical rule 1 pixel wide in LINE.
QFrame* _vline();
/// A launcher field holding text that calls on_change with the new text on every edit.
QLineEdit* _field(const QString& text, const QString& placeholder, std::function<void(const QString&)> on_change);
/// Adds a bold muted title and an optional description to column.
void _section(QVBoxLayout* column, const QString& title, const QString& description = {});
/// Adds a titled row of colour swatches, named "colour_<title>_<index>" (the title in lower case,
/// blanks as underscores); pressing one calls on_choose(index), which tells the model.
void _colour_choices(QVBoxLayout* column, const QString& title, const QStringList& colours, int chosen,
                     std::function<void(int)> on_choose);
/// Style sheet of a panel: fill, 2-pixel border in border colour at alpha 0.58, radius 18.
QString _panel_style(const QColor& fill, const QColor& border);
/// The panel box of _panel_style painted into box on a canvas (antialiased, inside the box's edge).
void _paint_panel(QPainter& p, const QRectF& box, const QColor& fill, const QColor& border);
/// The empty-canvas notice on a canvas of that size: a headline and a text in a box centred on it.
void _draw_empty(QPainter& p, QSizeF canvas, const QString& headline, const QString& text);
}  // namespace kit
