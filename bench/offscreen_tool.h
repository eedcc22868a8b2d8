#pragma once
// What the offscreen renderers share: their platform and their one-line errors.

/// Picks the offscreen platform unless one is named, and keeps Qt's chatter (runtime dir, fonts)
/// from drowning the one line a renderer prints on failure. Call before the application exists.
void use_offscreen_platform();
