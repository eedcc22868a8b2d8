// The editor's canvas in BUILD on the sample project: the notice without levels, the level with one.
#include "launcher/launcher.h"
#include "sample/sample_project.h"
#include "zevador_edit/canvas/canvas_queries.h"
#include "zevador_edit/canvas/map_hook.h"
#include "zevador_edit/canvas/map_painter.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/map_view.h"

#include <gtest/gtest.h>

namespace {
// The launcher is owned here and ed only points at its editor, so the editor may be used only
// while this struct is alive.
struct Opened {
  std::unique_ptr<Launcher> launcher;
  Editor* ed = nullptr;
};

// Opens the sample project the way the program does, in a window of fixed size. The editor is read
// only after the data has been opened and may still be null, so each test asserts it before use.
Opened open_build(bool with_level) {
  Opened o;
  o.launcher = std::make_unique<Launcher>(QStringList{});
  o.launcher->resize(1280, 800);
  o.launcher->start();
  o.launcher->show();
  o.launcher->_open_editor_data(QStringLiteral("g1"), sample::_smoke_data(with_level));
  o.ed = o.launcher->_editor;
  if (o.ed) o.ed->_set_mode(QStringLiteral("build"));
  return o;
}

// Taken from a QRectF because the centre of an integer QRect is rounded to whole pixels.
QPointF centre(const Editor* ed) { return QRectF(ed->map_view->rect()).center(); }

// Adds up the differences of the three channels, so slightly blended pixels still count as the
// colour. Alpha is ignored.
bool near(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 40;
}

TEST(MapHook, WithoutLevelsShowsTheNoticeAndPicksNothing) {
  Opened o = open_build(false);
  ASSERT_NE(o.ed, nullptr);
  const QImage img = o.ed->map_view->grab().toImage();
  const QPoint c = centre(o.ed).toPoint();
  // The notice is 520 x 220 and centred. Along its middle row, ten pixels outside the left side
  // must show the background, ten inside the card, and one inside the border.
  const QRect box(c.x() - 260, c.y() - 110, 520, 220);
  EXPECT_EQ(img.pixelColor(box.left() - 10, c.y()).rgb(), ec::BG.rgb());
  EXPECT_TRUE(near(img.pixelColor(box.left() + 10, c.y()), ec::CARD_2));
  const QColor edge = img.pixelColor(box.left() + 1, c.y());
  EXPECT_GT(edge.green(), ec::CARD_2.green() + 40);  // the accent border
  // Text in the headline's band and in the body's, each in its own colour.
  auto count_near = [&](int top, int bottom, const QColor& ink) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = box.left() + 24; x < box.right() - 24; ++x) n += near(img.pixelColor(x, y), ink);
    return n;
  };
  // The bands are measured from the top of the box. Asking for over 100 pixels of ink means that a
  // few stray matches do not pass for text.
  EXPECT_GT(count_near(box.top() + 44, box.top() + 80, ec::CREAM), 100);
  EXPECT_GT(count_near(box.top() + 112, box.bottom() - 10, ec::SOFT), 100);
  const PickResult r = canvas::_pick(o.ed->model(), centre(o.ed), QSizeF(o.ed->map_view->size()));
  EXPECT_FALSE(r.ok);
  // The point (-1, -1) is the answer when nothing is selected.
  EXPECT_EQ(canvas::_sel_anchor(o.ed->model()), QPointF(-1, -1));
}

TEST(MapHook, DrawsTheSampleLevelAndPicksItsCentre) {
  Opened o = open_build(true);
  ASSERT_NE(o.ed, nullptr);
  const PickResult r = canvas::_pick(o.ed->model(), centre(o.ed), QSizeF(o.ed->map_view->size()));
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.x, 6);  // the sample level is 12 x 12
  EXPECT_EQ(r.y, 6);
  // Whole numbers lie at cell centres, so cell 6 begins at 5.5. The middle of 12 cells is exactly
  // that border, and the pick gives it to the higher cell.
  EXPECT_DOUBLE_EQ(r.fx, 5.5);
  const QImage img = o.ed->map_view->grab().toImage();
  // The centre is a corner where four cells meet, so the colour is read a little below it.
  const QColor c = img.pixelColor(centre(o.ed).toPoint() + QPoint(0, 20));
  EXPECT_GT(c.green(), c.red());  // grass
  EXPECT_EQ(img.pixel(2, 2), map_fill().rgb());  // the corner lies beyond the diamond

  // Selecting the house (cell 39) outlines it in the accent colour.
  o.ed->model().canvas.sel = {{"kind", "object"}, {"index", 39}};
  // Index 39 in a level 12 wide is 3 * 12 + 3, so column 3 of row 3.
  EXPECT_EQ(canvas::_sel_anchor(o.ed->model()), QPointF(3, 3));
  const QImage sel = o.ed->map_view->grab().toImage();
  int accent = 0;
  for (int y = 0; y < sel.height(); ++y)
    for (int x = 0; x < sel.width(); ++x) {
      const QColor p = sel.pixelColor(x, y);
      // Counts strongly green pixels with little red and some blue over the whole picture, so the
      // test does not depend on where exactly the outline is drawn.
      accent += p.green() > 200 && p.red() < 60 && p.blue() > 90;
    }
  EXPECT_GT(accent, 200);
}
}  // namespace
