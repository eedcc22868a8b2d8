// A creator's edits reach the service and come back: sign in, open, edit, save, close, reopen;
// a close while the service is down keeps the editor open until it is back.
#include "e2e/e2e_harness.h"
#include "support/pointer.h"
#include "zevador_edit/canvas/projection.h"
#include "zevador_edit/shelf/shelf_card.h"
#include "zevador_edit/workspace/frame_probe.h"
#include "zevador_edit/workspace/map_view.h"

#include <QLineEdit>
#include <QPointer>

namespace {

const QString kMail = QStringLiteral("cleo@example.com"), kPass = QStringLiteral("lantern-pass");
const QString kGame = QStringLiteral("My first game");

/// The visible widget named name under the editor, once it shows (at most 2 s), or nullptr.
QWidget* shown(Editor& ed, const QString& name) {
  QWidget* found = nullptr;
  (void)QTest::qWaitFor([&] {
    for (QWidget* w : ed.findChildren<QWidget*>(name))
      if (w->isVisible()) found = w;
    return found != nullptr;
  }, 2000);
  return found;
}

/// The shelf card showing name, once it shows, or nullptr.
QWidget* card(Editor& ed, const QString& name) {
  ShelfCard* found = nullptr;
  (void)QTest::qWaitFor([&] {
    for (ShelfCard* c : ed.findChildren<ShelfCard*>())
      if (c->isVisible() && c->name() == name) found = c;
    return found != nullptr;
  }, 2000);
  return found;
}

/// Where the ground of cell (x, y) of the current level lies on the canvas.
QPoint cell_point(Editor& ed, int x, int y) {
  const EditorModel& m = ed.model();
  const Projection proj = projection_of(m.doc);
  const Json& map = m.doc._map();
  const QPointF ground = proj.iso ? QPointF(0, proj.tile_h / 2) : QPointF(proj.tile_w / 2, proj.tile_h / 2);
  const QPointF p = proj._to_screen(x, y) + ground - proj._map_centre(int(jr::whole(map, "w")), int(jr::whole(map, "h")));
  return view_transform(QSizeF(ed.map_view->size()), m.canvas.cam, m.canvas.zoom).map(p).toPoint();
}

/// Clicks the button once it shows: controls added to a shown window appear on the next pass.
bool press(Editor& ed, const QString& text) {
  (void)QTest::qWaitFor([&] { return button(&ed, text) != nullptr; }, 2000);
  return click(&ed, text);
}

TEST_F(EndToEnd, EditsAreSavedAndSurviveAServiceThatStops) {
  ServiceFixture svc;
  ASSERT_TRUE(svc.ok());
  auto l = signed_in_as(svc, kMail, kPass);
  Editor* ed = open_listed(*l, kGame);
  ASSERT_NE(ed, nullptr);

  // The title typed into its field; then, with the pointer, BUILD, a blank level, the water
  // swatch and one cell of the canvas, as a creator paints it.
  ASSERT_TRUE(title_edit(*ed, QStringLiteral("Moonlit Pier")));
  Pointer pointer(ed);
  const auto press_on = [&](QWidget* w, QPoint at = {-1, -1}) {
    ASSERT_NE(w, nullptr);
    pointer.move_to(w, at);
    pointer.click();
  };
  (void)QTest::qWaitFor([&] { return button(ed, QStringLiteral("BUILD")) != nullptr; }, 2000);
  press_on(button(ed, QStringLiteral("BUILD")));
  press_on(card(*ed, QStringLiteral("Blank level")));
  ASSERT_TRUE(ed->model().doc._has_map());
  press_on(shown(*ed, QStringLiteral("swatch_water")));
  EXPECT_EQ(jr::str(ed->model().canvas.tool, "tile"), "water");
  press_on(ed->map_view, cell_point(*ed, 5, 6));
  EXPECT_EQ(ed->model().doc._map()["ground"][6 * 16 + 5], "water") << "painted through the canvas";
  ASSERT_TRUE(press(*ed, QStringLiteral("SAVE")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return status_text(*ed) == u"Saved and synced to your game page."; }, 10000))
      << status_text(*ed).toStdString();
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
  ASSERT_TRUE(title_edit(*ed, QStringLiteral("Night Pier")));
  svc.stop();
  QPointer<Editor> kept = ed;
  ASSERT_TRUE(press(*ed, QStringLiteral("◂ MY GAMES")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return status_text(*ed).startsWith(u"Save failed ("); }, 15000));
  EXPECT_EQ(l->_editor, ed);
  EXPECT_TRUE(ed->model().doc.dirty());
  EXPECT_EQ(jr::str(ed->model().doc.def, "title"), "Night Pier");

  // Back again: closing now saves the change and leaves.
  ASSERT_TRUE(svc.restart());
  ASSERT_TRUE(press(*ed, QStringLiteral("◂ MY GAMES")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return l->_editor == nullptr; }, 15000));
  ed = open_listed(*l, QStringLiteral("Night Pier"));
  ASSERT_NE(ed, nullptr);
  EXPECT_EQ(jr::str(ed->model().doc.def, "title"), "Night Pier");
  EXPECT_EQ(ed->model().doc._map()["ground"][6 * 16 + 5], "water");
  EXPECT_FALSE(ed->model().doc.dirty());
}

}  // namespace
