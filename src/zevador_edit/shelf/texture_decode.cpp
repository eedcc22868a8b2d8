#include "zevador_edit/shelf/texture_decode.h"

#include "common/url.h"
#include "zevador_edit/shelf/svg_guard.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <cmath>

namespace {
bool fits(QSize s) { return s.width() > 0 && s.height() > 0 && s.width() <= MAX_IMAGE_SIDE && s.height() <= MAX_IMAGE_SIDE; }

// The text after the first comma, or the whole source when it has none.
QString payload(const QString& source) {
  const qsizetype comma = source.indexOf(u',');
  return comma < 0 ? source : source.mid(comma + 1);
}

// A JPEG cut short still decodes (grey below the cut); its last scan must be closed by an EOI.
bool jpeg_complete(const QByteArray& b) {
  const qsizetype eoi = b.lastIndexOf("\xFF\xD9"), sos = b.lastIndexOf("\xFF\xDA");
  return eoi >= 0 && eoi > sos;
}

// An SVG data address is percent-encoded text, or base64 when its header says so.
QByteArray svg_data(const QString& source) {
  const qsizetype comma = source.indexOf(u',');
  if (comma >= 0 && QStringView(source).left(comma).endsWith(u";base64")) {
    QByteArray bytes;
    return strict_base64(source.mid(comma + 1).toLatin1(), &bytes) ? bytes : QByteArray();
  }
  return QByteArray::fromPercentEncoding(payload(source).toUtf8());
}

// The header's size is checked before any pixel is decoded; a reader that cannot scale while it
// decodes is scaled by Qt right after, before the image is converted.
QImage read_fitting(QImageReader& reader, QSize box) {
  const QSize natural = reader.size();
  if (!fits(natural)) return {};
  const QSize want = drawn_size(natural, box);
  if (want != natural) reader.setScaledSize(want);
  QImage img = reader.read();
  if (img.isNull() || !fits(img.size())) return {};
  return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage raster_within(const QByteArray& bytes, const char* format, QSize box) {
  if (qstrcmp(format, "jpeg") == 0 && !jpeg_complete(bytes)) return {};
  QBuffer buf;
  buf.setData(bytes);
  buf.open(QIODevice::ReadOnly);
  QImageReader named(&buf, format);
  // Guessing from the content first loads every installed image plugin (about 25 ms); the format
  // is known, so the guess is left for bytes the named format cannot read at all.
  named.setAutoDetectImageFormat(false);
  if (named.canRead()) return read_fitting(named, box);
  buf.seek(0);
  QImageReader guessed(&buf, format);
  return read_fitting(guessed, box);
}

QImage base64_within(const QString& source, const char* format, QSize box) {
  QByteArray bytes;
  if (!strict_base64(payload(source).toLatin1(), &bytes)) return {};
  return raster_within(bytes, format, box);
}

Decoded svg_within(const QByteArray& svg, const ArtLimits& limits) {
  if (svg.size() > limits.svg.bytes) return {QImage(), true};
  const GuardedSvg own = guard_svg(svg, limits.svg.elements);
  if (own.over) return {QImage(), true};
  if (own.text.isEmpty()) return {};
  const SvgPicture pic = render_svg_within(own.text, limits.box, limits.svg.ms, limits.cancel);
  return {pic.image, pic.over_budget};
}

const ArtLimits& own_size() {
  static const ArtLimits limits;
  return limits;
}
}  // namespace

SourceKind source_kind(const QString& s) {
  if (s.startsWith(u"t4:")) return SourceKind::Remote;
  if (s.startsWith(u"data:image/svg+xml")) return SourceKind::SvgData;
  if (s.startsWith(u"data:image/png")) return SourceKind::Png;
  if (s.startsWith(u"data:image/webp")) return SourceKind::Webp;
  if (s.startsWith(u"data:image/")) return SourceKind::Jpeg;
  return s.isEmpty() ? SourceKind::Empty : SourceKind::SvgText;
}

QString asset_url(const QString& site, const QString& id) {
  // URLs decode %2E back to a dot, so a dot segment cannot be escaped: it is refused instead.
  if (id.isEmpty() || id == u"." || id == u"..") return {};
  return site + QStringLiteral("/api/asset/") + url_segment(id) + QStringLiteral("/0");
}

QString remote_source_url(const QString& site, const QString& source) { return asset_url(site, source.mid(3)); }

QImage blank_image(double tile_w, double object_h) {
  auto side = [](double v) { return std::isfinite(v) ? int(std::clamp(v, 1.0, double(MAX_IMAGE_SIDE))) : 1; };
  QImage img(side(tile_w), side(object_h), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

QSize drawn_size(QSize natural, QSize box) {
  if (box.isEmpty() || natural.isEmpty()) return natural;
  const double scale = std::max(double(box.width()) / natural.width(), double(box.height()) / natural.height());
  if (scale >= 1) return natural;
  auto side = [scale](int v) { return std::max(1, int(std::ceil(v * scale - 1e-9))); };
  return {side(natural.width()), side(natural.height())};
}

Decoded decode_art(const QString& source, const ArtLimits& limits) {
  switch (source_kind(source)) {
    case SourceKind::SvgData: return svg_within(svg_data(source), limits);
    case SourceKind::Png: return {base64_within(source, "png", limits.box)};
    case SourceKind::Webp: return {base64_within(source, "webp", limits.box)};
    case SourceKind::Jpeg: return {base64_within(source, "jpeg", limits.box)};
    case SourceKind::SvgText: return svg_within(source.toUtf8(), limits);
    case SourceKind::Remote:
    case SourceKind::Empty: break;
  }
  return {};
}

Decoded decode_remote_art(const QByteArray& body, const ArtLimits& limits) {
  const char* format = remote_format(body);
  if (body.size() > MAX_IMAGE_BODY || !format) return {};
  return {raster_within(body, format, limits.box)};
}

QImage decode_source(const QString& source) { return decode_art(source, own_size()).image; }
QImage decode_svg(const QByteArray& svg) { return svg_within(svg, own_size()).image; }
QImage decode_raster(const QByteArray& bytes, const char* format) { return raster_within(bytes, format, QSize()); }
QImage decode_remote(const QByteArray& body) { return decode_remote_art(body, own_size()).image; }

const char* remote_format(const QByteArray& body) {
  if (body.size() >= 12 && body.startsWith("RIFF") && body.mid(8, 4) == "WEBP") return "webp";
  if (body.startsWith("\x89PNG\r\n\x1a\n")) return "png";
  return nullptr;
}

bool strict_base64(const QByteArray& text, QByteArray* out) {
  QByteArray t = text;
  t.removeIf([](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
  if (t.isEmpty() || t.size() % 4 != 0) return false;
  auto r = QByteArray::fromBase64Encoding(t, QByteArray::AbortOnBase64DecodingErrors);
  if (r.decodingStatus != QByteArray::Base64DecodingStatus::Ok) return false;
  *out = std::move(r.decoded);
  return true;
}
