// The demo's sample game, as the real service serves it, opened in the real editor: its level
// must draw with the served art, so a house kit that drifts from what the editor can draw fails here.
#include "e2e/e2e_harness.h"
#include "zevador_edit/canvas/projection.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/map_view.h"
#include "zevador_edit/workspace/frame_probe.h"

#include <QImage>

namespace {
// The sample art's flat colours: the top of a grass tile and the house's roof.
const QColor kGrassTop(0x75, 0xad, 0x58);
const QColor kRoof(0xb2, 0x54, 0x3f);

bool near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
         std::abs(a.blue() - b.blue()) <= 8;
}

// Whether most pixels of a 7 by 7 patch around p have colour c.
bool patch_is(const QImage& img, QPointF p, QColor c) {
  int hits = 0;
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) {
      const QPoint q = p.toPoint() + QPoint(dx, dy);
      hits += img.rect().contains(q) && near(img.pixelColor(q), c);
    }
  return hits > 40;
}

// Canvas pixel of a point given relative to cell (x, y)'s anchor, as the level is drawn now.
QPointF on_canvas(Editor& ed, int x, int y, QPointF offset) {
  const Projection proj = projection_of(ed.model().doc);
  const Json& map = ed.model().doc._map();
  const QPointF centre = proj._map_centre(int(jr::whole(map, "w")), int(jr::whole(map, "h")));
  return view_transform(ed.map_view->size(), ed.model().canvas.cam, ed.model().canvas.zoom).map(proj._to_screen(x, y) - centre + offset);
}

TEST_F(EndToEnd, DemoSampleGameDrawsItsLevel) {
  ServiceFixture svc({.demo = true});
  ASSERT_TRUE(svc.ok());
  auto l = started(svc);
  sign_in_with(*l, QStringLiteral("demo@example.com"), svc.demo_password());
  QLabel* name = listed(*l, QStringLiteral("The Lantern Keepers"));
  ASSERT_NE(name, nullptr);
  ASSERT_TRUE(click(name->parentWidget(), QStringLiteral("EDIT")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return l->_editor != nullptr; }, 10000));
  Editor& ed = *l->_editor;
  ed._set_mode(QStringLiteral("build"));
  ASSERT_TRUE(ed.model().doc._has_map());

  // The house stands on cell 39, (3, 3): its roof's middle lies on the cell's anchor. Cell (8, 8)
  // is bare grass, the middle of its top face 32 units below its anchor.
  QImage shot;
  const bool drawn = QTest::qWaitFor([&] {
    shot = ed.map_view->grab().toImage();
    return patch_is(shot, on_canvas(ed, 3, 3, {0, 0}), kRoof) && patch_is(shot, on_canvas(ed, 8, 8, {0, 32}), kGrassTop);
  }, 5000);
  EXPECT_EQ(label_text(ed, "mapLabel"), u"The Lantern Keepers · Village square · Isometric");
  EXPECT_TRUE(drawn) << "roof " << shot.pixelColor(on_canvas(ed, 3, 3, {0, 0}).toPoint()).name().toStdString()
                     << ", grass " << shot.pixelColor(on_canvas(ed, 8, 8, {0, 32}).toPoint()).name().toStdString();
}
}  // namespace
