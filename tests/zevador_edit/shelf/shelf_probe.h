#pragma once
// An editor opened by the launcher on a payload, with helpers to find and press the shelf's parts.
#include "launcher/launcher.h"
#include "zevador_edit/shelf/shelf_card.h"
#include "zevador_edit/shelf/shelf_widgets.h"
#include "zevador_edit/shelf/texture_cache.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/frame_probe.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

struct OpenedEditor {
  std::unique_ptr<Launcher> launcher;
  Editor* ed = nullptr;
};

/// Shows what the last rebuild put in and deletes what it took out, as the event loop would.
inline void settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline OpenedEditor open_in_mode(const Json& payload, const QString& mode) {
  OpenedEditor o;
  o.launcher = std::make_unique<Launcher>(QStringList{});
  o.launcher->resize(1280, 800);
  o.launcher->start();
  o.launcher->show();
  o.launcher->_open_editor_data(QStringLiteral("g1"), payload);
  o.ed = o.launcher->_editor;
  if (o.ed) o.ed->_set_mode(mode);
  settle();
  // Art is drawn on workers: the shelf is looked at once what it asked for has landed.
  if (o.ed) (void)QTest::qWaitFor([&] { return o.ed->model().textures->in_flight() == 0; }, 5000);
  settle();
  return o;
}

/// Scrolls each shown card row across its length a view at a time, as a creator looking for a card
/// does (a long row makes its cards as they come near the view), then back to where it was.
inline void walk_rows(const Editor& ed) {
  for (QScrollArea* row : ed.findChildren<QScrollArea*>(QStringLiteral("shelfRow"))) {
    if (!row->isVisible()) continue;
    QScrollBar* bar = row->horizontalScrollBar();
    const int was = bar->value();
    const int step = std::max(1, row->viewport()->width());
    for (int at = 0; at < bar->maximum(); at += step) bar->setValue(at);
    bar->setValue(bar->maximum());
    bar->setValue(was);
  }
}

/// The shelf's cards, in shelf order, the row walked first.
inline std::vector<ShelfCard*> shelf_cards(const Editor& ed) {
  walk_rows(ed);
  std::vector<ShelfCard*> out;
  for (ShelfCard* c : ed.findChildren<ShelfCard*>())
    if (c->isVisible()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [&ed](ShelfCard* a, ShelfCard* b) {
    return a->mapTo(&ed, QPoint()).x() < b->mapTo(&ed, QPoint()).x();
  });
  return out;
}

/// The names as the cards paint them: a name cut with an ellipsis reads so.
inline std::vector<QString> card_names(const Editor& ed) {
  std::vector<QString> names;
  for (const ShelfCard* c : shelf_cards(ed)) names.push_back(c->shown_name());
  return names;
}

/// The card of that name (a long name may be painted cut), nullptr when the shelf has none.
inline ShelfCard* card_named(const Editor& ed, const QString& name) {
  for (ShelfCard* c : shelf_cards(ed))
    if (c->name() == name) return c;
  return nullptr;
}

/// A click on a card or swatch as the creator makes it: the pointer moves there (Enter delivered),
/// presses and releases. The widget must act once for the click, on the press: acting on the
/// release too, or not at all, fails the calling test.
inline void press(QWidget* w) {
  auto* p = qobject_cast<ShelfPressable*>(w);
  ASSERT_NE(p, nullptr) << "not a card or swatch";
  int acted = 0;
  bool released = false;
  std::function<void()> act = p->on_press;
  p->on_press = [&acted, &released, act] {
    ++acted;
    EXPECT_FALSE(released) << "a card acts on the press, not on the release";
    if (act) act();
  };
  const QPoint at = QRect(QPoint(), w->size()).center();
  QTest::mouseMove(w, at);
  QTest::mousePress(w, Qt::LeftButton, {}, at);
  released = true;
  QTest::mouseRelease(w, Qt::LeftButton, {}, at);
  p->on_press = act;  // the widget outlives this helper until the rebuild has deleted it
  EXPECT_EQ(acted, 1) << "one click, one act";
  settle();
}

inline void press_chip(Editor& ed, const char* id) {
  QPushButton* chip = nullptr;
  for (QPushButton* b : ed.findChildren<QPushButton*>(QStringLiteral("chip_") + QLatin1String(id)))
    if (b->isVisible()) chip = b;
  if (chip) QTest::mouseClick(chip, Qt::LeftButton);
  settle();
}

inline ShelfSwatch* swatch(const Editor& ed, const char* id) {
  for (ShelfSwatch* s : ed.findChildren<ShelfSwatch*>(QStringLiteral("swatch_") + QLatin1String(id)))
    if (s->isVisible()) return s;
  return nullptr;
}

/// The inspector's kicker, name and description as shown.
inline std::vector<QString> inspector_texts(const Editor& ed) {
  return {label_text(ed, "infoKicker"), label_text(ed, "infoName"), label_text(ed, "infoDesc")};
}
