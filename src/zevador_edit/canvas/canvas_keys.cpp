/*
 * Turns key presses on the canvas into actions and describes those keys to the user. take_key
 * offers a press to the armed tool, then looks for an exact match in key_actions, then for a
 * tool's rail key. key_sheet lists the same two tables, so a new action works and appears on the
 * sheet at once. The pointer lines are written by hand, with only their modifiers taken from
 * shared constants, and need editing when a gesture changes.
 */
#include "zevador_edit/canvas/canvas_keys.h"

#include "zevador_edit/canvas/canvas_clipboard.h"
#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/shelf/shelf_ops.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace canvas {
namespace {
constexpr auto CTRL = Qt::ControlModifier;

void escape(EditorModel& m) {
  // With the sheet open, Escape closes it and leaves the tool, region and selection alone; it
  // takes a second press to reset those.
  if (std::exchange(m.canvas.keys_shown, false)) return m.note(Aspect::View);  // the sheet goes first
  m.canvas.region = {};
  // Also empties the selection, which is what arm_tool does unless told to keep it.
  arm_tool(m, move_tool_record());
  shelf::rest(m);
}

void keys_sheet(EditorModel& m) {
  m.canvas.keys_shown = !m.canvas.keys_shown;
  m.note(Aspect::View);
}

// The key as pressed, as the table writes it: the keypad's keys as the others, "?" whichever
// layout needed Shift for it.
QKeyCombination pressed(const QKeyEvent& k) {
  // Other modifiers stay, as the table is matched exactly: Shift+R does not rotate, and
  // Ctrl+Shift+Z is redo while Ctrl+Z is undo.
  Qt::KeyboardModifiers mods = k.modifiers() & ~Qt::KeypadModifier;
  if (k.key() == Qt::Key_Question) mods &= ~Qt::ShiftModifier;
  return QKeyCombination(mods, Qt::Key(k.key()));
}

// Shift is not among the modifiers tested, so a tool's letter arms it with or without Shift.
bool plain(const QKeyEvent& k) { return !(k.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)); }
}  // namespace

// Built once, on the first call, and kept for the life of the program, so references handed out by
// key_action stay valid. Order matters beyond the sheet: if two entries shared a key, take_key
// would run the earlier one.
const std::vector<KeyAction>& key_actions() {
  static const std::vector<KeyAction> all = {
      {"tool_rotate", {Qt::Key_R}, "Rotate the selected objects", [](EditorModel& m) { _rotate_sel(m); }},
      {"tool_delete", {Qt::Key_Delete, Qt::Key_Backspace}, "Delete the selection", [](EditorModel& m) { _delete_sel(m); }},
      {"sel_dup", {CTRL | Qt::Key_D}, "Duplicate the selection beside itself", [](EditorModel& m) { _dup_sel(m); }},
      {"copy", {CTRL | Qt::Key_C}, "Copy the marked region", [](EditorModel& m) { _copy(m); }},
      {"cut", {CTRL | Qt::Key_X}, "Cut the marked region", [](EditorModel& m) { _cut(m); }},
      {"paste", {CTRL | Qt::Key_V}, "Paste a region: it follows the pointer until a click", [](EditorModel& m) { _paste(m); }},
      {"undo", {CTRL | Qt::Key_Z}, "Undo", [](EditorModel& m) { undo(m); }},
      {"redo", {CTRL | Qt::ShiftModifier | Qt::Key_Z, CTRL | Qt::Key_Y}, "Redo", [](EditorModel& m) { redo(m); }},
      {"escape", {Qt::Key_Escape}, "Back to moving; nothing selected", escape},
      {"tool_snap", {Qt::Key_N}, "Snap people to tiles, or not", toggle_snap},
      {"tool_grid", {Qt::Key_H}, "Show or hide the grid", toggle_grid},
      {"keys", {Qt::Key_Question, Qt::Key_F1}, "This sheet of keys", keys_sheet},
  };
  return all;
}

const KeyAction& key_action(const char* id) {
  for (const KeyAction& a : key_actions())
    if (std::string_view(a.id) == id) return a;
  // An unknown id gets the first entry, tool_rotate, rather than an error, so a misspelt id shows
  // up as the wrong key in a tooltip.
  return key_actions().front();
}

QString key_name(QKeyCombination key) {
  if (key.key() == Qt::Key_Delete && key.keyboardModifiers() == Qt::NoModifier) return QStringLiteral("Del");
  // PortableText gives the same untranslated names on every platform, such as "Ctrl+C"; key_sheet
  // relies on this form when it cuts off the final letter.
  return QKeySequence(key).toString(QKeySequence::PortableText);
}

QString with_key(const QString& tooltip, QKeyCombination key) { return tooltip + QStringLiteral(" (") + key_name(key) + QLatin1Char(')'); }

std::vector<KeySection> key_sheet() {
  KeySection tools_part{QStringLiteral("Tools"), {}}, actions{QStringLiteral("Actions"), {}}, pointer{QStringLiteral("With the pointer"), {}};
  for (const Tool* t : tools())
    if (const auto e = t->rail(); e && e->key) tools_part.lines.push_back({key_name(QKeyCombination(Qt::Key(e->key))), QString::fromUtf8(e->tooltip)});
  for (const KeyAction& a : key_actions()) {
    QStringList names;
    for (const QKeyCombination k : a.keys) names << key_name(k);
    actions.lines.push_back({names.join(QStringLiteral(" / ")), QString::fromUtf8(a.what)});
  }
  const auto with = [](Qt::KeyboardModifier mod, const char* gesture) {
    const QString named = key_name(QKeyCombination(mod, Qt::Key_A));  // "Shift+A": the modifier as keys are named
    // Dropping the last character turns "Shift+A" into "Shift+", to which "click" is added to make
    // "Shift+click".
    return named.left(named.size() - 1) + QString::fromUtf8(gesture);
  };
  pointer.lines = {{with(ADD_TO_SELECTION, "click"), QStringLiteral("Add to the selection, or take out (move tool)")},
                   {QStringLiteral("Drag on empty ground"), QStringLiteral("Select what the band takes in (move tool)")},
                   {with(AS_RECTANGLE, "drag"), QStringLiteral("A rectangle of paint, or of bulldozing")},
                   {with(PICK_UP, "click"), QStringLiteral("Pick up what is under the pointer (placing tools)")},
                   {QStringLiteral("Right or middle drag"), QStringLiteral("Move the view")},
                   {QStringLiteral("Wheel"), QStringLiteral("Zoom")}};
  return {tools_part, actions, pointer};
}

bool take_key(EditorModel& m, const QKeyEvent& k) {
  // Coming first, the armed tool can claim a key that would otherwise run an action or arm another
  // tool.
  if (tool_for(m.canvas.tool).key(m, k)) return true;
  const QKeyCombination key = pressed(k);
  for (const KeyAction& a : key_actions())
    for (const QKeyCombination want : a.keys)
      if (want == key) {
        a.run(m);
        return true;
      }
  // A combination with Ctrl, Alt or Meta that matched no action ends here; otherwise Ctrl with a
  // tool's letter would arm that tool.
  if (!plain(k)) return false;
  for (const Tool* t : tools())
    if (const auto e = t->rail(); e && e->key == k.key()) {
      arm_tool(m, t->rail_record(m));
      return true;
    }
  return false;
}
}  // namespace canvas
