/*
 * Walks a JSON tree depth first and appends its compact text to one growing string, so nested
 * values need no temporaries. Strings take the quickest route that fits: a single copy when
 * nothing needs attention, piecewise escaping otherwise, and the library's own writer once
 * malformed UTF-8 turns up. Object members keep the order in which the tree holds them.
 */
#include "common/json_write.h"

#include "common/utf8_scan.h"

#include <array>
#include <charconv>
#include <cmath>

namespace jr {
namespace {
void put_escape(unsigned char c, std::string& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  switch (c) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: {
      const char u[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
      out.append(u, sizeof u);
    }
  }
}

// Escapes what JSON needs escaped and keeps well-formed UTF-8 as it is; text that is not
// well-formed goes to the library, which replaces the bad sequences.
void put_string(const std::string& s, std::string& out) {
  const char* p = s.data();
  const char* const end = p + s.size();
  const char* plain = scan_plain(p, end);
  if (plain == end) {
    out += '"';
    out.append(p, s.size());
    out += '"';
    return;
  }
  // Remembers where this string starts, so that a bad sequence found halfway can undo what was
  // written.
  const size_t mark = out.size();
  out += '"';
  for (;;) {
    out.append(p, plain);
    p = plain;
    if (p == end) break;
    const auto c = static_cast<unsigned char>(*p);
    if (c < 0x80) {
      put_escape(c, out);
      ++p;
    } else if (const size_t len = utf8_sequence(p, end)) {
      out.append(p, len);
      p += len;
    } else {
      // The library writes the whole string with its own quotes, so the opening quote and every
      // piece already copied must go first.
      out.resize(mark);
      out += Json(s).dump(-1, ' ', false, Json::error_handler_t::replace);
      return;
    }
    plain = scan_plain(p, end);
  }
  out += '"';
}

template <class N>
void put_integer(N n, std::string& out) {
  // The longest 64-bit values, such as -9223372036854775808, take 20 characters, so the conversion
  // always fits and its error code needs no check.
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, n);
  out.append(buf, r.ptr);
}

void put_real(double d, std::string& out) {
  // JSON has no notation for infinity or NaN.
  if (!std::isfinite(d)) {
    out += "null";
    return;
  }
  std::array<char, 64> buf;
  // Whole values keep a fraction, 1.0 rather than 1, so they read back as floating-point numbers.
  char* end = nlohmann::detail::to_chars(buf.data(), buf.data() + buf.size(), d);
  out.append(buf.data(), end);
}

void write(const Json& j, std::string& out) {
  switch (j.type()) {
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, value] : j.get_ref<const Json::object_t&>()) {
        if (!first) out += ',';
        first = false;
        put_string(key, out);
        out += ':';
        write(value, out);
      }
      out += '}';
      return;
    }
    case Json::value_t::array: {
      out += '[';
      bool first = true;
      for (const Json& v : j.get_ref<const Json::array_t&>()) {
        if (!first) out += ',';
        first = false;
        write(v, out);
      }
      out += ']';
      return;
    }
    case Json::value_t::string: put_string(j.get_ref<const std::string&>(), out); return;
    case Json::value_t::null: out += "null"; return;
    case Json::value_t::boolean: out += j.get<bool>() ? "true" : "false"; return;
    case Json::value_t::number_integer: put_integer(j.get<int64_t>(), out); return;
    case Json::value_t::number_unsigned: put_integer(j.get<uint64_t>(), out); return;
    case Json::value_t::number_float: put_real(j.get<double>(), out); return;
    // Binary and discarded values have no case above and are left to the library.
    default: out += j.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}
}  // namespace

// Existing text in out is kept; the caller clears it if a fresh document is wanted.
void dump_to(const Json& j, std::string& out) { write(j, out); }

std::string dump(const Json& j) {
  std::string out;
  out.reserve(4096);
  write(j, out);
  return out;
}

}  // namespace jr
