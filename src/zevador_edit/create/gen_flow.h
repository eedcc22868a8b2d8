#pragma once
class Editor;

/// Starts a generation from the typed prompt, unless one runs or the prompt is blank.
void _generate_sprite(Editor& ed);

/// The limit on the whole generation request (300 s); tests shorten it.
void set_gen_limit_ms(int ms);
