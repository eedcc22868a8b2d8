#pragma once
// Built-in start-screen looks and template labels.
#include "common/json_read.h"

#include <QString>

/// The ten built-in start-screen presets, in their order (id, name, eyebrow, startLabel, accent).
const Json& builtin_start_presets();

/// The template label of a template id ("iso" -> "Isometric"; unknown ids in title case).
QString template_label(const QString& template_id);
