#pragma once
// A large RGB PNG made strip by strip on worker threads: each strip is drawn, filtered and
// compressed on its own, and the strips are written in order.
#include "output_file.h"

#include <QImage>
#include <functional>
#include <memory>
#include <string>

/// Draws the image's rows from top on into strip (ARGB32 premultiplied, the image's width, as many
/// rows as it has). One per worker thread, so it may keep caches of its own.
class StripPainter {
 public:
  virtual ~StripPainter() = default;
  /// False when the strip could not be drawn as asked (the image is then not written).
  virtual bool draw(QImage& strip, int top) = 0;
};

struct PngStrips {
  int width = 0, height = 0;
  int strip_rows = 64;
  int threads = 1;
  /// Makes one painter per worker; called on the worker's own thread.
  std::function<std::unique_ptr<StripPainter>()> painter;
};

/// Writes the PNG (8-bit RGB, Sub filter on every row, deflate level 1) to out; "" on success,
/// else one line saying what failed.
std::string write_png_strips(const PngStrips& job, OutputFile& out);
