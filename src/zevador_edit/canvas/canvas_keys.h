#pragma once
// The keys of the level canvas, in one table: the tools' keys come from the tool table, the
// actions' from the table here, the pointer's ways from the input code. The keys sheet, the
// tooltips and the key handler all read them, so what the sheet says is what the keys do.
#include <QKeyCombination>
#include <QString>

#include <vector>

class EditorModel;
class QKeyEvent;

namespace canvas {
/// An action with keys: the first key is the one named.
struct KeyAction {
  const char* id;  ///< also the object name of its rail or bar button, where it has one
  std::vector<QKeyCombination> keys;
  const char* what;  ///< what it does, as the keys sheet says
  void (*run)(EditorModel&);
};

/// The canvas's actions, in the order the keys sheet lists them.
const std::vector<KeyAction>& key_actions();
/// The action of that id (one of key_actions()).
const KeyAction& key_action(const char* id);
/// A key as the sheet and tooltips name it ("G", "Ctrl+C", "Del").
QString key_name(QKeyCombination key);
/// A tooltip naming its key: "Rotate selected (R)".
QString with_key(const QString& tooltip, QKeyCombination key);

/// A line of the keys sheet.
struct KeyLine {
  QString keys, what;
};
struct KeySection {
  QString title;
  std::vector<KeyLine> lines;
};
/// The keys sheet: the tools (from the tool table), the actions, and what the pointer does.
std::vector<KeySection> key_sheet();

/// The modifiers the tools read at a press, one name for each way of using the pointer.
inline constexpr Qt::KeyboardModifier ADD_TO_SELECTION = Qt::ShiftModifier;  ///< move tool: Shift+click
inline constexpr Qt::KeyboardModifier AS_RECTANGLE = Qt::ShiftModifier;      ///< paint, bulldoze: Shift+drag
inline constexpr Qt::KeyboardModifier PICK_UP = Qt::AltModifier;             ///< any placing tool: Alt+click

/// Runs what a key press on the canvas asks for: the armed tool's own keys first, then the
/// actions, then the tools' keys. Whether the key was taken.
bool take_key(EditorModel& m, const QKeyEvent& k);
}  // namespace canvas
