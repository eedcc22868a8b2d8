/*
 * Builds HTML pages and makes text, JSON and colours fit to be placed in them, each by the rules
 * of the spot it lands in.
 */
#include "server/html.h"

#include <cctype>

std::string html_escape(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string json_for_script(const Json& j) {
  const std::string text = jr::dump(j);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '<') out += "\\u003c";
    else if (c == '>') out += "\\u003e";
    else if (c == '&') out += "\\u0026";
    else if (text.compare(i, 3, "\xE2\x80\xA8") == 0) { out += "\\u2028"; i += 2; }
    else if (text.compare(i, 3, "\xE2\x80\xA9") == 0) { out += "\\u2029"; i += 2; }
    else out += c;
  }
  return out;
}

// Accepts only # and six hex digits: #1a2B3c passes, #fff gives the fallback, which is returned
// unchecked.
std::string css_colour(const std::string& s, const std::string& fallback) {
  if (s.size() != 7 || s[0] != '#') return fallback;
  for (size_t i = 1; i < 7; ++i)
    if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return fallback;
  return s;
}

// Only title is escaped here; style and body go in as they are, so callers must escape what they
// put there.
std::string html_page(const std::string& title, const std::string& style, const std::string& body) {
  return "<!doctype html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
         "<title>" + html_escape(title) + "</title><style>" + style + "</style></head><body>" + body +
         "</body></html>\n";
}
