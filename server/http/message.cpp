/*
 * Looks up header and query fields and decodes the text they come from. Header names compare
 * through lower(), both in the ordering of the request's map and in the scan of the answer's
 * lines, while query keys must match exactly. parse_fields() cuts a query or form into pairs and
 * passes each half through url_decode().
 */
#include "server/http/message.h"

#include <algorithm>

namespace http {
namespace {
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Changes ASCII letters only, whatever the locale, and takes negative char values, which tolower()
// does not.
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

template <class Map>
const std::string* find(const Map& fields, std::string_view name) {
  // Both maps have transparent comparators, so the lookup builds no string from the view.
  auto it = fields.find(name);
  return it == fields.end() ? nullptr : &it->second;
}

const Field* find_line(const std::vector<Field>& lines, std::string_view name) {
  auto it = std::find_if(lines.begin(), lines.end(), [&](const Field& f) { return same_name(f.first, name); });
  return it == lines.end() ? nullptr : &*it;
}
}  // namespace

bool NameLess::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return lower(x) < lower(y); });
}

bool same_name(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return lower(x) == lower(y);
         });
}

std::string url_decode(std::string_view text, bool plus_is_space) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Two more characters must follow: "%41" gives 4 * 16 + 1 = 65, 'A', while a cut-off "%4" or a
    // bad "%zz" stays as written.
    if (c == '%' && i + 2 < text.size()) {
      const int hi = hex_value(text[i + 1]), lo = hex_value(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += char(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    out += (plus_is_space && c == '+') ? ' ' : c;
  }
  return out;
}

void parse_fields(std::string_view text, Params& out) {
  for (size_t read = 0; !text.empty() && read < kMaxFields;) {
    const size_t amp = text.find('&');
    const std::string_view pair = text.substr(0, amp);
    text = amp == std::string_view::npos ? std::string_view() : text.substr(amp + 1);
    // Empty pairs, as in "a&&b", add nothing and do not count towards the cap.
    if (pair.empty()) continue;
    ++read;
    // Splitting comes before decoding, so an encoded "%26" or "%3D" stays inside its value. Only
    // the first '=' splits: "a=1=2" gives "a" the value "1=2", and "a" alone gets "".
    const size_t eq = pair.find('=');
    out.emplace(url_decode(pair.substr(0, eq), true),
                     eq == std::string_view::npos ? std::string() : url_decode(pair.substr(eq + 1), true));
  }
}

bool Request::has_header(std::string_view name) const { return find(headers, name) != nullptr; }

std::string Request::get_header_value(std::string_view name) const {
  const std::string* v = find(headers, name);
  // A missing header and an empty one look the same here; has_header() tells them apart.
  return v ? *v : std::string();
}

bool Request::has_param(std::string_view key) const { return find(params, key) != nullptr; }

std::string Request::get_param_value(std::string_view key) const {
  const std::string* v = find(params, key);
  return v ? *v : std::string();
}

std::string Response::get_header_value(std::string_view name) const {
  const Field* f = find_line(headers, name);
  return f ? f->second : std::string();
}

}  // namespace http
