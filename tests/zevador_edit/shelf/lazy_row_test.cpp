// A row of a thousand cards: only the cards near the view are made, and a card made later, as the
// row scrolls, presses, marks and shows its late picture as any other.
#include "asset_server.h"
#include "common/settings.h"
#include "image_bytes.h"
#include "sample/sample_project.h"
#include "support/app_bounds.h"
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/shelf/shelf_ops.h"
#include "zevador_edit/shelf/shelf_probe.h"

#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {
const QColor kRed(255, 0, 0);
constexpr int kCards = 1000;

// A thousand placeables without pictures; the last one's sprite is fetched from the site.
Json thousand() {
  Json p = sample::_smoke_data(true);
  p["placeables"] = Json::array();
  for (int i = 0; i < kCards; ++i)
    p["placeables"].push_back({{"kind", "npc"}, {"refId", "r" + std::to_string(i)}, {"name", "Person " + std::to_string(i)}});
  p["placeables"][kCards - 1]["sprite"] = "img:last";
  p["placeables"][kCards - 1]["svg"] = "t4:last";
  return p;
}

QScrollArea* row_of(const Editor& ed) {
  for (QScrollArea* a : ed.findChildren<QScrollArea*>(QStringLiteral("shelfRow")))
    if (a->isVisible()) return a;
  return nullptr;
}

// The cards made so far, without scrolling.
std::vector<ShelfCard*> made(QScrollArea* row) {
  std::vector<ShelfCard*> out;
  for (ShelfCard* c : row->findChildren<ShelfCard*>())
    if (c->isVisible()) out.push_back(c);
  return out;
}

ShelfCard* made_named(QScrollArea* row, const QString& name) {
  for (ShelfCard* c : made(row))
    if (c->name() == name) return c;
  return nullptr;
}

// Where a card stands in the row's view: inside it when the creator can see it.
QRect in_view(QScrollArea* row, QWidget* w) { return QRect(w->mapTo(row->viewport(), QPoint()), w->size()); }

QColor picture_colour(QWidget* w) {
  const QImage img = w->grab().toImage();
  return img.pixelColor(img.width() / 2, 6 + 26);
}

class ThousandCards : public testing::Test {
 protected:
  void SetUp() override {
    set_site(server.site());
    server.set("last", {200, encoded_solid("png", 64, 80, kRed).toStdString(), 300});
    o = open_in_mode(thousand(), QStringLiteral("build"));
    ASSERT_NE(o.ed, nullptr);
    press_chip(*o.ed, "mine");
    row = row_of(*o.ed);
    ASSERT_NE(row, nullptr);
  }
  void to_end() {
    row->horizontalScrollBar()->setValue(row->horizontalScrollBar()->maximum());
    settle();
  }
  TextureCache& cache() { return *o.ed->model().textures; }

  AssetServer server;
  OpenedEditor o;
  QScrollArea* row = nullptr;
};

TEST_F(ThousandCards, MakesOnlyTheCardsNearTheView) {
  const std::vector<ShelfCard*> cards = made(row);
  ASSERT_FALSE(cards.empty());
  EXPECT_LT(cards.size(), 100u) << "every card was made";
  const int view = row->viewport()->width();
  for (ShelfCard* c : cards) {
    const QRect at = in_view(row, c);
    EXPECT_LT(at.left(), 2 * view + 8) << c->name().toStdString() << " is far from the view";
    EXPECT_EQ(c->width(), c->sizeHint().width());
    EXPECT_EQ(c->shown_name(), c->name());
  }
  EXPECT_EQ(made_named(row, QStringLiteral("Person 0"))->x(), 0);
  // The row is as long as all its cards: at least the least width of each, 8 pixels apart.
  EXPECT_GE(row->horizontalScrollBar()->maximum() + view, kCards * (92 + 8) - 8);
  EXPECT_EQ(made_named(row, QStringLiteral("Person 999")), nullptr);
}

TEST_F(ThousandCards, TheLastCardIsMadeAtTheEndPressableAndMarkedWhenHeld) {
  // Armed before its card exists: the card made later shows the mark.
  shelf::choose_placeable(o.ed->model(), kCards - 1);
  settle();
  to_end();
  ShelfCard* last = made_named(row, QStringLiteral("Person 999"));
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(row->viewport()->rect().contains(in_view(row, last))) << "the last card is not in view at the end";
  EXPECT_TRUE(last->active());
  EXPECT_EQ(last->shown_name(), last->name());
  ShelfCard* before = made_named(row, QStringLiteral("Person 998"));
  ASSERT_NE(before, nullptr);
  EXPECT_FALSE(before->active());
  press(before);
  EXPECT_EQ(canvas::tool_for(o.ed->model().canvas.tool).holds(o.ed->model().canvas.tool), QStringLiteral("p:r998"));
  EXPECT_TRUE(before->active()) << "the press marks the card in place";
  EXPECT_FALSE(last->active());
  EXPECT_EQ(label_text(*o.ed, "infoName"), u"Person 998");
}

TEST_F(ThousandCards, APictureArrivingForACardMadeLaterShowsOnIt) {
  ASSERT_FALSE(cache().has(QStringLiteral("s:img:last")));
  EXPECT_EQ(server.hits("last"), 0) << "fetched for a card far from the view";
  to_end();
  QPointer<ShelfCard> last = made_named(row, QStringLiteral("Person 999"));
  ASSERT_FALSE(last.isNull());
  EXPECT_NE(picture_colour(last), kRed);
  ASSERT_TRUE(run_until([&] { return cache().has(QStringLiteral("s:img:last")); }, 5000));
  QCoreApplication::processEvents();
  ASSERT_FALSE(last.isNull()) << "the row was rebuilt instead";
  EXPECT_EQ(picture_colour(last), kRed);
}
}  // namespace
