#pragma once
#include <QLabel>

/// A one-line label that takes the free width and cuts its text with an ellipsis; text() stays whole,
/// and the pointer resting on a cut text shows it whole.
class ElideLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  bool event(QEvent* e) override;
};

/// An ElideLabel styled as the kit's _lab (size, colour, bold) on one line.
ElideLabel* elide_lab(const QString& text, int size, const QColor& colour, bool bold = false);
