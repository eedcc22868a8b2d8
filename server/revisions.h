#pragma once
// A game's revision in HTTP: the ETag it is answered with and the If-Match a save may carry.
#include <cstdint>
#include <string>
#include <vector>

/// What If-Match asked: nothing, any stored game ("*"), one of some revisions, or nonsense (a
/// weak tag, an empty value, anything but whole numbers, quoted or not).
struct IfMatch {
  enum class Kind { Absent, Any, Revisions, Malformed } kind = Kind::Absent;
  std::vector<int64_t> revisions;
};

/// Reads the If-Match header lines of a request (none: Absent).
IfMatch parse_if_match(const std::vector<std::string>& lines);
/// The strong entity tag of a revision: the number in double quotes.
std::string etag_of(int64_t revision);
