#include "common/json_parse.h"

#include "common/json_edit.h"
#include "common/key_index.h"
#include "common/utf8_scan.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace jr {
namespace {
// What the built tree costs, by the library's layout: a value's slot, what it owns on the heap,
// and a block header per allocation.
constexpr size_t kBlock = 16;
constexpr size_t kShortText = 15;  // held inside std::string itself
constexpr size_t kListSlot = sizeof(Json);
constexpr size_t kMemberSlot = sizeof(Json::object_t::value_type);
constexpr size_t kContainer = sizeof(Json::array_t) + 2 * kBlock;
constexpr size_t text_cost(size_t n) { return n > kShortText ? n + 1 + kBlock : 0; }

// Objects of up to this many keys find a repeated key by comparing; larger ones through an index.
constexpr size_t kScan = 16;

struct Stop {
  ParseError why;
};

// The values of one nesting level until their container is made: each is made in place and moved
// out once. A value moved out holds nothing, so its storage is reused without its destructor.
class ValueStack {
 public:
  ValueStack() = default;
  ValueStack(ValueStack&&) = default;
  // Reached with values only when a parse fails, perhaps for want of memory: freed so that
  // freeing needs none.
  ~ValueStack() {
    for (size_t i = 0; i < size_; ++i) {
      jr::release(at(i));
      at(i).~Json();
    }
  }

  /// Storage for the next value; commit() once a value is made there.
  void* slot() {
    if (size_ == cap_) grow();
    return &data_[size_];
  }
  void commit() { ++size_; }
  size_t size() const { return size_; }
  Json& at(size_t i) { return *std::launder(reinterpret_cast<Json*>(&data_[i])); }
  /// Forgets the last value, which was moved out.
  void pop_moved() { --size_; }
  /// Forgets every value, all moved out.
  void clear_moved() { size_ = 0; }

 private:
  struct Raw {
    alignas(Json) unsigned char bytes[sizeof(Json)];
  };
  void grow() {
    const size_t cap = cap_ ? cap_ * 2 : 16;
    auto data = std::make_unique<Raw[]>(cap);
    for (size_t i = 0; i < size_; ++i) new (&data[i]) Json(std::move(at(i)));
    data_ = std::move(data);
    cap_ = cap;
  }
  std::unique_ptr<Raw[]> data_;
  size_t size_ = 0, cap_ = 0;
};

// Reads without recursion: one level per open container, so no text can run the thread's stack
// out, and a refusal deep inside is one throw, not an unwinding through every level.
class Parser {
 public:
  Parser(std::string_view text, size_t budget)
      : p_(text.data()), end_(text.data() + text.size()), left_(budget), levels_(kMaxDepth + 1) {}

  Json document() {
    skip_bom();
    ValueStack& top = levels_[0].items;
    void* where = top.slot();
    int depth = 0;
    for (;;) {
      // One value at where: a scalar whole, or a container opened.
      const char c = next_token();
      if (c == '[' || c == '{') {
        if (depth == kMaxDepth) fail();
        ++p_;
        Level& level = levels_[size_t(++depth)];
        level.where = where;
        level.object = c == '{';
        const char close = level.object ? '}' : ']';
        if (next_token() != close) {
          if (level.object) read_key(level);
          where = level.items.slot();
          continue;
        }
        ++p_;
        make_container(level);
        --depth;
      } else {
        scalar(c, where);
      }
      // The value is made: it joins its container, which may end here, and so on outwards.
      for (;;) {
        if (depth == 0) {
          top.commit();
          skip_space();
          if (p_ != end_) fail();
          Json out = std::move(top.at(0));
          top.pop_moved();
          return out;
        }
        Level& level = levels_[size_t(depth)];
        join(level);
        const char sep = next_token();
        ++p_;
        if (sep == ',') {
          if (level.object) read_key(level);
          where = level.items.slot();
          break;
        }
        if (sep != (level.object ? '}' : ']')) fail();
        make_container(level);
        --depth;
      }
    }
  }

 private:
  // A container being read: where it will be made, and what it holds so far.
  struct Level {
    void* where = nullptr;
    bool object = false;
    ValueStack items;               // a list's elements or an object's values
    std::vector<std::string> keys;  // an object's keys
    std::optional<KeyIndex> index;  // of the keys, once there are many
  };

  [[noreturn]] static void fail(ParseError why = ParseError::invalid) { throw Stop{why}; }

  void charge(size_t bytes) {
    if (bytes > left_) fail(ParseError::over_budget);
    left_ -= bytes;
  }

  void skip_bom() {
    if (p_ == end_ || static_cast<unsigned char>(*p_) != 0xEF) return;
    if (end_ - p_ < 3 || static_cast<unsigned char>(p_[1]) != 0xBB || static_cast<unsigned char>(p_[2]) != 0xBF) fail();
    p_ += 3;
  }

  static bool space(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
  void skip_space() {
    while (p_ != end_ && space(*p_)) ++p_;
  }
  char next_token() {
    if (p_ != end_ && !space(*p_)) return *p_;
    skip_space();
    if (p_ == end_) fail();
    return *p_;
  }

  void scalar(char c, void* where) {
    switch (c) {
      case '"': return string_value(where);
      case 't': literal("true"); new (where) Json(true); return;
      case 'f': literal("false"); new (where) Json(false); return;
      case 'n': literal("null"); new (where) Json(nullptr); return;
      default: number(where);
    }
  }

  template <size_t N>
  void literal(const char (&word)[N]) {
    if (size_t(end_ - p_) < N - 1 || std::memcmp(p_, word, N - 1) != 0) fail();
    p_ += N - 1;
  }

  // An object's next key and its colon.
  void read_key(Level& level) {
    if (next_token() != '"') fail();
    level.keys.emplace_back(string());
    if (next_token() != ':') fail();
    ++p_;
  }

  // The value just made at the level's next slot joins it; a repeated key keeps its first place
  // and takes the new value.
  void join(Level& level) {
    level.items.commit();
    if (!level.object) {
      charge(kListSlot);
      return;
    }
    if (const auto earlier = repeat(level)) {
      // Freed first: the library's destructor of a filled container allocates.
      jr::release(level.items.at(*earlier));
      level.items.at(*earlier) = std::move(level.items.at(level.items.size() - 1));
      level.items.pop_moved();
      level.keys.pop_back();
    } else {
      charge(kMemberSlot + text_cost(level.keys.back().size()));
    }
  }

  // Makes the container at its place, at its full size, and leaves the level empty. The node is
  // made and sized before any value moves into it: a failed allocation leaves every value where
  // the level frees it.
  void make_container(Level& level) {
    charge(kContainer);
    ValueStack& items = level.items;
    if (level.object) {
      Json out(Json::value_t::object);
      auto& o = out.get_ref<Json::object_t&>();
      o.reserve(items.size());
      for (size_t i = 0; i < items.size(); ++i) o.emplace_back(std::move(level.keys[i]), std::move(items.at(i)));
      new (level.where) Json(std::move(out));
      level.keys.clear();
      level.index.reset();
    } else {
      Json out(Json::value_t::array);
      auto& a = out.get_ref<Json::array_t&>();
      a.reserve(items.size());
      for (size_t i = 0; i < items.size(); ++i) a.emplace_back(std::move(items.at(i)));
      new (level.where) Json(std::move(out));
    }
    items.clear_moved();
  }

  // The position of an earlier entry of the object's last key, if it has one.
  std::optional<uint32_t> repeat(Level& level) {
    const std::vector<std::string>& keys = level.keys;
    std::optional<KeyIndex>& index = level.index;
    const size_t last = keys.size() - 1;
    if (!index && last < kScan) {
      for (size_t i = 0; i < last; ++i)
        if (keys[i] == keys[last]) return uint32_t(i);
      return std::nullopt;
    }
    auto key_at = [&](uint32_t pos) -> std::string_view { return keys[pos]; };
    const size_t before = index ? index->bytes() : 0;
    if (!index) {
      index.emplace();
      for (uint32_t i = 0; i < last; ++i) index->find_or_add(keys[i], i, key_at);
    }
    const std::optional<uint32_t> at = index->find_or_add(keys[last], uint32_t(last), key_at);
    // The index goes with its object, but while the object is read it is memory all the same.
    if (index->bytes() > before) charge(index->bytes() - before);
    return at;
  }

  // A string token from its opening quote, p_ left after the closing quote: a view of the text
  // itself, or of scratch_ when it held escapes or needed checking.
  std::string_view string() {
    const char* start = ++p_;
    const char* stop = scan_plain(p_, end_);
    if (stop == end_) fail();
    if (*stop != '"') return escaped_string(start, stop);
    p_ = stop + 1;
    return {start, size_t(stop - start)};
  }

  std::string_view escaped_string(const char* start, const char* stop) {
    scratch_.assign(start, stop);
    p_ = stop;
    for (;;) {
      const char* plain = scan_plain(p_, end_);
      scratch_.append(p_, plain);
      p_ = plain;
      if (p_ == end_) fail();
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') break;
      if (c == '\\') {
        escape(scratch_);
      } else if (c >= 0x80) {
        const size_t len = utf8_sequence(p_, end_);
        if (len == 0) fail();
        scratch_.append(p_, len);
        p_ += len;
      } else {
        fail();  // a control character
      }
    }
    ++p_;
    return scratch_;
  }

  void string_value(void* where) {
    const std::string_view s = string();
    charge(sizeof(std::string) + kBlock + text_cost(s.size()));
    new (where) Json(s);
  }

  unsigned hex4() {
    if (end_ - p_ < 4) fail();
    unsigned v = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = *p_++;
      v <<= 4;
      if (c >= '0' && c <= '9') v |= unsigned(c - '0');
      else if (c >= 'a' && c <= 'f') v |= unsigned(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') v |= unsigned(c - 'A' + 10);
      else fail();
    }
    return v;
  }

  void escape(std::string& out) {
    if (end_ - p_ < 2) fail();
    const char c = p_[1];
    p_ += 2;
    switch (c) {
      case '"': out += '"'; return;
      case '\\': out += '\\'; return;
      case '/': out += '/'; return;
      case 'b': out += '\b'; return;
      case 'f': out += '\f'; return;
      case 'n': out += '\n'; return;
      case 'r': out += '\r'; return;
      case 't': out += '\t'; return;
      case 'u': break;
      default: fail();
    }
    unsigned cp = hex4();
    if (cp >= 0xDC00 && cp <= 0xDFFF) fail();
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') fail();
      p_ += 2;
      const unsigned low = hex4();
      if (low < 0xDC00 || low > 0xDFFF) fail();
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    }
    append_utf8(out, cp);
  }

  static void append_utf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
      out += char(cp);
    } else if (cp < 0x800) {
      out += char(0xC0 | (cp >> 6));
      out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += char(0xE0 | (cp >> 12));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    } else {
      out += char(0xF0 | (cp >> 18));
      out += char(0x80 | ((cp >> 12) & 0x3F));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    }
  }

  static bool digit(char c) { return c >= '0' && c <= '9'; }

  const char* digits(const char* q) {
    if (q == end_ || !digit(*q)) fail();
    while (q != end_ && digit(*q)) ++q;
    return q;
  }

  // JSON's number grammar; whole numbers become the library's unsigned (or, with a minus, signed)
  // integers while they fit, everything else a double, as the library reads them.
  void number(void* where) {
    const char* start = p_;
    const char* q = p_;
    const bool minus = *q == '-';
    if (minus) ++q;
    if (q == end_ || !digit(*q)) fail();
    if (*q == '0') ++q;
    else q = digits(q);
    bool whole = true;
    if (q != end_ && *q == '.') {
      whole = false;
      q = digits(q + 1);
    }
    if (q != end_ && (*q == 'e' || *q == 'E')) {
      whole = false;
      ++q;
      if (q != end_ && (*q == '+' || *q == '-')) ++q;
      q = digits(q);
    }
    p_ = q;
    if (whole) {
      uint64_t u = 0;
      const auto [end, ec] = std::from_chars(start + minus, q, u);
      if (ec == std::errc() && end == q && !minus) {
        new (where) Json(u);
        return;
      }
      if (ec == std::errc() && end == q && u <= uint64_t(1) << 63) {
        new (where) Json(int64_t(0 - u));
        return;
      }
    }
    new (where) Json(real(start, q));
  }

  static double real(const char* start, const char* stop) {
    double d = 0;
    const auto [end, ec] = std::from_chars(start, stop, d);
    if (ec == std::errc() && end == stop) return d;
    if (ec != std::errc::result_out_of_range) fail();
    // Out of range: too small reads as the nearest double (zero or a subnormal), as strtod
    // gives it; too large is refused, as the library refuses it.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const std::string text(start, stop);
    d = strtod_l(text.c_str(), nullptr, c_locale);
    if (!std::isfinite(d)) fail();
    return d;
  }

  const char* p_;
  const char* end_;
  size_t left_;
  // One level per depth: there is one open container per depth, so a level's storage stays put
  // while the values inside its next value are read.
  std::vector<Level> levels_;
  std::string scratch_;
};
}  // namespace

Json parse_within(std::string_view bytes, size_t budget, ParseError* why) {
  ParseError error = ParseError::none;
  Json out;
  try {
    out = Parser(bytes, budget).document();
  } catch (const Stop& s) {
    error = s.why;
  } catch (const std::bad_alloc&) {
    error = ParseError::out_of_memory;
  } catch (const std::length_error&) {
    error = ParseError::out_of_memory;
  }
  if (why) *why = error;
  if (error != ParseError::none) return Json(Json::value_t::discarded);
  return out;
}

Json parse(std::string_view bytes, ParseError* why) { return parse_within(bytes, tree_budget(bytes.size()), why); }

Json parse_object(std::string_view bytes, ParseError* why) {
  Json j = parse(bytes, why);
  return j.is_object() ? std::move(j) : Json::object();
}

}  // namespace jr
