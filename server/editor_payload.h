#pragma once
// The editor payload the service serves for a game, and the records of new games.
#include "common/json_read.h"
#include "server/store.h"

#include <vector>

/// A stored game made ready to answer: its def and palette as they are answered (the stored text
/// when it passes the check, else written again; without a palette of its own, the house palette
/// of its template, shared and not copied) and its studio parsed. It depends on nothing but the
/// game's revision. The game's own texts are moved out.
struct ServedGame {
  Game game;
  std::string def, palette, studio_text;
  bool own_palette = false;
  Json studio;
};
ServedGame serve(Game g);

/// The payload of a stored game: its def and studio, the house palette and presets, and
/// the account's own sprites as placeables, as JSON text.
std::string editor_payload_text(const ServedGame& g, const std::vector<OwnedAsset>& owned);
std::string editor_payload_text(const Game& g, const std::vector<OwnedAsset>& owned);
/// One pass over stored text, without allocating: whether it is one object whose brackets match
/// outside strings, with no raw control character inside one (what the service's own dump writes).
bool is_object_text(const std::string& t);
/// A stored JSON object's text as it is when it is one object (the service's own dump), else its
/// parse written again ("{}" for anything that is no object).
std::string object_text(const std::string& stored);
/// The account's generated and bought sprites as placeables, named after the game's cast.
Json placeables_of(const std::vector<OwnedAsset>& owned, const Json& studio);
/// A new game with a fresh id from a name and a definition; studio empty, no palette of its own.
Game new_game(const std::string& name, const Json& def, bool published, int64_t now);
/// The marker image source of an asset, drawn by the app from the asset address.
std::string asset_marker(const std::string& asset_id);
