#pragma once
// Byte scans that JSON reading and writing share: the run of plain ASCII a string can take as it
// is, and the length of one well-formed UTF-8 sequence.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace jr {

/// The first byte at or after p that is a quote, a backslash, a control character or not ASCII;
/// end when there is none. Eight bytes at a time.
inline const char* scan_plain(const char* p, const char* end) {
  static_assert(std::endian::native == std::endian::little, "the lowest mark is the first byte");
  constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
  auto has_zero = [](uint64_t v) { return (v - ones) & ~v & highs; };
  while (end - p >= 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    // A byte below 0x20 borrows into its high bit; a set high bit itself marks non-ASCII. Borrows
    // only ever mark bytes above a true find, so the lowest mark is exact.
    const uint64_t below = (w - ones * 0x20) & ~w & highs;
    const uint64_t special = below | (w & highs) | has_zero(w ^ (ones * '"')) | has_zero(w ^ (ones * '\\'));
    if (special) return p + (__builtin_ctzll(special) >> 3);
    p += 8;
  }
  for (; p != end; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') return p;
  }
  return p;
}

/// Bytes of the well-formed UTF-8 sequence of a code point above U+007F starting at p (2 to 4),
/// or 0 when there is none there: stray continuations, overlong forms, surrogates, past U+10FFFF.
inline size_t utf8_sequence(const char* p, const char* end) {
  const auto b = [&](ptrdiff_t i) { return static_cast<unsigned char>(p[i]); };
  const ptrdiff_t room = end - p;
  const unsigned char c = b(0);
  auto cont = [&](ptrdiff_t i, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
    return i < room && b(i) >= lo && b(i) <= hi;
  };
  if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
  if (c == 0xE0) return cont(1, 0xA0) && cont(2) ? 3 : 0;
  if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return cont(1) && cont(2) ? 3 : 0;
  if (c == 0xED) return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
  if (c == 0xF0) return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
  if (c >= 0xF1 && c <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
  if (c == 0xF4) return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
  return 0;
}

}  // namespace jr
