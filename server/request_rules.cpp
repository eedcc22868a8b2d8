/*
 * Decides from a request's headers, method and path alone whether it is turned away.
 * screen_request runs its checks in a fixed order, and the first one that fails writes the answer
 * and ends the screening. The origins it compares with come from own_origins, already in lower
 * case, so the request's own header is lowered before the exact comparison.
 */
#include "server/request_rules.h"

#include "server/http_util.h"

#include <algorithm>
#include <cctype>

namespace {
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// "application/json; charset=utf-8" gives "application/json".
std::string media_type(const http::Request& req) {
  const std::string v = req.get_header_value("Content-Type");
  return lower(trim(v.substr(0, v.find(';'))));
}

// The /link page's form is the one writer that is not the app.
std::string wanted_type(const http::Request& req) {
  return req.path == "/link" ? "application/x-www-form-urlencoded" : "application/json";
}

// Works by exclusion, so a method nobody thought of counts as a write.
bool writes(const std::string& method) { return method != "GET" && method != "HEAD" && method != "OPTIONS"; }

bool refuse(http::Response& res, int status, const std::string& why) {
  send_error(res, status, why);
  return true;
}
}  // namespace

std::vector<std::string> own_origins(const std::string& site, int port) {
  std::string origin = lower(site);
  const auto scheme = origin.find("://");
  if (scheme != std::string::npos) origin = origin.substr(0, origin.find('/', scheme + 3));
  const std::string p = ":" + std::to_string(port);
  return {origin, "http://127.0.0.1" + p, "http://localhost" + p, "http://[::1]" + p};
}

bool screen_request(const std::vector<std::string>& origins, const http::Request& req, http::Response& res) {
  if (req.has_header("Transfer-Encoding"))
    return refuse(res, 411, "chunked bodies are not accepted; send Content-Length");
  const std::string coding = lower(trim(req.get_header_value("Content-Encoding")));
  if (!coding.empty() && coding != "identity") return refuse(res, 415, "encoded bodies are not accepted");
  if (writes(req.method) && req.has_header("Origin")) {
    const std::string origin = lower(trim(req.get_header_value("Origin")));
    if (std::find(origins.begin(), origins.end(), origin) == origins.end())
      return refuse(res, 403, "requests from other web sites are not accepted");
  }
  // DELETE counts as a write for the origin check but is not held to a content type here.
  if ((req.method == "POST" || req.method == "PUT") && media_type(req) != wanted_type(req))
    return refuse(res, 415, "the body must be sent as " + wanted_type(req));
  return false;
}
