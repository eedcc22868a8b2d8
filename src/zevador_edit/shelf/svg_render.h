#pragma once
// Drawing SVG art within a budget: a text of bounded size and elements, and a time that stops the
// drawing between two of its elements, so no single picture can hold a thread for long.
#include <QByteArray>
#include <QImage>
#include <QSize>

#include <atomic>

/// What one SVG picture may cost.
struct SvgBudget {
  qint64 bytes = qint64(4) << 20;  ///< text length
  qint64 elements = 20000;         ///< elements drawn, repeats of <use> included
  int ms = 500;                    ///< drawing time, on the drawing thread's own clock
};

/// An SVG's picture, or why there is none.
struct SvgPicture {
  QImage image;              ///< null: none
  bool over_budget = false;  ///< refused for its size, its elements or its drawing time
};

/// svg drawn into a transparent image of its declared size, scaled down to cover box (see
/// drawn_size); no image when it does not parse or declares no size or one past MAX_IMAGE_SIDE.
/// Stops once the drawing thread has worked ms (its CPU time, parsing included) or *cancel is set,
/// giving no image. The text must be self-contained.
SvgPicture render_svg_within(const QByteArray& svg, QSize box, int ms, const std::atomic<bool>* cancel = nullptr);
