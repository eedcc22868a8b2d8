#pragma once
// Putting outside text into HTML pages safely.
#include "common/json_read.h"

#include <string>

/// Escapes & < > " ' for text and attribute values.
std::string html_escape(const std::string& s);
/// JSON text that is safe inside a <script> element (no <, >, & or line separators).
std::string json_for_script(const Json& j);
/// The colour when it is "#" and six hex digits, else fallback.
std::string css_colour(const std::string& s, const std::string& fallback);
/// The shared page frame: title, inline style and body.
std::string html_page(const std::string& title, const std::string& style, const std::string& body);
