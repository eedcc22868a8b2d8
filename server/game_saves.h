#pragma once
// A save of a game as the routes make it: on the revision the request names (If-Match), named
// after its client (User-Agent), answered with the new revision or the conflict.
#include "server/service.h"

/// The fields of a save body (name, def, studio, template), read strictly so that a bad field
/// stores nothing at all; nullopt with the reason in error.
std::optional<GameUpdate> read_save_body(const Json& body, std::string& error);

/// Saves u into the account's game and answers: 200 with the new revision and ETag, 404, 409 with
/// the stored revision, 400 for a malformed If-Match. A restore passes keep_all, so the save
/// forgets no version.
void save_and_answer(Service& s, const http::Request& req, http::Response& res, int64_t user,
                     const std::string& game_id, const GameUpdate& u, bool keep_all = false);

/// Keeps u in the game's version history while the game stays as it is stored, in one store step
/// under the history's rules. Answers 200 with the kept version and the game's revision (and
/// ETag), or 404.
void keep_and_answer(Service& s, const http::Request& req, http::Response& res, int64_t user,
                     const std::string& game_id, const GameUpdate& u);
