#pragma once
// The shelf's small widgets: ground swatches, chips and vertical rules.
#include "zevador_edit/shelf/shelf_card.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

class QFrame;
class QPushButton;

/// An image button that shows its picture scaled to fit and centred; active draws it 1.2 times brighter.
class ShelfSwatch final : public ShelfPressable {
  Q_OBJECT

 public:
  ShelfSwatch(const QImage& picture, const QString& tooltip, QSize cell, bool active);
  bool active() const { return active_; }
  /// Shows a picture that arrived after the swatch was built.
  void set_picture(const QImage& picture);
  void set_active(bool active) override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QImage picture_;  // as the art is
  QImage shown_;    // brightened while active
  bool active_;
};

/// Each colour channel times factor, held within the pixel's alpha.
QImage brightened(const QImage& img, double factor);

namespace shelf {
/// A ground swatch of the given cell size.
ShelfSwatch* _swatch(const QImage& picture, const QString& tooltip, QSize cell, bool active);
/// A chip: a rounded toggle 28 high; the accent chip is inked GREEN while not active.
QPushButton* _chip_btn(const QString& label, bool active, bool accent);
/// Gives a chip made by _chip_btn the look of another state; one already in it is left alone.
void _style_chip(QPushButton* chip, bool active, bool accent);
}  // namespace shelf
