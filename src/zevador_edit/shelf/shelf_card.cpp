#include "zevador_edit/shelf/shelf_card.h"

#include "widgets/builders.h"
#include "zevador_edit/workspace/colours.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
constexpr int kMargin = 6, kGap = 3, kPictureH = 52, kMinW = 92, kMaxHintW = 140, kFootGap = 5;

QFont sized(int weight, int px) {
  QFont f = ui::_sans(weight);
  f.setPixelSize(px);
  return f;
}

struct CardFonts {
  QFont name = sized(700, 10), badge = sized(700, 8), sub = sized(400, 8);
  QFontMetrics name_m{name}, badge_m{badge}, sub_m{sub};
  int height = kMargin * 2 + kPictureH + kGap * 2 + name_m.height() + badge_m.height();
};
// Made once: a shelf of many cards would otherwise resolve the same fonts for each.
const CardFonts& fonts() {
  static const CardFonts f;
  return f;
}

}  // namespace

bool _clicked(const QMouseEvent* e) {
  return e && e->type() == QEvent::MouseButtonPress && e->button() == Qt::LeftButton;
}

ShelfPressable::ShelfPressable() { setCursor(Qt::PointingHandCursor); }

void ShelfPressable::mousePressEvent(QMouseEvent* e) {
  e->accept();
  if (_clicked(e) && on_press) on_press();
}

void ShelfPressable::enterEvent(QEnterEvent* e) {
  QWidget::enterEvent(e);
  if (on_enter) on_enter();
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
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ShelfCard::set_picture(const QImage& picture) {
  picture_ = picture;
  update();
}

QSize ShelfCard::minimumSizeHint() const { return {kMinW, fonts().height}; }

QSize ShelfCard::sizeHint() const {
  if (hint_w_ == 0) {
    const CardFonts& f = fonts();
    const int foot = f.badge_m.horizontalAdvance(badge_) + kFootGap + f.sub_m.horizontalAdvance(sub_);
    const int content = std::max(f.name_m.horizontalAdvance(name_), foot);
    hint_w_ = std::clamp(content + kMargin * 2, kMinW, kMaxHintW);
  }
  return {hint_w_, fonts().height};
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
  const int name_h = f.name_m.height();
  p.setFont(f.name);
  p.setPen(ec::CREAM);
  p.drawText(QRect(kMargin, y, inner_w, name_h), Qt::AlignCenter | Qt::TextSingleLine,
             QFontMetrics(f.name).elidedText(name_, Qt::ElideRight, inner_w));
  y += name_h + kGap;

  const QFontMetrics &bm = f.badge_m, &sm = f.sub_m;
  const int badge_w = bm.horizontalAdvance(badge_);
  const QString sub = sm.elidedText(sub_, Qt::ElideRight, std::max(0, inner_w - badge_w - kFootGap));
  const int foot_w = badge_w + kFootGap + sm.horizontalAdvance(sub);
  const int x = kMargin + std::max(0, (inner_w - foot_w) / 2), foot_h = f.badge_m.height();
  p.setFont(f.badge);
  p.setPen(ink_);
  p.drawText(QRect(x, y, badge_w, foot_h), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, badge_);
  p.setFont(f.sub);
  p.setPen(ec::MUTED);
  p.drawText(QRect(x + badge_w + kFootGap, y, inner_w, foot_h), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, sub);
}

ShelfCard* _card(const QImage* picture, const QString& name, const QString& sub, const QString& badge,
                 const QColor& ink, bool active) {
  return new ShelfCard(picture, name, sub, badge, ink, active);
}
