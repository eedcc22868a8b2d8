#pragma once
// A minimal PNG writer: 8-bit RGBA, zlib-compressed.
#include <cstdint>
#include <string>
#include <vector>

/// PNG file bytes of a w x h RGBA image given row after row.
std::string encode_png(int w, int h, const std::vector<uint8_t>& rgba);
