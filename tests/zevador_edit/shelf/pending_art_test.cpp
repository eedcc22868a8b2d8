// Art that is still on its way when the shelf is built: it shows on the card that waited for it,
// a failure is remembered across rebuilds, and art over its budget is named once.
#include "asset_server.h"
#include "common/settings.h"
#include "image_bytes.h"
#include "sample/sample_project.h"
#include "support/app_bounds.h"
#include "zevador_edit/shelf/shelf_probe.h"
#include "zevador_edit/shelf/texture_cache.h"

#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
const QColor kRed(255, 0, 0);

const std::string kRedSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='80'><rect width='64' height='80' fill='#ff0000'/></svg>";

// The sample with a red object, a red ground and a placeable whose red sprite is fetched late.
Json payload() {
  Json p = sample::_smoke_data(true);
  p["palette"]["objects"]["redbox"] = {{"name", "Red box"}, {"cat", "Buildings"}, {"svg", kRedSvg}};
  p["palette"]["ground"]["lava"] = {{"name", "Lava"}, {"svg", kRedSvg}};
  p["placeables"] = Json::array({{{"kind", "npc"}, {"refId", "r1"}, {"name", "Late"}, {"sprite", "img:late"}, {"svg", "t4:late"}},
                                 {{"kind", "npc"}, {"refId", "r2"}, {"name", "Lost"}, {"sprite", "img:lost"}, {"svg", "t4:lost"}},
                                 {{"kind", "npc"}, {"refId", "r3"}, {"name", "Broken"}, {"sprite", "img:bad"}, {"svg", "<svg"}}});
  return p;
}

// The card named name on the shelf as built, shown yet or not.
ShelfCard* built_card(const Editor& ed, const char* name) {
  for (ShelfCard* c : ed.findChildren<ShelfCard*>())
    if (c->name() == QLatin1String(name)) return c;
  return nullptr;
}

// The colour at the middle of a widget's picture: a card's sits in its top 52 pixels.
QColor picture_colour(QWidget* w, bool card) {
  const QImage img = w->grab().toImage();
  return img.pixelColor(img.width() / 2, card ? 6 + 26 : img.height() / 2);
}

class PendingArt : public testing::Test {
 protected:
  void SetUp() override {
    set_site(server.site());
    server.set("late", {200, encoded_solid("png", 64, 80, kRed).toStdString(), 400});
    o = open_in_mode(payload(), QStringLiteral("build"));
    ASSERT_NE(o.ed, nullptr);
    ASSERT_TRUE(run_until([&] { return cache().in_flight() == 0; }, 5000));
    // Emptied and rebuilt without a turn of the event loop between: every picture is on its way
    // while the shelf is built, and no result can land before the test looks.
    cache().clear();
    o.ed->model().note(Aspect::Shelf);
    QCoreApplication::sendPostedEvents(o.ed, QEvent::MetaCall);  // the frame's rebuild, and nothing else
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the old shelf
  }
  TextureCache& cache() { return *o.ed->model().textures; }

  AssetServer server;
  OpenedEditor o;
};

struct WaitRow {
  const char* name;
  const char* key;
  std::function<QWidget*(const Editor&)> find;
  bool card;
};
void PrintTo(const WaitRow& r, std::ostream* os) { *os << r.name; }
class ShowsWhenItArrives : public PendingArt, public testing::WithParamInterface<WaitRow> {};

TEST_P(ShowsWhenItArrives, OnTheWidgetBuiltBeforeIt) {
  const WaitRow& r = GetParam();
  QPointer<QWidget> w = r.find(*o.ed);
  ASSERT_FALSE(w.isNull());
  ASSERT_FALSE(cache().has(QLatin1String(r.key))) << "already there when the shelf was built";
  EXPECT_NE(picture_colour(w, r.card), kRed);
  ASSERT_TRUE(run_until([&] { return cache().has(QLatin1String(r.key)); }, 5000));
  QCoreApplication::processEvents();
  ASSERT_FALSE(w.isNull()) << "the shelf was rebuilt instead";
  EXPECT_EQ(picture_colour(w, r.card), kRed);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShowsWhenItArrives,
    testing::Values(WaitRow{"fetched_sprite", "s:img:late", [](const Editor& ed) { return built_card(ed, "Late"); }, true},
                    WaitRow{"drawn_object", "o:redbox", [](const Editor& ed) { return built_card(ed, "Red box"); }, true},
                    WaitRow{"drawn_ground", "g:lava", [](const Editor& ed) { return swatch(ed, "lava"); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PendingArt, AFailedImageIsNotFetchedOrDrawnAgainOnEveryRebuild) {
  ASSERT_TRUE(run_until([&] { return cache().in_flight() == 0; }, 5000));
  const int asked = server.hits("lost");
  ASSERT_EQ(asked, 2);  // once when the editor opened, once after the cache was emptied
  ASSERT_TRUE(cache().failed("s:img:lost") && cache().failed("s:img:bad"));
  for (int i = 0; i < 5; ++i) {
    press_chip(*o.ed, i % 2 ? "all" : "mine");
    EXPECT_EQ(cache().in_flight(), 0) << "asked again by rebuild " << i;
  }
  ASSERT_NE(card_named(*o.ed, "Lost"), nullptr);
  EXPECT_EQ(server.hits("lost"), asked);
}

TEST(HeavyArt, IsNamedOnceOnTheStatusLine) {
  Json p = sample::_smoke_data(true);
  std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='80'>";
  for (int i = 0; i < 20001; ++i) svg += "<rect width='1' height='1'/>";
  p["palette"]["objects"]["heavy"] = {{"name", "Heavy"}, {"cat", "Buildings"}, {"svg", svg + "</svg>"}};
  OpenedEditor o = open_in_mode(p, QStringLiteral("start"));
  ASSERT_NE(o.ed, nullptr);
  QSignalSpy named(o.ed->model().textures.get(), &TextureCache::too_heavy);
  o.ed->_set_mode(QStringLiteral("build"));
  const QString notice = QStringLiteral("Too detailed to draw, shown blank: object \"heavy\".");
  ASSERT_TRUE(run_until([&] { return o.ed->model().status_text() == notice; }, 5000)) << o.ed->model().status_text().toStdString();
  for (const char* chip : {"launcher", "all", "launcher"}) press_chip(*o.ed, chip);
  ASSERT_TRUE(run_until([&] { return o.ed->model().textures->in_flight() == 0; }, 5000));
  EXPECT_EQ(named.count(), 1);
  EXPECT_TRUE(o.ed->model().textures->failed(QStringLiteral("o:heavy")));
}
}  // namespace
