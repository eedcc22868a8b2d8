#pragma once
// A save of a game as the routes make it: on the revision the request names (If-Match), named
// after its client (User-Agent), answered with the new revision or the conflict.
#include "server/service.h"

/// Saves u into the account's game and answers: 200 with the new revision and ETag, 404, 409 with
/// the stored revision, 400 for a malformed If-Match. A restore passes keep_all, so the save
/// forgets no version.
void save_and_answer(Service& s, const http::Request& req, http::Response& res, int64_t user,
                     const std::string& game_id, const GameUpdate& u, bool keep_all = false);
