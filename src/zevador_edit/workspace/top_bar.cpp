// The top bar (built once per editor) and the tab row's content (rebuilt with the mode and the view).
#include "widgets/builders.h"
#include "widgets/colours.h"
#include "zevador_edit/create/gen_coins.h"
#include "zevador_edit/model/editor_host.h"
#include "zevador_edit/model/mode_info.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/elide_label.h"
#include "zevador_edit/workspace/kit.h"
#include "zevador_edit/workspace/play.h"
#include "zevador_edit/workspace/save.h"
#include "zevador_edit/workspace/view_switch.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
QLabel* kq_chip() {
  QLabel* chip = ui::_label(QStringLiteral("KQ"), ui::_sans(800), 11, ec::DARK_INK);
  chip->setAlignment(Qt::AlignCenter);
  chip->setMinimumSize(26, 24);
  chip->setStyleSheet(QStringLiteral("color: %1; background: %2; border: none; border-radius: 6px;")
                          .arg(css(ec::DARK_INK), css(ec::GREEN)));
  return chip;
}

// The part before the @, so ann@host shows as ann, and a text without an @ shows whole. A null
// host or an empty address gives the fallback.
QString account_name(const EditorHost* host) {
  const QString email = host ? host->account_email() : QString();
  if (email.isEmpty()) return QStringLiteral("Signed in");
  return email.section(u'@', 0, 0);
}
}  // namespace

// Lays the bar out from left to right. The account name is read from the host during this call,
// while the map label starts empty and the coin label starts with its waiting text; both stay
// reachable through members so they can be filled in later.
void Editor::build_top_bar() {
  top_bar = new QFrame(this);
  top_bar->setObjectName(QStringLiteral("topBar"));
  top_bar->setStyleSheet(QStringLiteral("#topBar { %1 }").arg(kit::_flat(ec::BAR, ec::LINE, 0)));
  auto* row = new QHBoxLayout(top_bar);
  row->setContentsMargins(14, 0, 14, 0);
  row->setSpacing(12);
  row->addWidget(kq_chip(), 0, Qt::AlignVCenter);
  QLabel* brand = kit::_lab(QStringLiteral("QWG GAME LAUNCHER"), 12, ec::CREAM, true);
  brand->setWordWrap(false);
  row->addWidget(brand, 0, Qt::AlignVCenter);
  map_lbl = elide_lab(QString(), 11, ec::MUTED);
  map_lbl->setObjectName(QStringLiteral("mapLabel"));
  // The only stretch in this row: the map label takes the spare width, which holds the coin pill
  // and the account name at the right edge.
  row->addWidget(map_lbl, 1, Qt::AlignVCenter);

  auto* pill = new QFrame;
  pill->setObjectName(QStringLiteral("coinPill"));
  pill->setStyleSheet(QStringLiteral("#coinPill { background: %1; border: 1px solid %2; border-radius: 12px; }")
                          .arg(css(ec::rgba(1.0, 0.82, 0.4, 0.08)), css(ec::rgba(1.0, 0.82, 0.4, 0.35))));
  pill->setMinimumHeight(24);  // a radius above half the height is dropped by the style engine
  auto* pill_row = new QHBoxLayout(pill);
  pill_row->setContentsMargins(10, 3, 10, 3);
  coins_lbl = kit::_lab(coin_pill_waiting(), 11, ec::GOLD, true);
  coins_lbl->setWordWrap(false);
  coins_lbl->setObjectName(QStringLiteral("coinsLabel"));
  coins_lbl->setToolTip(QStringLiteral("Your Brassbit balance"));
  pill_row->addWidget(coins_lbl);
  row->addWidget(pill, 0, Qt::AlignVCenter);

  QLabel* who = kit::_lab(account_name(model_.host()), 11, ec::MUTED);
  who->setWordWrap(false);
  who->setObjectName(QStringLiteral("accountLabel"));
  row->addWidget(who, 0, Qt::AlignVCenter);
}

// Returns a new row without a parent, so the caller has to place it. The lit tab and view pill are
// worked out from the model during this call and do not follow it afterwards; a change of mode or
// view shows only in a freshly made row.
QWidget* Editor::tab_row_content() {
  auto* holder = new QWidget;
  auto* tab_row = new QHBoxLayout(holder);
  tab_row->setContentsMargins(10, 0, 10, 0);
  tab_row->setSpacing(6);
  QPushButton* back = kit::_chrome_btn(QStringLiteral("◂ MY GAMES"), false, 11, QSize(0, 32), false);
  connect(back, &QPushButton::clicked, this, &Editor::_close);
  tab_row->addWidget(back, 0, Qt::AlignVCenter);

  for (const ModeInfo& mode : workspace_modes()) {
    const QString m = mode.name;
    // The lit tab is found by address, not by name: model_.mode() has to refer to the very entry
    // that workspace_modes() lists, since a copy with the same name would match no tab.
    QPushButton* tab = kit::_chrome_btn(mode.tab, &mode == &model_.mode(), 11, QSize(0, 32));
    // A name that is the same in each rebuild lets RegionSlot's focus search find this tab's
    // successor when the row is replaced through a slot.
    tab->setObjectName(QStringLiteral("tab_") + m);
    connect(tab, &QPushButton::clicked, this, [this, m] { model_._set_mode(m); });
    tab_row->addWidget(tab, 0, Qt::AlignVCenter);
  }

  auto* pills = new QFrame;
  pills->setObjectName(QStringLiteral("viewPills"));
  pills->setStyleSheet(QStringLiteral("#viewPills { background: %1; border: 1px solid %2; border-radius: 8px; }")
                           .arg(css(ec::rgba(0.04, 0.028, 0.086, 0.6)), css(ec::LINE)));
  auto* prow = new QHBoxLayout(pills);
  prow->setContentsMargins(3, 3, 3, 3);
  prow->setSpacing(2);
  const Document& doc = model_.doc;
  // Only the iso and top templates can be switched into each other. Any other template gets a
  // single lit pill with its style name and no click handler.
  if (doc.template_ == u"iso" || doc.template_ == u"top") {
    const std::pair<const char*, const char*> views[] = {{"TOP-DOWN", "top"}, {"ISOMETRIC", "iso"}};
    for (auto [label, t] : views) {
      const QString next = QString::fromLatin1(t);
      const bool active = doc.template_ == next;
      QPushButton* pill = kit::_pill(QString::fromLatin1(label), active);
      pill->setObjectName(QStringLiteral("pill_") + next);
      // The pill of the current view stays unconnected. The handler keeps its own copy of next,
      // which _switch_template takes as the template to save and reload with.
      if (!active) connect(pill, &QPushButton::clicked, this, [this, next] { workspace::_switch_template(model_, next); });
      prow->addWidget(pill);
    }
  } else {
    QPushButton* pill = kit::_pill(doc._style_name().toUpper(), true);
    pill->setObjectName(QStringLiteral("pill_style"));
    prow->addWidget(pill);
  }
  tab_row->addWidget(pills, 0, Qt::AlignVCenter);

  QLabel* status = elide_lab(QString(), 11, ec::MUTED);
  status->setObjectName(QStringLiteral("statusLine"));
  // The stretch gives the status line the room left over and keeps SAVE and PLAY TEST at the
  // right. The label is new and empty each time, so the current status has to be put into it after
  // a rebuild.
  tab_row->addWidget(status, 1, Qt::AlignVCenter);

  QPushButton* save = kit::_btn(QStringLiteral("SAVE"));
  save->setMinimumSize(76, 32);
  save->setStyleSheet(ui::button_style(false, 0, 32, 12));  // the kit's 36 would hold it taller
  // A QCoro task starts at once and runs on after its returned object is dropped, so the handler
  // returns while the save is still travelling. A second click in that time ends at the busy check
  // in _save.
  connect(save, &QPushButton::clicked, this, [this] { workspace::_save(model_); });
  tab_row->addWidget(save, 0, Qt::AlignVCenter);
  QPushButton* play = kit::_btn(QStringLiteral("▶ PLAY TEST"), true);
  play->setMinimumSize(120, 32);
  play->setStyleSheet(ui::button_style(true, 0, 32, 12));
  connect(play, &QPushButton::clicked, this, [this] { workspace::_play(model_); });
  tab_row->addWidget(play, 0, Qt::AlignVCenter);
  return holder;
}
