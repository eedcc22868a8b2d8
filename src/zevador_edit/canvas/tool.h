#pragma once
// A canvas tool: what a press, a drag and a release do with it, the keys it takes, its status text,
// its cursor and how the tool rail offers it. One class per tool, listed once in tools.cpp; nothing
// outside a tool's own class reads its record's "mode".
#include "common/json_read.h"
#include "zevador_edit/canvas/edits.h"
#include "zevador_edit/canvas/map_overlay.h"
#include "zevador_edit/canvas/map_scene.h"
#include "zevador_edit/canvas/pick.h"

#include <QString>
#include <Qt>

#include <optional>
#include <string>
#include <string_view>

class EditorModel;
class QKeyEvent;

namespace canvas {
/// How the tool rail offers a tool.
struct RailEntry {
  const char* name;     ///< the button's object name
  const char* glyph;
  const char* tooltip;  ///< names the tool's key once it has one
  bool danger = false;  ///< red under the pointer
  int key = 0;          ///< the key that arms it (a Qt::Key), named in the tooltip and on the keys sheet
};

class Tool {
 public:
  virtual ~Tool() = default;

  /// The "mode" of the records this tool reads and makes.
  virtual std::string_view mode() const = 0;
  /// A left press on the canvas (at.ok is false outside the map); it may begin a gesture.
  virtual void press(EditorModel& m, const PickResult& at) const = 0;
  /// Pointer motion while the press lasts and the view is not being panned.
  virtual void move(EditorModel& m, const PickResult& at) const;
  /// The left button's release.
  virtual void release(EditorModel& m) const;
  /// A key press on the canvas; true when the tool took it.
  virtual bool key(EditorModel& m, const QKeyEvent& k) const;
  /// What the tool does to cell (x, y) of the level (painting, placing, removing); false for
  /// tools that change no cell.
  virtual bool apply(edits::EditTarget t, const Json& record, int x, int y) const;
  /// The status line while nothing is selected.
  virtual QString status(const Json& record) const = 0;
  virtual Qt::CursorShape cursor() const { return Qt::ArrowCursor; }
  /// The object name of the rail button that shows this tool armed; empty for none.
  virtual const char* rail_button() const = 0;
  /// The tool's own rail button, when the rail arms it.
  virtual std::optional<RailEntry> rail() const { return std::nullopt; }
  /// The record a press of the tool's rail button arms.
  virtual Json rail_record(const EditorModel& m) const;
  /// The shelf item the record holds (a card or swatch key), for the shelf's active marks.
  virtual QString holds(const Json& record) const;
  /// The placement preview under the pointer.
  virtual PlacementGhost ghost(const Json& record) const;
  /// What lies over the map while the tool works (a rectangle dragged out, a region, a paste).
  virtual void overlay(const EditorModel& m, MapOverlay& o) const;
  /// Whether it puts things on the level: Alt+click then picks up what is under the pointer.
  virtual bool places() const { return false; }
  /// For a tool that lays ground: its record laying that ground instead.
  virtual std::optional<Json> with_ground(const Json& record, const std::string& tile) const;
};
}  // namespace canvas
