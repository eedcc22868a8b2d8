#pragma once
// Turning image sources (SVG text, data addresses, remote asset references) into images, at no
// more than the size they are drawn at and within a budget.
#include "common/request_limits.h"
#include "zevador_edit/shelf/svg_render.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>

/// Larger images are not decoded: a small source must not ask for gigabytes.
constexpr int MAX_IMAGE_SIDE = 4096;
/// Remote answers with a longer body are dropped.
constexpr qint64 MAX_IMAGE_BODY = IMAGE_ANSWER_MAX;

enum class SourceKind { Remote, SvgData, Png, Webp, Jpeg, SvgText, Empty };

/// How far decoding one picture may go.
struct ArtLimits {
  /// The largest size the picture is drawn at: a larger one is decoded scaled down to just cover
  /// it, proportions kept. Empty: the size the source declares.
  QSize box;
  SvgBudget svg;
  /// Set by another thread to stop a decode that is no longer wanted.
  const std::atomic<bool>* cancel = nullptr;
};

/// A decoded picture, or why there is none.
struct Decoded {
  QImage image;              ///< null: undecodable (or empty, or remote)
  bool over_budget = false;  ///< an SVG past its budget
};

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
/// natural scaled down, proportions kept, to the smallest size that still covers box in both
/// directions; natural itself when it is no larger or box is empty.
QSize drawn_size(QSize natural, QSize box);

/// An inline source (SVG text or a data address) decoded within limits.
Decoded decode_art(const QString& source, const ArtLimits& limits);
/// A fetched body (WebP, else PNG) decoded within limits.
Decoded decode_remote_art(const QByteArray& body, const ArtLimits& limits);

/// Decodes an inline source at its own size; a null image for failures, remote and empty sources.
QImage decode_source(const QString& source);
/// SVG rasterised at scale 1; null when it does not parse, has no size, is too large or too costly.
QImage decode_svg(const QByteArray& svg);
/// Bytes read as the given format ("png", "webp", "jpeg"); null when corrupt, truncated or too large.
QImage decode_raster(const QByteArray& bytes, const char* format);
/// "webp" or "png" by the body's first bytes; nullptr for anything else.
const char* remote_format(const QByteArray& body);
/// A fetched body: WebP, else PNG; null when neither or too long.
QImage decode_remote(const QByteArray& body);
/// Base64 as standardised (padded, no stray characters); false for a malformed or cut text.
bool strict_base64(const QByteArray& text, QByteArray* out);
