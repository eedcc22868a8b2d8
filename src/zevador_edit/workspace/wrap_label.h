#pragma once
#include <QLabel>

/// A plain-text label that wraps at word boundaries and breaks a word only when it does not fit
/// on a line, so a long name or email grows the label's height instead of its column's width.
/// With word wrap turned off it behaves as a QLabel; text() always stays whole.
class WrapLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  int heightForWidth(int w) const override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  bool own_layout() const;
  /// The size the text takes when wrapped to width w (QLabel's rules: w < 0 picks a pleasant width).
  QSize size_for_width(int w) const;
  /// Contents less margin and indent: where the text is laid out.
  QRect text_rect() const;
  int indent_px() const;
};
