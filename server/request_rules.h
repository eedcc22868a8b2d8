#pragma once
// Requests the service refuses before reading a body: chunked or encoded bodies (the body limit
// counts only plain bytes), POST and PUT without the content type of their route, and writes sent
// from a web page of another origin. Range headers are ignored: every answer is whole.
#include "server/http/router.h"

#include <string>
#include <vector>

/// The origins of the service's own pages: the site's, and loopback at the port.
std::vector<std::string> own_origins(const std::string& site, int port);

/// Answers and gives true for a request that is refused.
bool screen_request(const std::vector<std::string>& origins, const http::Request& req, http::Response& res);
