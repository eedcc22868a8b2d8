#pragma once
// A card of the bottom shelf: picture, name, badge and sub text, drawn by itself so that a shelf of
// hundreds of cards builds quickly; it reacts to the press of the left button.
#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

class QMouseEvent;

/// True for a press of the left button (not its release): cards act on that press.
bool _clicked(const QMouseEvent* e);

/// A shelf widget that acts on the left press and tells when the pointer enters it.
class ShelfPressable : public QWidget {
  Q_OBJECT

 public:
  ShelfPressable();
  /// Called on a left press; the handler may rebuild the shelf that holds this widget.
  std::function<void()> on_press;
  /// Called when the pointer enters.
  std::function<void()> on_enter;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
};

class ShelfCard final : public ShelfPressable {
  Q_OBJECT

 public:
  ShelfCard(const QImage* picture, QString name, QString sub, QString badge, QColor ink, bool active);

  const QString& name() const { return name_; }
  const QString& sub() const { return sub_; }
  const QString& badge() const { return badge_; }
  const QColor& ink() const { return ink_; }
  bool active() const { return active_; }
  bool has_picture() const { return !picture_.isNull(); }
  /// Shows a picture that arrived after the card was built (a fetched image).
  void set_picture(const QImage& picture);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QImage picture_;
  QString name_, sub_, badge_;
  QColor ink_;
  bool active_;
  mutable int hint_w_ = 0;  // measured once; the texts never change
};

/// A shelf card; picture may be nullptr (no picture).
ShelfCard* _card(const QImage* picture, const QString& name, const QString& sub, const QString& badge,
                 const QColor& ink, bool active);
