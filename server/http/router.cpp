/*
 * Finds a request's route and makes sure a throwing handler still leaves an answer to send.
 * Lookups take no lock, so routes and callbacks must be set before requests are served.
 */
#include "server/http/router.h"

namespace http {

void Router::add(std::string method, const std::string& pattern, Handler h) {
  routes_.push_back({std::move(method), std::regex(pattern), std::move(h)});
}

const Router::Route* Router::find(Request& req) const {
  const std::string_view method = req.method == "HEAD" ? std::string_view("GET") : std::string_view(req.method);
  std::smatch m;
  // Routes are tried in the order they were added and the first match wins, so a narrow pattern
  // must come before a wider one.
  for (const Route& r : routes_) {
    if (r.method != method || !std::regex_match(req.path, m, r.pattern)) continue;
    // The match points into req.path; assigning copies its groups into strings of their own.
    req.matches.assign(m.begin(), m.end());
    return &r;
  }
  return nullptr;
}

bool Router::screen(const Request& req, Response& res) const {
  if (!screen_ || !screen_(req, res)) return false;
  complete(res);
  return true;
}

void Router::handle(Request& req, Response& res) const {
  try {
    const Route* route = find(req);
    if (!route) {
      res.status = 404;
    } else {
      route->handler(req, res);
    }
    complete(res);
  } catch (...) {
    // Drops whatever the handler had filled in before it threw.
    res = Response();
    res.status = 500;
    try {
      if (failure_) failure_(res, std::current_exception());
      complete(res);
    } catch (...) {
      // Even the failure's answer could not be made (memory): a bare status the server can send.
      res.status = 503;
      res.body.clear();
      res.content_type.clear();
      res.headers.clear();
    }
  }
}

void Router::complete(Response& res, const std::string& why) const {
  // A body the handler wrote itself is kept.
  if (res.status >= 400 && res.body.empty() && error_) error_(res, why);
}

}  // namespace http
