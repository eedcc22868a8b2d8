#pragma once
// Small encoded images made on the spot, and crafted ones that lie about their size.
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <cctype>
#include <cstdint>
#include <string>

/// A test name made of a table row's "name": letters and digits, the rest as underscores.
struct RowName {
  template <class Info>
  std::string operator()(const Info& info) const {
    std::string n = info.param.name;
    for (char& c : n)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
  }
};

/// A w x h image, left half red, right half blue, encoded in format.
inline QByteArray encoded(const char* format, int w = 16, int h = 8) {
  QImage img(w, h, QImage::Format_ARGB32);
  QPainter p(&img);
  p.fillRect(0, 0, w / 2, h, Qt::red);
  p.fillRect(w / 2, 0, w - w / 2, h, Qt::blue);
  p.end();
  QByteArray out;
  QBuffer buf(&out);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, format, format == std::string("webp") ? 100 : -1);
  return out;
}

/// A w x h image of one colour, encoded in format (transparent black: every byte zero).
inline QByteArray encoded_solid(const char* format, int w, int h, QColor colour) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(colour);
  QByteArray out;
  QBuffer buf(&out);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, format);
  return out;
}

inline uint32_t crc32_of(const char* data, size_t n) {
  uint32_t c = 0xffffffffu;
  for (size_t i = 0; i < n; ++i) {
    c ^= uint8_t(data[i]);
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
  }
  return ~c;
}

/// A real 1 x 1 PNG whose header (with a valid checksum) claims side x side pixels.
inline QByteArray png_claiming(uint32_t side) {
  QByteArray png = encoded("png", 1, 1);
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = char(side >> (24 - 8 * i));
    png[20 + i] = char(side >> (24 - 8 * i));
  }
  const uint32_t crc = crc32_of(png.constData() + 12, 17);  // chunk type and the 13 header bytes
  for (int i = 0; i < 4; ++i) png[29 + i] = char(crc >> (24 - 8 * i));
  return png;
}

inline QString data_url(const char* mime, const QByteArray& bytes) {
  return QStringLiteral("data:%1;base64,%2").arg(QLatin1String(mime), QString::fromLatin1(bytes.toBase64()));
}
