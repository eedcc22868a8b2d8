#pragma once
// A kept frame runs a look in passes: once to draw what stays still, then, each frame, once to find
// where something moves and once to draw again only there. Every shape of a look goes through
// shape(), which does what the pass in progress asks; with none (a look drawn afresh) it just draws.
#include <QPainter>
#include <QRect>
#include <QRectF>

#include <functional>
#include <vector>

namespace title {

/// Marks the shapes drawn while it lives as moving with the clock; the others are still.
class Moving {
 public:
  Moving();
  ~Moving();
  Moving(const Moving&) = delete;
  Moving& operator=(const Moving&) = delete;
};

namespace pass {

/// A borrowed callable, cheaper than a std::function for a call per shape.
template <class R>
class Ref {
 public:
  template <class F>
  Ref(const F& f) : obj_(&f), call_([](const void* o) { return R((*static_cast<const F*>(o))()); }) {}
  R operator()() const { return call_(obj_); }

 private:
  const void* obj_;
  R (*call_)(const void*);
};

enum class Kind {
  Still,  // draw the still shapes, noting where those over the first moving shape lie
  Boxes,  // draw nothing, noting where the moving shapes lie
  Mend,   // draw each shape from the first moving one on into every area it touches, clipped to it
};

/// One run of a look. Boxes and areas are in the look's own (canvas) coordinates.
struct Run {
  Kind kind = Kind::Still;
  std::vector<QRectF>* noted = nullptr;        // Still: boxes of the still shapes over the first
                                               // moving one; Boxes: boxes of the moving shapes
  const std::vector<QRectF>* above = nullptr;  // Mend: what Still noted, read back in order
  const std::vector<QRect>* areas = nullptr;   // Mend: where to draw again
  std::function<void()> on_first_moving;       // Still: called as the first moving shape begins

  int depth = 0;  // of nested moving scopes
  bool began_moving = false;
  size_t next_still = 0;

  /// One shape whose box box() gives (asked only when needed) and which draw() paints.
  void shape(QPainter& p, Ref<QRectF> box, Ref<void> draw);
};

/// Makes run (null: none, so every shape draws) the run in progress on this thread while it lives.
class Scope {
 public:
  explicit Scope(Run* run);
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  Run* outer_;
};

/// The run in progress on this thread, or null.
Run* current();

/// Draws one shape of a look as the run in progress asks; box is called only when a run needs it.
template <class Box, class Draw>
void shape(QPainter& p, const Box& box, const Draw& draw) {
  if (Run* r = current()) return r->shape(p, Ref<QRectF>(box), Ref<void>(draw));
  draw();
}

/// A shape's box grown to take in smoothing and rounding at its edges.
QRectF padded(const QRectF& box, double by = 1.5);

}  // namespace pass
}  // namespace title
