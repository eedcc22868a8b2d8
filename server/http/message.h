#pragma once
// The request and the answer a route sees: plain values, free of any HTTP library.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace http {

using Field = std::pair<std::string, std::string>;

/// Orders header names without regard to ASCII case.
struct NameLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};
/// Header lines by name, any case; lines of one name keep the order they came in.
using Headers = std::multimap<std::string, std::string, NameLess>;
/// Query or form fields by key, exact; values of one key keep their order.
using Params = std::multimap<std::string, std::string, std::less<>>;

struct Request {
  std::string method;                // as sent, e.g. "GET"
  std::string target;                // path and query as sent
  std::string path;                  // percent-decoded, without the query
  int version = 11;                  // 10 for HTTP/1.0, 11 for HTTP/1.1
  Headers headers;
  Params params;                     // the query's fields, then a form body's
  std::string body;
  std::string remote_addr;           // the client's address as text
  std::vector<std::string> matches;  // the route's match: [0] the path, then its groups

  /// Whether a header of that name (any case) was sent.
  bool has_header(std::string_view name) const;
  /// The first header of that name (any case), or "".
  std::string get_header_value(std::string_view name) const;
  /// Whether the query or form named the key.
  bool has_param(std::string_view key) const;
  /// The key's first value in the query or form, or "".
  std::string get_param_value(std::string_view key) const;
};

struct Response {
  int status = 200;
  std::string body;
  std::string content_type;
  std::vector<Field> headers;

  /// Adds a header line to the answer.
  void set_header(std::string name, std::string value) { headers.emplace_back(std::move(name), std::move(value)); }
  /// Sets the body and its type.
  void set_content(std::string text, std::string type) {
    body = std::move(text);
    content_type = std::move(type);
  }
  /// The first header of that name (any case), or "".
  std::string get_header_value(std::string_view name) const;
};

/// Percent-decodes text; with plus_is_space a '+' reads as a blank (query and form fields).
std::string url_decode(std::string_view text, bool plus_is_space);
/// Fields read from one query or form; the rest are ignored (the service's forms have a few), so a
/// body of millions of "a&" costs its bytes, not a record for each.
constexpr size_t kMaxFields = 256;
/// Largest form body read (a longer one is answered 413): the service's forms are a few fields.
constexpr size_t kMaxFormBytes = 8u << 10;
/// Adds the fields of "a=1&b=2" text, decoded, to out: at most kMaxFields of them.
void parse_fields(std::string_view text, Params& out);
/// Whether two header names are the same, ignoring ASCII case.
bool same_name(std::string_view a, std::string_view b);

}  // namespace http
