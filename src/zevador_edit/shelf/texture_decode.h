#pragma once
// Turning image sources (SVG text, data addresses, remote asset references) into images.
#include <QByteArray>
#include <QImage>
#include <QString>

/// Larger images are not decoded: a small source must not ask for gigabytes.
constexpr int MAX_IMAGE_SIDE = 4096;
/// Remote answers with a longer body are dropped.
constexpr qint64 MAX_IMAGE_BODY = qint64(16) << 20;

enum class SourceKind { Remote, SvgData, Png, Webp, Jpeg, SvgText, Empty };

/// Which form a source string has, the first match winning: "t4:" remote, "data:image/svg+xml",
/// "data:image/png", "data:image/webp", any other "data:image/" as JPEG, else SVG text ("" is empty).
SourceKind source_kind(const QString& source);
/// The address of remote asset id on site, the id escaped as one path segment; "" for an id that
/// cannot be one (empty, "." or "..").
QString asset_url(const QString& site, const QString& id);
/// The address a "t4:" source points at ("" when it cannot be fetched safely).
QString remote_source_url(const QString& site, const QString& source);
/// A fully transparent image of the palette's tile width by object height (1 to MAX_IMAGE_SIDE).
QImage blank_image(double tile_w, double object_h);
/// Decodes an inline source (SVG text or a data address); a null image for failures, remote and empty sources.
QImage decode_source(const QString& source);
/// SVG rasterised at scale 1; null when it does not parse, has no size or is too large.
QImage decode_svg(const QByteArray& svg);
/// Bytes read as the given format ("png", "webp", "jpeg"); null when corrupt, truncated or too large.
QImage decode_raster(const QByteArray& bytes, const char* format);
/// "webp" or "png" by the body's first bytes; nullptr for anything else.
const char* remote_format(const QByteArray& body);
/// A fetched body: WebP, else PNG; null when neither or too long.
QImage decode_remote(const QByteArray& body);
/// Base64 as standardised (padded, no stray characters); false for a malformed or cut text.
bool strict_base64(const QByteArray& text, QByteArray* out);
