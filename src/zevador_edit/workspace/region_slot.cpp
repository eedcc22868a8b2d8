#include "zevador_edit/workspace/region_slot.h"

#include "zevador_edit/workspace/fresh_input.h"

#include <QApplication>
#include <QBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <vector>

namespace workspace {
namespace {
constexpr const char* kScrollKey = "scrollKey";

constexpr const char* kWanted = "wantedValue";
constexpr const char* kKeeper = "scrollKeeper";

// Brings a scroll bar back to a value once its range allows it: a rebuilt row is laid out after the
// event, so its range grows later. While it waits the bar carries the value it wants, so that a
// rebuild in between (a "Fetching..." line before the cards) hands it on. Gives up when the
// creator scrolls meanwhile.
class ScrollKeeper final : public QObject {
 public:
  ScrollKeeper(QScrollBar* bar, int want) : QObject(bar), bar_(bar), want_(want) {
    setObjectName(QString::fromLatin1(kKeeper));
    bar->setProperty(kWanted, want);
    connect(bar, &QScrollBar::rangeChanged, this, [this](int, int) { apply(); });
    connect(bar, &QScrollBar::actionTriggered, this, [this] { done(); });
    apply();
  }

 private:
  void apply() {
    bar_->setValue(std::min(want_, bar_->maximum()));
    if (bar_->value() == want_) done();
  }
  void done() {
    bar_->setProperty(kWanted, QVariant());
    deleteLater();
  }
  QScrollBar* bar_;
  int want_;
};

// Where a bar is, or where it is still to go.
int place_of(const QScrollBar* bar) {
  const QVariant wanted = bar->property(kWanted);
  return wanted.isValid() ? wanted.toInt() : bar->value();
}

void keep_at(QScrollBar* bar, int want) {
  if (!bar) return;
  // The newest wish counts: an older keeper of the same bar would pull it elsewhere.
  for (QObject* k : bar->findChildren<QObject*>(QString::fromLatin1(kKeeper), Qt::FindDirectChildrenOnly)) delete k;
  bar->setProperty(kWanted, QVariant());
  if (want > 0) new ScrollKeeper(bar, want);
}

struct KeptScroll {
  QString name, key;
  int h = 0, v = 0;
};

std::vector<KeptScroll> scrolls_in(QWidget* w) {
  std::vector<KeptScroll> out;
  if (!w) return out;
  QList<QScrollArea*> areas = w->findChildren<QScrollArea*>();
  if (auto* a = qobject_cast<QScrollArea*>(w)) areas.append(a);
  for (QScrollArea* a : areas)
    out.push_back({a->objectName(), a->property(kScrollKey).toString(), place_of(a->horizontalScrollBar()),
                   place_of(a->verticalScrollBar())});
  return out;
}

void restore_scrolls(QWidget* w, const std::vector<KeptScroll>& kept) {
  if (!w || kept.empty()) return;
  QList<QScrollArea*> areas = w->findChildren<QScrollArea*>();
  if (auto* a = qobject_cast<QScrollArea*>(w)) areas.append(a);
  for (QScrollArea* a : areas)
    for (const KeptScroll& k : kept)
      if (k.name == a->objectName() && k.key == a->property(kScrollKey).toString()) {
        keep_at(a->horizontalScrollBar(), k.h);
        keep_at(a->verticalScrollBar(), k.v);
      }
}

// Where the keyboard focus was inside a region: the control's name, or its class and place among
// the region's controls of that class when it has none.
struct KeptFocus {
  bool inside = false;
  QString name;
  const char* kind = nullptr;
  int nth = 0;
};

bool takes_focus(const QWidget* w) { return w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus; }

KeptFocus focus_in(QWidget* region) {
  QWidget* f = QApplication::focusWidget();
  if (!region || !f || !region->isAncestorOf(f)) return {};
  KeptFocus k{true, f->objectName(), f->metaObject()->className(), 0};
  if (k.name.isEmpty())
    for (QWidget* w : region->findChildren<QWidget*>())
      if (w == f) break;
      else if (qstrcmp(w->metaObject()->className(), k.kind) == 0 && takes_focus(w)) ++k.nth;
  return k;
}

QWidget* successor(QWidget* region, const KeptFocus& k) {
  if (!region) return nullptr;
  int seen = 0;
  for (QWidget* w : region->findChildren<QWidget*>(k.name)) {
    if (!takes_focus(w) || qstrcmp(w->metaObject()->className(), k.kind) != 0) continue;
    if (!k.name.isEmpty() || seen++ == k.nth) return w;
  }
  return nullptr;
}
}  // namespace

void set_scroll_key(QScrollArea* area, const QString& key) { area->setProperty(kScrollKey, key); }

RegionSlot::RegionSlot(QBoxLayout* layout, QWidget* park, int stretch, QScrollArea* outer)
    : holder_(new QWidget), column_(new QVBoxLayout(holder_)), park_(park), outer_(outer) {
  holder_->setAttribute(Qt::WA_TranslucentBackground);
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(0);
  layout->addWidget(holder_, stretch);
  holder_->hide();
}

void RegionSlot::replace(QWidget* fresh) {
  QWidget* old = content_;
  const KeptFocus focus = focus_in(old);
  // The focus waits outside before its control is hidden; hidden, it would pass to the next
  // control of the window (SAVE, as often as not).
  if (focus.inside && park_) park_->setFocus(Qt::OtherFocusReason);
  const std::vector<KeptScroll> scrolls = scrolls_in(old);
  const int outer_v = outer_ ? place_of(outer_->verticalScrollBar()) : 0;
  if (old) {
    column_->removeWidget(old);
    old->hide();
    old->deleteLater();  // its own handler may be the one that asked for this rebuild
  }
  content_ = fresh;
  if (fresh) {
    made_by_rebuild(fresh);
    column_->addWidget(fresh);
    fresh->show();
  }
  holder_->setVisible(fresh != nullptr);
  restore_scrolls(fresh, scrolls);
  if (outer_) keep_at(outer_->verticalScrollBar(), outer_v);
  if (QWidget* next = focus.inside ? successor(fresh, focus) : nullptr) next->setFocus(Qt::OtherFocusReason);
}
}  // namespace workspace
