#pragma once
// The play-test page: the game's title screen, then its levels as a small game on a canvas.
#include "common/json_read.h"

#include <string>

/// The page for a game from its stored def and the palette it is played with; only the script
/// with script_nonce runs.
std::string play_page(const std::string& name, const Json& def, const Json& palette,
                      const std::string& script_nonce, bool preview);

/// The page around its script's nonce, the same for every request of one revision: the page is
/// before + nonce + after.
struct PlayPageParts {
  std::string before, after;
};
PlayPageParts play_page_parts(const std::string& name, const Json& def, const Json& palette, bool preview);
/// Content security policy of the page: only the script carrying nonce runs.
std::string play_page_csp(const std::string& script_nonce);
