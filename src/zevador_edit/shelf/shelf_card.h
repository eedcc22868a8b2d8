#pragma once
// A card of the bottom shelf: picture, name, badge and sub text, drawn by itself so that a shelf of
// hundreds of cards builds quickly; it acts on the press of the left button.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>

class QMouseEvent;

namespace shelf {
/// True for a press of the left button (not its release, nor the second press of a double click):
/// cards act on that press.
bool _clicked(const QMouseEvent* e);
}  // namespace shelf

/// A shelf widget that acts on the left press and tells when the pointer comes and goes. One made
/// under a pointer that has not moved since takes no notice of it until the pointer moves.
class ShelfPressable : public QWidget {
  Q_OBJECT

 public:
  ShelfPressable();
  /// Called on a left press.
  std::function<void()> on_press;
  /// Called when the pointer comes over it (by moving).
  std::function<void()> on_enter;
  /// Called when the pointer leaves it after on_enter.
  std::function<void()> on_leave;
  /// The key of the shelf item it shows, as a tool holds it; empty when no tool can hold it.
  QString hold_key;
  /// Shows it active or not; only what changes is repainted.
  virtual void set_active(bool active) = 0;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  void pointer_over();
  QPoint born_at_;        // where the pointer stood when the widget was made
  bool hovered_ = false;  // on_enter was called and no on_leave since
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
  const QImage& picture() const { return picture_; }
  /// The name as it is painted at the card's present width: whole, or cut with an ellipsis.
  QString shown_name() const;
  /// The sub text as it is painted beside the badge.
  QString shown_sub() const;
  /// Shows a picture that arrived after the card was built (a fetched image).
  void set_picture(const QImage& picture);
  void set_active(bool active) override;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  /// The size a card of these texts takes, measured without making one.
  static QSize size_for(const QString& name, const QString& sub, const QString& badge);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QImage picture_;
  QString name_, sub_, badge_;
  QColor ink_;
  bool active_;
  mutable int hint_w_ = 0;  // measured once; the texts never change
};

namespace shelf {
/// A shelf card; picture may be nullptr (no picture).
ShelfCard* _card(const QImage* picture, const QString& name, const QString& sub, const QString& badge,
                 const QColor& ink, bool active);
}  // namespace shelf
