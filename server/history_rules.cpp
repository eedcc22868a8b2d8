/*
 * Decides which saved versions a game's history drops, and turns a User-Agent into a short
 * printable label. Both work only on their arguments, with the current time passed in.
 */
#include "server/history_rules.h"

#include <set>

namespace {
constexpr int64_t kDayMs = 86400000;
constexpr size_t kClientChars = 120;

// Length of the UTF-8 sequence starting at s[i], or 0 when it is broken or overlong.
size_t utf8_sequence(const std::string& s, size_t i) {
  const auto b = [&s](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((b(i + k) & 0xc0) != 0x80) return 0;
  // Lead bytes C0 and C1 could only encode ASCII in overlong form.
  if (n == 2 && c < 0xc2) return 0;
  // E0 needs a second byte from A0 up, or it is overlong; ED followed by A0 or more would be a
  // surrogate.
  if (n == 3 && ((c == 0xe0 && b(i + 1) < 0xa0) || (c == 0xed && b(i + 1) >= 0xa0))) return 0;
  // F0 below 90 is overlong, and anything past F4 8F lies beyond U+10FFFF.
  if (n == 4 && ((c == 0xf0 && b(i + 1) < 0x90) || c > 0xf4 || (c == 0xf4 && b(i + 1) >= 0x90))) return 0;
  return n;
}

// C0 and C1 controls and DEL.
bool is_control(const std::string& s, size_t i, size_t n) {
  const auto c = static_cast<unsigned char>(s[i]);
  if (n == 1) return c < 0x20 || c == 0x7f;
  // U+0080 to U+009F are encoded as C2 80 to C2 9F.
  return n == 2 && c == 0xc2 && static_cast<unsigned char>(s[i + 1]) < 0xa0;
}
}  // namespace

std::vector<std::string> versions_to_drop(const std::vector<VersionInfo>& newest_first, int64_t now) {
  std::vector<std::string> drop;
  std::set<int64_t> days_kept;
  for (size_t i = 0; i < newest_first.size(); ++i) {
    const VersionInfo& v = newest_first[i];
    const int64_t age = now - v.saved_at;
    const int64_t day = v.saved_at / kDayMs;
    const bool daily = age >= kDayMs && age < kDailyVersionDays * kDayMs;
    // Newest first: the first one met of a day is that day's newest.
    const bool first_of_day = daily && days_kept.insert(day).second;
    // Versions among the newest 50 claim their day too. With 60 saves on one day two days ago, the
    // first claims it, the next 49 stay by count and the last 10 are dropped.
    if (i < kKeptVersions || first_of_day) continue;
    drop.push_back(v.id);
  }
  return drop;
}

std::string client_label(const std::string& user_agent) {
  std::string out;
  size_t chars = 0;
  for (size_t i = 0; i < user_agent.size() && chars < kClientChars;) {
    const size_t n = utf8_sequence(user_agent, i);
    if (n == 0) {
      // Skipping a single byte lets the scan pick up again at the next valid sequence.
      ++i;
      continue;
    }
    if (!is_control(user_agent, i, n)) {
      out.append(user_agent, i, n);
      // Counts kept characters, not bytes, so the label can take up to 480 bytes.
      ++chars;
    }
    i += n;
  }
  return out;
}
