#pragma once
// Writing the document tree as compact JSON text, as the library writes it, faster.
#include <nlohmann/json.hpp>

#include <string>

using Json = nlohmann::ordered_json;

namespace jr {

/// Compact JSON text that never throws on bad UTF-8 (invalid sequences are replaced).
std::string dump(const Json& j);
/// Appends the compact JSON text of j to out.
void dump_to(const Json& j, std::string& out);

}  // namespace jr
