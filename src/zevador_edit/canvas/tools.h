#pragma once
// The table of canvas tools and the records that arm them.
#include "zevador_edit/canvas/tool.h"

#include <vector>

namespace canvas {
/// Every tool, in the order the rail shows those it offers.
const std::vector<const Tool*>& tools();
/// The tool a record names; a record without "mode" is the move tool, an unknown mode one that
/// does nothing and says nothing.
const Tool& tool_for(const Json& record);

/// The records of the tools, as the rail, the shelf and Escape arm them.
Json move_tool_record();
Json ground_tool_record(const std::string& tile);
Json object_tool_record(const QString& id);
Json entity_tool_record(const Json& person);
Json erase_tool_record();
/// The paste tool's record for a region (its size; the region itself waits in CanvasState::clip).
Json paste_tool_record(const Json& clip);

/// One accessor per tool class (tool_<name>.cpp); tools.cpp lists them.
const Tool& move_tool();
const Tool& ground_tool();
const Tool& erase_tool();
const Tool& object_tool();
const Tool& entity_tool();
const Tool& fill_tool();
const Tool& rect_tool();
const Tool& pick_tool();
const Tool& region_tool();
const Tool& paste_tool();
}  // namespace canvas
