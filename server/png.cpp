/*
 * Writes an image as a PNG signature followed by a header chunk, one chunk with all compressed
 * rows, and an empty end chunk.
 */
#include "server/png.h"

#include <zlib.h>

namespace {
void put_u32(std::string& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out += char((v >> s) & 0xff);
}

// The length counts data alone, while the checksum covers the type and the data, so both are
// joined before it is taken.
void put_chunk(std::string& out, const char* type, const std::string& data) {
  put_u32(out, uint32_t(data.size()));
  std::string body = std::string(type, 4) + data;
  out += body;
  put_u32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

// rgba must hold w * h * 4 bytes. Each row gains a leading filter byte, so a 2 x 1 image gives 9
// bytes before compression.
std::string deflate_rows(int w, int h, const std::vector<uint8_t>& rgba) {
  std::string raw;
  raw.reserve(size_t(h) * (size_t(w) * 4 + 1));
  for (int y = 0; y < h; ++y) {
    raw += char(0);  // no filter
    raw.append(reinterpret_cast<const char*>(&rgba[size_t(y) * w * 4]), size_t(w) * 4);
  }
  uLongf len = compressBound(uLong(raw.size()));
  std::string out(len, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &len, reinterpret_cast<const Bytef*>(raw.data()),
            uLong(raw.size()), 9);
  out.resize(len);
  return out;
}
}  // namespace

std::string encode_png(int w, int h, const std::vector<uint8_t>& rgba) {
  std::string out = "\x89PNG\r\n\x1a\n";
  std::string ihdr;
  put_u32(ihdr, uint32_t(w));
  put_u32(ihdr, uint32_t(h));
  // The explicit length keeps the zero bytes, at which a plain literal would end.
  ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, deflate, no filter, no interlace
  put_chunk(out, "IHDR", ihdr);
  put_chunk(out, "IDAT", deflate_rows(w, h, rgba));
  put_chunk(out, "IEND", "");
  return out;
}
