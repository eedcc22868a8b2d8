/*
 * Turns request bodies into JSON and handler results into complete answers, with a few string and
 * clock helpers beside them. Errors run through send_error, send_json and send_json_text, so they
 * carry the same headers as a successful JSON answer. No helper keeps state between calls.
 */
#include "server/http_util.h"

#include "server/service.h"

#include <chrono>

void send_json(http::Response& res, int status, const Json& body) { send_json_text(res, status, jr::dump(body)); }

void send_json_text(http::Response& res, int status, std::string text) {
  res.status = status;
  res.set_header("Cache-Control", "no-store");
  res.set_content(std::move(text), "application/json");
}

void send_error(http::Response& res, int status, const std::string& message) {
  send_json(res, status, Json{{"error", message}});
}

bool read_body(const http::Request& req, http::Response& res, Json& out, size_t tree_budget) {
  jr::ParseError why = jr::ParseError::none;
  // An empty body counts as {}, so a request without parameters passes.
  out = req.body.empty() ? Json::object() : jr::parse_within(req.body, tree_budget, &why);
  if (out.is_object()) return true;
  switch (why) {
    // The text parsed but is no object, such as [1,2].
    case jr::ParseError::none: send_error(res, 400, "the body must be a JSON object"); break;
    case jr::ParseError::over_budget: send_error(res, 400, "the body's JSON holds more than this request may read"); break;
    case jr::ParseError::out_of_memory: send_error(res, 503, "the service is short of memory; try again"); break;
    default: send_error(res, 400, "the body is not valid JSON, or nested deeper than " + std::to_string(jr::kMaxDepth));
  }
  // The refusal is already in res, so the caller should return without writing another answer.
  return false;
}

Json parse_stored(const std::string& text) {
  // A save's body is at most kMaxBody bytes and its tree within tree_budget of that: each part of it too.
  Json j = jr::parse_within(text, jr::tree_budget(kMaxBody));
  return j.is_object() ? std::move(j) : Json::object();
}

std::string bearer_token(const http::Request& req) {
  const std::string h = req.get_header_value("Authorization");
  const std::string prefix = "Bearer ";
  // A header shorter than the seven characters of the prefix compares unequal, so substr never
  // starts past the end; "Bearer abc" gives "abc".
  return h.compare(0, prefix.size(), prefix) == 0 ? h.substr(prefix.size()) : std::string();
}

void send_html(http::Response& res, int status, const std::string& html, const std::string& csp) {
  res.status = status;
  res.set_header("Content-Security-Policy", csp);
  res.set_header("X-Frame-Options", "DENY");
  res.set_header("X-Content-Type-Options", "nosniff");
  // Not "no-referrer": with it browsers send "Origin: null" on our own /link form, which the origin
  // check must refuse. Other sites still get no referrer.
  res.set_header("Referrer-Policy", "same-origin");
  res.set_header("Cache-Control", "no-store");
  res.set_content(html, "text/html; charset=utf-8");
}

int64_t now_ms() {
  using namespace std::chrono;
  // Wall-clock time can jump when the system clock is set, so differences between two calls are no
  // reliable measure of elapsed time.
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  // Once b is found, the backward search must find a character too: for " ab " they are 1 and 2,
  // giving length 2.
  return b == std::string::npos ? std::string() : s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

bool is_id(const std::string& s) {
  if (s.size() != 32) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}
