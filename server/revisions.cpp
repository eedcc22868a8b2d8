/*
 * Translates between revision numbers and the entity tags HTTP uses for them. parse_if_match
 * splits each line at commas, trims every member and has read_tag turn it into a number. One
 * unreadable member makes the whole header Malformed, so no partial list comes back.
 */
#include "server/revisions.h"

#include <charconv>

namespace {
std::string trimmed(const std::string& s, size_t from, size_t to) {
  while (from < to && (s[from] == ' ' || s[from] == '\t')) ++from;
  while (to > from && (s[to - 1] == ' ' || s[to - 1] == '\t')) --to;
  return s.substr(from, to - from);
}

// One member of the list: "12" or 12; false for anything else.
bool read_tag(std::string tag, int64_t& out) {
  if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"') tag = tag.substr(1, tag.size() - 2);
  // Eighteen digits fit in an int64_t, so from_chars cannot overflow and its result needs no
  // check.
  if (tag.empty() || tag.size() > 18 || tag.find_first_not_of("0123456789") != std::string::npos) return false;
  std::from_chars(tag.data(), tag.data() + tag.size(), out);
  return true;
}
}  // namespace

IfMatch parse_if_match(const std::vector<std::string>& lines) {
  IfMatch m;
  if (lines.empty()) return m;
  const IfMatch bad{IfMatch::Kind::Malformed, {}};
  for (const std::string& line : lines) {
    // The <= lets an empty line, or the nothing after a last comma, count as a member: 12, gives
    // 12 and then an empty tag, which is malformed.
    for (size_t from = 0; from <= line.size();) {
      size_t comma = line.find(',', from);
      if (comma == std::string::npos) comma = line.size();
      const std::string tag = trimmed(line, from, comma);
      from = comma + 1;
      int64_t revision = 0;
      if (tag == "*") m.kind = IfMatch::Kind::Any;
      else if (read_tag(tag, revision)) m.revisions.push_back(revision);
      else return bad;
    }
  }
  if (m.kind == IfMatch::Kind::Any) return m.revisions.empty() ? m : bad;  // "*" stands alone
  m.kind = IfMatch::Kind::Revisions;
  return m;
}

std::string etag_of(int64_t revision) {
  std::string tag = std::to_string(revision);
  tag.insert(0, 1, '"');
  return tag += '"';
}
