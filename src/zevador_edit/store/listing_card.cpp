/*
 * Builds one store card: the picture above the name, the badge and the shelf line, with the
 * caller's callback run on hover and left press. The picture label starts with what the texture
 * cache returns for the listing's key and is redrawn when the cache signals that key.
 */
#include "zevador_edit/store/listing_card.h"

#include "common/settings.h"
#include "widgets/builders.h"
#include "zevador_edit/shelf/texture_cache.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/elide_label.h"
#include "zevador_edit/workspace/kit.h"

#include <QEnterEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
class ListingCard final : public QFrame {
 public:
  // The callback must not be empty: calling an empty std::function throws, here on the first
  // pointer entry.
  explicit ListingCard(std::function<void()> show) : show_(std::move(show)) {}

 protected:
  void enterEvent(QEnterEvent* e) override {
    QFrame::enterEvent(e);
    show_();
  }
  // The press is not handed on to QFrame, so it stays accepted and does not travel to the parent
  // widget.
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) show_();
  }

 private:
  std::function<void()> show_;
};

QColor ink_of(BadgeInk ink) {
  switch (ink) {
    case BadgeInk::Cyan: return ec::CYAN;
    case BadgeInk::Green: return ec::GREEN;
    case BadgeInk::Gold: break;
  }
  return ec::GOLD;
}

// Fits the image into 80 by 52, enlarging small ones too: 160 by 160 becomes 52 by 52, and 40 by
// 26 becomes 80 by 52.
QPixmap fitted(const QImage& img) {
  if (img.isNull()) return {};
  return QPixmap::fromImage(img.scaled(80, 52, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
}  // namespace

QWidget* listing_card(TextureCache& textures, const Listing& l, std::function<void()> show) {
  auto* card = new ListingCard(std::move(show));
  card->setObjectName(QStringLiteral("listing_") + l.id);
  card->setMinimumWidth(92);
  card->setCursor(Qt::PointingHandCursor);
  // Selecting by object name keeps the tile's look off the child labels, and needs the name set
  // first.
  card->setStyleSheet(QStringLiteral("#%1 { %2 }").arg(card->objectName(), kit::_flat(ec::TILE_BG, ec::LINE, 10)));
  auto* col = new QVBoxLayout(card);
  col->setContentsMargins(6, 6, 6, 6);
  col->setSpacing(3);

  const QString key = listing_texture_key(l);
  auto* pic = new QLabel;
  pic->setFixedHeight(52);
  pic->setAlignment(Qt::AlignCenter);
  pic->setPixmap(fitted(textures._remote_tex(key, listing_image_url(SITE(), l))));
  // With pic as context the connection ends with the label, so the lambda cannot reach a deleted
  // one. The signal also comes for other cards' keys, hence the comparison.
  QObject::connect(&textures, &TextureCache::arrived, pic, [pic, key, &textures](const QString& k) {
    if (k == key && textures.has(key)) pic->setPixmap(fitted(textures._remote_tex(key, QString())));
  });
  col->addWidget(pic);

  QLabel* name = elide_lab(l.name, 10, ec::CREAM, true);
  name->setAlignment(Qt::AlignCenter);
  col->addWidget(name);

  auto* foot = new QHBoxLayout;
  foot->setSpacing(5);
  foot->addStretch(1);
  const Badge badge = listing_badge(l);
  QLabel* b = kit::_lab(badge.text, 8, ink_of(badge.ink), true);
  b->setWordWrap(false);
  b->setObjectName(QStringLiteral("badge"));
  foot->addWidget(b);
  QLabel* sub = elide_lab(listing_shelf_line(l), 8, ec::MUTED);
  foot->addWidget(sub);
  foot->addStretch(1);
  col->addLayout(foot);
  // Lets hover and presses over the labels reach the card. It has to follow addLayout, since the
  // badge and shelf line become the card's children only there.
  for (QLabel* lab : card->findChildren<QLabel*>()) lab->setAttribute(Qt::WA_TransparentForMouseEvents);
  return card;
}
