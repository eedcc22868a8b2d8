#include "support/colliding_keys.h"

#include "common/json_write.h"
#include "common/utf8_scan.h"

#include <cstdint>
#include <cstring>

namespace {
// libstdc++'s std::hash<std::string> on 64 bits mixes each 8-byte word w into the state h as
// h = (h ^ K(w)) * M. Two words whose K differ only in the top bit leave states that differ only
// in the top bit, which a second such word cancels: "ww" and "w'w'" always hash alike.
constexpr uint64_t M = 0xc6a4a7935bd1e995ull;
constexpr uint64_t kTop = uint64_t(1) << 63;

constexpr uint64_t inverse(uint64_t a) {
  uint64_t x = a;  // Newton's iteration doubles the correct low bits each step
  for (int i = 0; i < 6; ++i) x *= 2 - a * x;
  return x;
}
constexpr uint64_t unmix(uint64_t v) { return v ^ (v >> 47); }  // its own inverse
constexpr uint64_t K(uint64_t w) { return unmix(w * M) * M; }
constexpr uint64_t K_inverse(uint64_t y) { return unmix(y * inverse(M)) * inverse(M); }

// Whether the word is text on its own: well-formed UTF-8 without control characters, so keys
// made of such words are valid JSON keys.
bool text_word(uint64_t w) {
  char b[8];
  std::memcpy(b, &w, 8);
  for (int i = 0; i < 8;) {
    const auto c = static_cast<unsigned char>(b[i]);
    if (c < 0x20) return false;
    if (c < 0x80) {
      ++i;
      continue;
    }
    const size_t len = jr::utf8_sequence(b + i, b + 8);
    if (len == 0) return false;
    i += int(len);
  }
  return true;
}

// A word of printable ASCII and two- and three-byte characters drawn from state.
uint64_t text_word_from(uint64_t& state) {
  auto next = [&] {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return unsigned(state >> 33);
  };
  unsigned char b[8];
  for (int i = 0; i < 8;) {
    const unsigned r = next() % 10, room = unsigned(8 - i);
    if (r < 4 || room < 2) {
      b[i++] = static_cast<unsigned char>(0x20 + next() % 0x5f);
    } else if (r < 8 || room < 3) {
      b[i++] = static_cast<unsigned char>(0xc2 + next() % 0x1e);
      b[i++] = static_cast<unsigned char>(0x80 + next() % 0x40);
    } else {
      b[i++] = static_cast<unsigned char>(0xe1 + next() % 0x0c);
      b[i++] = static_cast<unsigned char>(0x80 + next() % 0x40);
      b[i++] = static_cast<unsigned char>(0x80 + next() % 0x40);
    }
  }
  uint64_t w;
  std::memcpy(&w, b, 8);
  return w;
}

std::string bytes_of(uint64_t w) {
  std::string s(8, '\0');
  std::memcpy(s.data(), &w, 8);
  return s;
}
}  // namespace

std::vector<std::string> std_hash_colliding_keys(int units) {
  static_assert(sizeof(size_t) == 8, "the 64-bit std::hash");
  // The top bit always moves a byte out of ASCII, so the words hold wider characters; a fixed
  // walk finds a pair that are both text in a few thousand steps.
  uint64_t state = 0x9e3779b97f4a7c15ull, w = 0, partner = 0;
  do {
    w = text_word_from(state);
    partner = K_inverse(K(w) ^ kTop);
  } while (!text_word(partner));
  const std::string a = bytes_of(w) + bytes_of(w), b = bytes_of(partner) + bytes_of(partner);
  std::vector<std::string> keys;
  keys.reserve(size_t(1) << units);
  for (size_t i = 0; i < (size_t(1) << units); ++i) {
    std::string k;
    for (int u = 0; u < units; ++u) k += (i >> u) & 1 ? b : a;
    keys.push_back(std::move(k));
  }
  return keys;
}

std::vector<std::string> slot_colliding_keys(size_t n, int bits, const HashKey& key) {
  const uint64_t mask = (uint64_t(1) << bits) - 1;
  std::vector<std::string> keys;
  for (uint64_t i = 0; keys.size() < n; ++i) {
    std::string k = std::string("k").append(std::to_string(i));
    if ((keyed_hash(k, key) & mask) == 0) keys.push_back(std::move(k));
  }
  return keys;
}

std::string object_of_keys(const std::vector<std::string>& keys) {
  std::string text = "{";
  for (const std::string& k : keys) {
    if (text.size() > 1) text += ',';
    jr::dump_to(Json(k), text);
    text += ":0";
  }
  return text + "}";
}
