#pragma once
// What the tools that lay ground share (paint, fill, rectangle): their record names the ground
// ("tile"), the rail arms them with the last ground picked, and the shelf's swatch of that ground
// shows them armed.
#include "common/json_read.h"

#include <QString>

#include <string>
#include <string_view>

class EditorModel;

namespace canvas {
/// The ground the rail arms a ground tool with: the last one picked, else the palette's default.
std::string rail_ground(const EditorModel& m);
/// A ground tool's record: its mode and ground.
Json ground_record(std::string_view mode, const std::string& tile);
/// The swatch a ground tool's record holds.
QString ground_held(const Json& record);
}  // namespace canvas
