// A creator's edits reach the service and come back: sign in, open, edit, save, close, reopen;
// a close while the service is down keeps the editor open until it is back.
#include "e2e/e2e_harness.h"
#include "zevador_edit/canvas/edits.h"
#include "zevador_edit/title/start_settings.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/frame_probe.h"

#include <QLineEdit>
#include <QPointer>

namespace {

const QString kMail = QStringLiteral("cleo@example.com"), kPass = QStringLiteral("lantern-pass");
const QString kGame = QStringLiteral("My first game");

Editor* open_listed(Launcher& l, const QString& game) {
  QLabel* name = EndToEnd::listed(l, game);
  if (!name || !click(name->parentWidget(), QStringLiteral("EDIT"))) return nullptr;
  (void)QTest::qWaitFor([&] { return l._editor != nullptr; }, 10000);
  return l._editor;
}

/// Clicks the button once it shows: controls added to a shown window appear on the next pass.
bool press(Editor& ed, const QString& text) {
  (void)QTest::qWaitFor([&] { return button(&ed, text) != nullptr; }, 2000);
  return click(&ed, text);
}

QLineEdit* title_field(Editor& ed) {
  const QString hint = QString::fromUtf8(title::START_FIELDS[0].placeholder);
  for (QLineEdit* f : ed.findChildren<QLineEdit*>())
    if (f->placeholderText() == hint && f->isVisibleTo(&ed)) return f;
  return nullptr;
}

TEST_F(EndToEnd, EditsAreSavedAndSurviveAServiceThatStops) {
  ServiceFixture svc;
  ASSERT_TRUE(svc.ok());
  auto l = signed_in_as(svc, kMail, kPass);
  Editor* ed = open_listed(*l, kGame);
  ASSERT_NE(ed, nullptr);

  // The title typed into its field, and a level with one painted cell, as the canvas paints it.
  QLineEdit* field = nullptr;
  (void)QTest::qWaitFor([&] { return (field = title_field(*ed)) != nullptr; }, 2000);
  ASSERT_NE(field, nullptr);
  field->selectAll();
  QTest::keyClicks(field, QStringLiteral("Moonlit Pier"));
  ASSERT_TRUE(ed->model().doc._append_map(ed->model().doc._new_map(QStringLiteral("Pier"))));
  ASSERT_TRUE(edits::paint_ground({ed->model().doc._map(), ed->model().canvas.sel}, "water", 5, 6));
  ed->model().doc.touch();
  ASSERT_TRUE(press(*ed, QStringLiteral("SAVE")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return status_text(*ed) == u"Saved and synced to your game page."; }, 10000));
  ASSERT_TRUE(press(*ed, QStringLiteral("◂ MY GAMES")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return l->_editor == nullptr; }, 5000));

  // Listed under its new name: the save's "name" is the title.
  ed = open_listed(*l, QStringLiteral("Moonlit Pier"));
  ASSERT_NE(ed, nullptr);
  EXPECT_EQ(jr::str(ed->model().doc.def, "title"), "Moonlit Pier");
  ASSERT_TRUE(ed->model().doc._has_map());
  EXPECT_EQ(ed->model().doc._map()["ground"][6 * 16 + 5], "water");
  EXPECT_FALSE(ed->model().doc.dirty());

  // The service goes away: closing keeps the editor and the change.
  ed->model().doc._map()["name"] = "Night pier";
  ed->model().doc.touch();
  svc.stop();
  QPointer<Editor> kept = ed;
  ASSERT_TRUE(press(*ed, QStringLiteral("◂ MY GAMES")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return status_text(*ed).startsWith(u"Save failed ("); }, 15000));
  EXPECT_EQ(l->_editor, ed);
  EXPECT_TRUE(ed->model().doc.dirty());
  EXPECT_EQ(jr::str(ed->model().doc._map(), "name"), "Night pier");

  // Back again: closing now saves the change and leaves.
  ASSERT_TRUE(svc.restart());
  ASSERT_TRUE(press(*ed, QStringLiteral("◂ MY GAMES")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return l->_editor == nullptr; }, 15000));
  // Listed under its new name: the save's "name" is the title.
  ed = open_listed(*l, QStringLiteral("Moonlit Pier"));
  ASSERT_NE(ed, nullptr);
  EXPECT_EQ(jr::str(ed->model().doc._map(), "name"), "Night pier");
  EXPECT_EQ(jr::str(ed->model().doc.def, "title"), "Moonlit Pier");
  EXPECT_FALSE(ed->model().doc.dirty());
}

}  // namespace
