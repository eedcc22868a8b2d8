#pragma once
// Small helpers for JSON answers and errors.
#include "common/json_read.h"

#include "server/http/router.h"

#include <string>

/// Answers status with the JSON text of body.
void send_json(http::Response& res, int status, const Json& body);
/// Sends text that is JSON already.
void send_json_text(http::Response& res, int status, std::string text);
/// Answers status with {"error": message}.
void send_error(http::Response& res, int status, const std::string& message);
/// What the tree of a request body may take in memory unless its route reads whole documents:
/// about a thousand times what a sign-in needs, so a flood of large bodies costs little.
constexpr size_t kSmallBodyTree = size_t(1) << 20;
/// Parses the request body as a JSON object within tree_budget bytes of tree; answers 400 (also
/// for a body over the budget) or 503 (out of memory) and gives false when it is not one.
bool read_body(const http::Request& req, http::Response& res, Json& out, size_t tree_budget = kSmallBodyTree);
/// Parses a text the service stored itself (a def, studio or palette that a save accepted) as an
/// object, within what the largest accepted save body may cost, so no stored text is refused for
/// its own budget; an empty object for anything else.
Json parse_stored(const std::string& text);
/// The bearer token of the Authorization header, or "".
std::string bearer_token(const http::Request& req);
/// Answers an HTML page with headers that keep it from being framed or sniffed.
void send_html(http::Response& res, int status, const std::string& html, const std::string& csp);
/// Milliseconds since the Unix epoch.
int64_t now_ms();
/// s without blanks, tabs and line breaks at either end.
std::string trim(const std::string& s);
/// True for the ids we hand out: 32 lower-case hex digits.
bool is_id(const std::string& s);
