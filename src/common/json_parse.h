#pragma once
// Reading JSON text from outside into the document tree: bounded in nesting and in the memory the
// tree may take, linear in time whatever the keys, and never throwing.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>

using Json = nlohmann::ordered_json;

namespace jr {

/// Deepest nesting of lists and objects a parse accepts; deeper text reads as invalid.
constexpr int kMaxDepth = 256;

/// Why a parse gave no value.
enum class ParseError {
  none,
  invalid,        ///< not one JSON value, or nested deeper than kMaxDepth
  over_budget,    ///< the tree would take more memory than the parse was allowed
  out_of_memory,  ///< an allocation failed on the way
};

/// What the tree of a text of n bytes may take unless the caller says otherwise: 16 times the
/// text and 1 MiB. Games the editor writes take 8 to 9 times their text; only degenerate texts
/// (long lists of empty lists, objects or texts, 19 to 27 times) pass it.
constexpr size_t tree_budget(size_t text_bytes) {
  constexpr size_t kFactor = 16, kSlack = size_t(1) << 20;
  return text_bytes > (SIZE_MAX - kSlack) / kFactor ? SIZE_MAX : text_bytes * kFactor + kSlack;
}

/// Parses bytes as one JSON value within tree_budget; a discarded value on failure, with why.
/// A repeated key keeps its first place and its last value.
Json parse(std::string_view bytes, ParseError* why = nullptr);
/// The same within budget bytes of tree (counted as the tree is built, so a text is refused long
/// before its tree could pass the budget).
Json parse_within(std::string_view bytes, size_t budget, ParseError* why = nullptr);
/// Parses bytes and keeps the result only when it is an object, else an empty object.
Json parse_object(std::string_view bytes, ParseError* why = nullptr);

}  // namespace jr
