// The tool rail and the floating selection bar on the real editor, drawn and placed.
#include "open_editor.h"
#include "zevador_edit/canvas/map_hook.h"
#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/workspace/colours.h"

#include <QDir>
#include <QFrame>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {
QPushButton* button(const QWidget* w, const char* name) {
  QCoreApplication::processEvents();  // a layout shows the widgets it is given on the next turn
  const QList<QPushButton*> all = w->findChildren<QPushButton*>(QLatin1String(name));
  for (QPushButton* b : all)  // the rebuilt ones; old buttons leave hidden until deleted
    if (b->isVisible()) return b;
  return nullptr;
}
QFrame* bar(const OpenEditor& o) { return o.view()->findChild<QFrame*>(QStringLiteral("selBar")); }

// The bar's buttons by name, left to right.
std::vector<std::string> bar_buttons(const OpenEditor& o) {
  std::vector<std::pair<int, std::string>> seen;
  for (QPushButton* b : bar(o)->findChildren<QPushButton*>())
    if (b->isVisible()) seen.emplace_back(b->x(), b->objectName().toStdString());
  std::sort(seen.begin(), seen.end());
  std::vector<std::string> names;
  for (auto& s : seen) names.push_back(s.second);
  return names;
}

// Whether the rail shows a button active: its glyph is drawn in the accent colour.
bool shows_active(QPushButton* b) {
  const QImage img = b->grab().toImage();
  for (int y = 0; y < img.height(); ++y)
    for (int x = 4; x < img.width() - 4; ++x) {
      const QColor c = img.pixelColor(x, y);
      if (c.green() > 200 && c.red() < 80 && y > 4 && y < img.height() - 4) return true;
    }
  return false;
}

void shoot(const OpenEditor& o, const char* name) {
  const QString dir = QDir::tempPath() + QStringLiteral("/canvasedit");
  QDir().mkpath(dir);
  QCoreApplication::processEvents();  // the rebuilt rail's buttons show on the next turn
  o.launcher->grab().save(dir + QLatin1Char('/') + QLatin1String(name));
}
}  // namespace

TEST(ToolRail, ArmsToolsAndTogglesAndShowsWhichIsActive) {
  OpenEditor o;
  ASSERT_NE(o.ed, nullptr);
  canvas::arm_tool(o.ed->model(), {{"mode", "object"}, {"obj", "chair"}});  // armed from the shelf
  EXPECT_TRUE(shows_active(button(o.ed, "tool_move")));  // also for the object tool
  EXPECT_FALSE(shows_active(button(o.ed, "tool_paint")));
  EXPECT_FALSE(shows_active(button(o.ed, "tool_rotate")));
  EXPECT_EQ(button(o.ed, "tool_erase")->toolTip(), QStringLiteral("Bulldoze: click things to remove them (E)"));

  o.ed->model().canvas.sel = {{"kind", "object"}, {"index", 39}};
  button(o.ed, "tool_erase")->click();
  EXPECT_EQ(o.ed->model().canvas.tool, (Json{{"mode", "erase"}}));
  EXPECT_TRUE(o.ed->model().canvas.sel.empty());
  EXPECT_TRUE(shows_active(button(o.ed, "tool_erase")));
  EXPECT_FALSE(shows_active(button(o.ed, "tool_move")));
  button(o.ed, "tool_paint")->click();
  EXPECT_EQ(o.ed->model().canvas.tool, (Json{{"mode", "ground"}, {"tile", "grass"}}));  // the palette's default

  button(o.ed, "tool_snap")->click();
  EXPECT_FALSE(o.ed->model().canvas.snap_on);
  EXPECT_FALSE(shows_active(button(o.ed, "tool_snap")));
  o.ed->model().canvas.tool = {{"mode", "entity"}, {"person", {{"kind", "enemy"}}}};
  o.click(o.at(4.45, 4.1));  // with snapping off the free position is kept
  EXPECT_NEAR(o.map()["entities"][0]["x"].get<double>(), 4.3, 0.02);

  // The grid button hides the grid at once: the frame changes where the grid lines run.
  const QImage with_grid = o.view()->grab().toImage();
  button(o.ed, "tool_grid")->click();
  EXPECT_FALSE(o.ed->model().canvas.grid_on);
  EXPECT_NE(o.view()->grab().toImage(), with_grid);
  EXPECT_FALSE(shows_active(button(o.ed, "tool_grid")));

  o.ed->model().canvas.sel = {{"kind", "object"}, {"index", 39}};
  button(o.ed, "tool_rotate")->click();
  EXPECT_EQ(o.map()["objects"][39]["rot"], 1);
  button(o.ed, "tool_delete")->click();
  EXPECT_TRUE(o.map()["objects"][39].is_null());
}

TEST(SelectionBar, OffersWhatFitsTheSelectionAndStandsAboveIt) {
  OpenEditor o;
  ASSERT_NE(o.ed, nullptr);
  o.map()["objects"][104] = {{"obj", "house"}, {"rot", 1}};  // cell (8, 8), low enough for the bar to stand free
  o.click(o.at(8, 8));
  ASSERT_EQ(o.ed->model().canvas.sel, (Json{{"kind", "object"}, {"index", 104}}));
  EXPECT_TRUE(bar(o)->isVisible());
  EXPECT_EQ(bar_buttons(o), (std::vector<std::string>{"sel_rotate", "sel_dup", "sel_delete"}));
  // Centred over the house, 8 pixels above the top of its image.
  const Projection proj = projection_of(o.ed->model().doc);
  const QRectF r = proj._standing_rect(proj._to_screen(8, 8) - proj._map_centre(12, 12));
  const QPointF top = view_transform(QSizeF(o.view()->size()), o.ed->model().canvas.cam, o.ed->model().canvas.zoom)
                          .map(QPointF(r.center().x(), r.top()));
  EXPECT_NEAR(bar(o)->geometry().center().x(), top.x(), 1.5);
  EXPECT_NEAR(bar(o)->geometry().bottom() + 1, top.y() - 8, 1.5);
  shoot(o, "sel_bar_zoom_0.8.png");

  // It follows zooming and panning in the same frame.
  o.wheel(5);
  const QRect zoomed = bar(o)->geometry();
  EXPECT_NE(zoomed.topLeft(), QPoint());
  shoot(o, "sel_bar_zoom_1.3.png");
  o.press(o.at(9, 9), Qt::RightButton);
  o.move(o.at(9, 9) + QPoint(25, 15));
  o.release(o.at(9, 9) + QPoint(25, 15), Qt::RightButton);
  EXPECT_EQ(bar(o)->geometry().topLeft(), zoomed.topLeft() + QPoint(25, 15));

  // Near the canvas's edge it stays 4 pixels inside.
  o.ed->model().canvas.cam = QPointF(0, 2000);
  o.ed->model().note(Aspect::View);
  EXPECT_EQ(bar(o)->geometry().bottom() + 1, o.view()->height() - 4);
  o.ed->model().canvas.cam = QPointF(-5000, -5000);
  o.ed->model().note(Aspect::View);
  EXPECT_EQ(bar(o)->geometry().topLeft(), QPoint(4, 4));
}

TEST(SelectionBar, HidesWhileDraggingAndWhenTheSelectionIsGone) {
  OpenEditor o;
  ASSERT_NE(o.ed, nullptr);
  o.press(o.at(3, 3));
  o.move(o.at(3, 4));
  EXPECT_TRUE(o.ed->model().canvas._drag_sel);
  EXPECT_FALSE(bar(o)->isVisible());
  o.release(o.at(3, 4));
  EXPECT_TRUE(bar(o)->isVisible());
  EXPECT_EQ(o.ed->model().canvas.sel["index"], 51);

  Json& ents = o.map()["entities"];
  ents = Json::array({{{"id", "h"}, {"kind", "player"}, {"x", 6}, {"y", 6}},
                      {{"id", "n"}, {"kind", "npc"}, {"x", -0.2}, {"y", 8}}});
  o.click(o.at(6, 6));
  EXPECT_EQ(bar_buttons(o), (std::vector<std::string>{"sel_delete"}));  // a hero is never duplicated
  o.click(o.at(-0.2, 8));
  EXPECT_EQ(bar_buttons(o), (std::vector<std::string>{"sel_dup", "sel_delete"}));
  EXPECT_TRUE(bar(o)->isVisible());

  ents.erase(1);  // removed by other means: the bar goes in the next frame
  o.ed->model().note(Aspect::Level);
  EXPECT_FALSE(bar(o)->isVisible());
  canvas::select(o.ed->model(), {{"kind", "object"}, {"index", 51}});
  QCoreApplication::processEvents();  // the bar's buttons are rebuilt after the event
  EXPECT_TRUE(bar(o)->isVisible());
  o.ed->model().canvas.sel = Json::object();  // emptied without a rebuild of the buttons
  o.ed->model().note(Aspect::View);
  EXPECT_FALSE(bar(o)->isVisible());
}

// Rebuilding the bar's buttons (a toggle, a duplicate, undo and redo) never moves it off the thing
// it stands over: its size counts its new buttons before it is placed.
TEST(SelectionBar, StaysOverItsThingWhenItsButtonsAreRebuilt) {
  OpenEditor o;
  ASSERT_NE(o.ed, nullptr);
  o.map()["objects"][104] = {{"obj", "house"}, {"rot", 0}};  // cell (8, 8)
  o.click(o.at(8, 8));
  const QRect first = bar(o)->geometry();
  ASSERT_TRUE(bar(o)->isVisible());
  auto above = [&](int cell) {
    const Projection proj = projection_of(o.ed->model().doc);
    const QRectF r = proj._standing_rect(proj._to_screen(cell % 12, cell / 12) - proj._map_centre(12, 12));
    return view_transform(QSizeF(o.view()->size()), o.ed->model().canvas.cam, o.ed->model().canvas.zoom)
        .map(QPointF(r.center().x(), r.top()));
  };
  for (const char* toggle : {"tool_snap", "tool_grid", "tool_snap", "tool_grid"}) {
    button(o.ed, toggle)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(bar(o)->geometry(), first) << toggle;
  }
  button(o.ed, "sel_dup")->click();
  QCoreApplication::processEvents();
  ASSERT_EQ(o.ed->model().canvas.sel, (Json{{"kind", "object"}, {"index", 105}}));
  const QPointF top = above(105);
  EXPECT_NEAR(bar(o)->geometry().center().x(), top.x(), 1.5) << "over the copy";
  EXPECT_NEAR(bar(o)->geometry().bottom() + 1, top.y() - 8, 1.5);
  const QRect over_copy = bar(o)->geometry();
  o.key(Qt::Key_Z, Qt::ControlModifier);
  o.key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(bar(o)->geometry(), over_copy) << "undo and redo with the copy selected";
}
