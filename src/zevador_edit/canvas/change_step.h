#pragma once
// A history step handed to the recovery writer as itself, so painting a large level does not copy
// the level on the UI thread.
#include "zevador_edit/canvas/edit_commands.h"
#include "zevador_edit/document/body_snapshot.h"

/// Notes for the writer the step that took the level with this key from stamp before to after.
/// A step it could replay differently from how it was made is not noted: the level is copied.
void note_change_step(BodySnapshotter& snaps, uint64_t key, uint64_t before, uint64_t after, const MapChange& change,
                      StepWay way);

/// Marks the level a history step changed as changed, and notes the step for the writer whose
/// snapshots snaps takes (none: no writer keeps this document).
void touch_stepped_level(Document& doc, const Json& level, const MapChange& change, StepWay way, BodySnapshotter* snaps);
