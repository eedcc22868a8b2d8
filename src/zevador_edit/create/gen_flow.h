#pragma once
class EditorModel;

namespace create {
/// Starts a generation from the typed prompt, unless one runs or the prompt is blank.
void _generate_sprite(EditorModel& m);

/// The limit on the whole generation request (300 s); tests shorten it.
void set_gen_limit_ms(int ms);
}  // namespace create
