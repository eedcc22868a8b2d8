#include "zevador_edit/shelf/shelf_card.h"

#include "widgets/builders.h"
#include "zevador_edit/workspace/colours.h"

#include <QCursor>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kMargin = 6, kGap = 3, kPictureH = 52, kMinW = 92, kMaxHintW = 140, kFootGap = 5;
constexpr qsizetype kMaxMeasured = 20000;  // texts whose widths are kept, per font

QFont sized(int weight, int px) {
  QFont f = ui::_sans(weight);
  f.setPixelSize(px);
  return f;
}

struct CardFonts {
  QFont name = sized(700, 10), badge = sized(700, 8), sub = sized(400, 8);
  QFontMetrics name_m{name}, badge_m{badge}, sub_m{sub};
  // Texts are measured and cut in fractional pixels: a width rounded to whole pixels first would
  // cut a name that fits.
  QFontMetricsF name_f{name}, badge_f{badge}, sub_f{sub};
  int height = kMargin * 2 + kPictureH + kGap * 2 + name_m.height() + badge_m.height();
  // Widths measured before, per font: a rebuilt shelf sizes the same texts again.
  mutable QHash<QString, double> name_w, badge_w, sub_w;
};
// Made once: a shelf of many cards would otherwise resolve the same fonts for each.
const CardFonts& fonts() {
  static const CardFonts f;
  return f;
}

// Shaping is most of what sizing a card costs.
double advance(const QFontMetricsF& metrics, QHash<QString, double>& seen, const QString& text) {
  if (const auto it = seen.constFind(text); it != seen.cend()) return *it;
  if (seen.size() >= kMaxMeasured) seen.clear();
  return *seen.insert(text, metrics.horizontalAdvance(text));
}
}  // namespace

namespace shelf {
bool _clicked(const QMouseEvent* e) {
  return e && e->type() == QEvent::MouseButtonPress && e->button() == Qt::LeftButton;
}
}  // namespace shelf

ShelfPressable::ShelfPressable() : born_at_(QCursor::pos()) {
  setCursor(Qt::PointingHandCursor);
  setMouseTracking(true);
}

void ShelfPressable::mousePressEvent(QMouseEvent* e) {
  e->accept();
  if (shelf::_clicked(e) && on_press) on_press();
}

// The pointer counts as over the widget once it has moved since the widget was made: an Enter that
// comes from the widget appearing under a still pointer is no choice of the creator's.
void ShelfPressable::pointer_over() {
  if (hovered_ || QCursor::pos() == born_at_) return;
  hovered_ = true;
  if (on_enter) on_enter();
}

void ShelfPressable::mouseMoveEvent(QMouseEvent* e) {
  QWidget::mouseMoveEvent(e);
  pointer_over();
}

void ShelfPressable::enterEvent(QEnterEvent* e) {
  QWidget::enterEvent(e);
  pointer_over();
}

void ShelfPressable::leaveEvent(QEvent* e) {
  QWidget::leaveEvent(e);
  born_at_ = QPoint(-1, -1) - QPoint(1 << 20, 1 << 20);  // from now on every Enter is the pointer's own
  if (!std::exchange(hovered_, false)) return;
  if (on_leave) on_leave();
}

ShelfCard::ShelfCard(const QImage* picture, QString name, QString sub, QString badge, QColor ink, bool active)
    : picture_(picture ? *picture : QImage()),
      name_(std::move(name)),
      sub_(std::move(sub)),
      badge_(std::move(badge)),
      ink_(ink),
      active_(active) {
  setObjectName(QStringLiteral("shelfCard"));
  setAttribute(Qt::WA_Hover);
  // A long row scrolls; squeezed to their least width, its cards would cut names they are sized for.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ShelfCard::set_picture(const QImage& picture) {
  picture_ = picture;
  update();
}

void ShelfCard::set_active(bool active) {
  if (active_ == active) return;
  active_ = active;
  update();
}

QSize ShelfCard::minimumSizeHint() const { return {kMinW, fonts().height}; }

QSize ShelfCard::size_for(const QString& name, const QString& sub, const QString& badge) {
  const CardFonts& f = fonts();
  const double foot = advance(f.badge_f, f.badge_w, badge) + kFootGap + advance(f.sub_f, f.sub_w, sub);
  const double content = std::max(advance(f.name_f, f.name_w, name), foot);
  return {std::clamp(int(std::ceil(content)) + kMargin * 2, kMinW, kMaxHintW), f.height};
}

QSize ShelfCard::sizeHint() const {
  if (hint_w_ == 0) hint_w_ = size_for(name_, sub_, badge_).width();
  return {hint_w_, fonts().height};
}

QString ShelfCard::shown_name() const {
  return fonts().name_f.elidedText(name_, Qt::ElideRight, width() - kMargin * 2);
}

QString ShelfCard::shown_sub() const {
  const CardFonts& f = fonts();
  const int room = width() - kMargin * 2 - f.badge_m.horizontalAdvance(badge_) - kFootGap;
  return f.sub_f.elidedText(sub_, Qt::ElideRight, std::max(0, room));
}

void ShelfCard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const int bw = active_ ? 2 : 1;
  const QRectF box = QRectF(rect()).adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
  p.setPen(QPen(active_ ? ec::GREEN : ec::LINE, bw));
  p.setBrush(ec::TILE_BG);
  p.drawRoundedRect(box, 10, 10);

  const int inner_w = width() - kMargin * 2;
  if (!picture_.isNull()) {
    const QSize fit = picture_.size().scaled(inner_w, kPictureH, Qt::KeepAspectRatio);
    const QRect at(kMargin + (inner_w - fit.width()) / 2, kMargin + (kPictureH - fit.height()) / 2, fit.width(), fit.height());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(at, picture_);
  }
  const CardFonts& f = fonts();
  int y = kMargin + kPictureH + kGap;
  p.setFont(f.name);
  p.setPen(ec::CREAM);
  const int name_h = f.name_m.height(), foot_h = f.badge_m.height();
  p.drawText(QRect(kMargin, y, inner_w, name_h), Qt::AlignCenter | Qt::TextSingleLine, shown_name());
  y += name_h + kGap;

  const int badge_w = f.badge_m.horizontalAdvance(badge_);
  const QString sub = shown_sub();
  const int foot_w = badge_w + kFootGap + f.sub_m.horizontalAdvance(sub);
  const int x = kMargin + std::max(0, (inner_w - foot_w) / 2);
  p.setFont(f.badge);
  p.setPen(ink_);
  p.drawText(QRect(x, y, badge_w, foot_h), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, badge_);
  p.setFont(f.sub);
  p.setPen(ec::MUTED);
  p.drawText(QRect(x + badge_w + kFootGap, y, inner_w, foot_h), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, sub);
}

namespace shelf {
ShelfCard* _card(const QImage* picture, const QString& name, const QString& sub, const QString& badge,
                 const QColor& ink, bool active) {
  return new ShelfCard(picture, name, sub, badge, ink, active);
}
}  // namespace shelf
