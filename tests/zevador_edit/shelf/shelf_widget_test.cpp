// The bottom shelf on a real editor: chips, the BUILD/BUY split, cards, swatches and the inspector.
#include "sample/sample_project.h"
#include "zevador_edit/shelf/shelf_probe.h"
#include "zevador_edit/shelf/inspector.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
// The sample with a lamp that has no category (so it is a BUY piece) and one placeable.
Json payload(bool with_level) {
  Json p = sample::_smoke_data(with_level);
  p["palette"]["objects"]["lamp"] = {{"name", "Lamp"}, {"block", false}, {"svg", sample_svg("chair")}};
  p["placeables"] = Json::array({{{"kind", "enemy"}, {"refId", "e1"}, {"name", "Slime"}, {"sprite", "char:1:2:3:4"}}});
  return p;
}

std::vector<QString> qs(std::initializer_list<const char*> l) {
  std::vector<QString> out;
  for (const char* s : l) out.push_back(QString::fromUtf8(s));
  return out;
}
}  // namespace

TEST(Shelf, SevenChipsInOrderWithTheModesNote) {
  for (const char* mode : {"build", "buy"}) {
    OpenedEditor o = open_in_mode(payload(true), QLatin1String(mode));
    ASSERT_NE(o.ed, nullptr);
    std::vector<QString> labels;
    for (QPushButton* b : o.ed->findChildren<QPushButton*>())
      if (b->objectName().startsWith(QLatin1String("chip_")) && b->isVisible()) labels.push_back(b->text());
    EXPECT_EQ(labels, qs({"ALL", "LAUNCHER", "MY ASSETS", "PURCHASED", "KQ STORE", "LEVELS", "✦ GENERATE"}));
    EXPECT_EQ(label_text(*o.ed, "shelfModeNote"), std::string(mode) == "build"
                                                      ? QStringLiteral("Build · ground, nature and structures")
                                                      : QStringLiteral("Buy · furnishings, characters and decor"));
    EXPECT_EQ(inspector_texts(*o.ed), qs({"INSPECTOR", "Nothing selected", "Hover or pick an item to see its details here."}));
  }
}

struct RowCase {
  const char* mode;
  const char* chip;
  bool with_level;
  std::vector<const char*> cards;
  bool ground_column;
  const char* note;  // "" for none
};

class ShelfRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(ShelfRow, ShowsTheChipsCardsForTheMode) {
  const RowCase& c = GetParam();
  OpenedEditor o = open_in_mode(payload(c.with_level), QLatin1String(c.mode));
  ASSERT_NE(o.ed, nullptr);
  press_chip(*o.ed, c.chip);
  std::vector<QString> want;
  for (const char* n : c.cards) want.push_back(QString::fromUtf8(n));
  EXPECT_EQ(card_names(*o.ed), want);
  QWidget* ground = o.ed->findChild<QWidget*>(QStringLiteral("groundColumn"));
  EXPECT_EQ(ground != nullptr && ground->isVisible(), c.ground_column);
  EXPECT_EQ(label_text(*o.ed, "shelfNote"), QString::fromUtf8(c.note));
}

INSTANTIATE_TEST_SUITE_P(
    Chips, ShelfRow,
    ::testing::Values(
        RowCase{"build", "all", true, {"House", "Slime"}, true, ""},
        RowCase{"build", "launcher", true, {"House"}, true, ""},
        RowCase{"build", "mine", true, {"Slime"}, false, ""},
        RowCase{"buy", "all", true, {"Chair", "Lamp", "Slime"}, false, ""},
        RowCase{"buy", "launcher", true, {"Chair", "Lamp"}, false, ""},
        RowCase{"build", "purch", true, {}, false,
                "Nothing bought yet. Browse the KQ STORE for sprites made by other creators."},
        RowCase{"build", "all", false, {}, false,
                "Pick a ready-made level under LEVELS first. A complete map arrives instantly and free."},
        RowCase{"buy", "mine", false, {}, false,
                "Pick a ready-made level under LEVELS first. A complete map arrives instantly and free."},
        RowCase{"build", "levels", true, {"Village square", "Village square", "Blank level"}, false, ""}));

TEST(Shelf, ObjectCardArmsThePlaceToolOnThePress) {
  OpenedEditor o = open_in_mode(payload(true), QStringLiteral("buy"));
  ShelfCard* lamp = card_named(*o.ed, QStringLiteral("Lamp"));
  ASSERT_NE(lamp, nullptr);
  EXPECT_FALSE(lamp->active());
  EXPECT_EQ(lamp->badge(), QStringLiteral("FREE"));
  EXPECT_EQ(lamp->sub(), QStringLiteral("Launcher"));
  EXPECT_TRUE(lamp->has_picture());
  o.ed->canvas.sel = {{"kind", "object"}, {"index", 3}};
  press(lamp);
  EXPECT_EQ(o.ed->canvas.tool, Json({{"mode", "object"}, {"obj", "lamp"}, {"rot", 0}}));
  EXPECT_TRUE(o.ed->canvas.sel.empty());
  ShelfCard* again = card_named(*o.ed, QStringLiteral("Lamp"));
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, lamp);  // the shelf was rebuilt
  EXPECT_TRUE(again->active());
  EXPECT_FALSE(card_named(*o.ed, QStringLiteral("Chair"))->active());
  EXPECT_EQ(inspector_texts(*o.ed),
            qs({"LAUNCHER ASSET", "Lamp",
                "Things · free launcher piece. Click a tile to place it, R rotates. Players can walk straight past it."}));
}

TEST(Shelf, PlaceableCardArmsTheEntityToolWithThePlaceable) {
  OpenedEditor o = open_in_mode(payload(true), QStringLiteral("build"));
  ShelfCard* slime = card_named(*o.ed, QStringLiteral("Slime"));
  ASSERT_NE(slime, nullptr);
  EXPECT_EQ(slime->badge(), QStringLiteral("YOURS"));
  EXPECT_EQ(slime->sub(), QStringLiteral("Enemy"));
  EXPECT_TRUE(slime->has_picture());  // drawn from its "char:" reference
  press(slime);
  EXPECT_EQ(jr::str(o.ed->canvas.tool, "mode"), "entity");
  EXPECT_EQ(o.ed->canvas.tool["person"], o.ed->doc.placeables[0]);
  EXPECT_TRUE(card_named(*o.ed, QStringLiteral("Slime"))->active());
  EXPECT_EQ(inspector_texts(*o.ed), qs({"MY ASSETS", "Slime", "One of your enemies. Click a tile to set it loose."}));
}

TEST(Shelf, SwatchArmsThePaintToolAndIsDrawnBrighter) {
  OpenedEditor o = open_in_mode(payload(true), QStringLiteral("build"));
  ShelfSwatch* grass = swatch(*o.ed, "grass");
  ASSERT_NE(grass, nullptr);
  EXPECT_EQ(grass->toolTip(), QStringLiteral("Grass"));
  EXPECT_EQ(grass->size(), QSize(46, 32));
  const QImage before = grass->grab().toImage();
  o.ed->canvas.last_tile = "none";
  press(grass);
  EXPECT_EQ(o.ed->canvas.tool, Json({{"mode", "ground"}, {"tile", "grass"}}));
  EXPECT_EQ(o.ed->canvas.last_tile, "grass");
  ShelfSwatch* lit = swatch(*o.ed, "grass");
  ASSERT_NE(lit, nullptr);
  EXPECT_TRUE(lit->active());
  const QImage after = lit->grab().toImage();
  const QPoint centre(23, 16);
  EXPECT_GT(after.pixelColor(centre).green(), before.pixelColor(centre).green());
  EXPECT_EQ(label_text(*o.ed, "infoKicker"), QStringLiteral("INSPECTOR"));  // a press rebuilds to rest
}

TEST(Shelf, HoverFillsTheInspectorAndClearsItsActions) {
  OpenedEditor o = open_in_mode(payload(true), QStringLiteral("build"));
  QVBoxLayout* actions = info_actions(*o.ed);
  ASSERT_NE(actions, nullptr);
  auto* buy = new QPushButton(QStringLiteral("BUY"));
  actions->addWidget(buy);
  QPointer<QPushButton> watch(buy);
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QCoreApplication::sendEvent(swatch(*o.ed, "grass"), &enter);
  EXPECT_EQ(inspector_texts(*o.ed), qs({"GROUND", "Grass", "Click or drag across tiles to paint. Players can walk on it."}));
  EXPECT_EQ(actions->count(), 0);
  settle();
  EXPECT_TRUE(watch.isNull());
  QCoreApplication::sendEvent(card_named(*o.ed, QStringLiteral("House")), &enter);
  EXPECT_EQ(label_text(*o.ed, "infoName"), QStringLiteral("House"));
  EXPECT_TRUE(label_text(*o.ed, "infoDesc").endsWith(QLatin1String("Solid, so players walk around it.")));
}

TEST(Shelf, ShowInfoBeforeTheFirstShelfDoesNothing) {
  Editor ed;
  _show_info(ed, QStringLiteral("k"), QStringLiteral("n"), QStringLiteral("d"));
  EXPECT_EQ(info_actions(ed), nullptr);
}

TEST(Shelf, AHundredPlaceablesScrollInOneRow) {
  Json p = payload(true);
  p["placeables"] = Json::array();
  for (int i = 0; i < 100; ++i)
    p["placeables"].push_back({{"kind", i % 2 ? "npc" : "item"}, {"refId", "r" + std::to_string(i)},
                               {"name", "P" + std::to_string(i)}});  // no sprite at all
  p["placeables"][7]["sprite"] = "char:99:-4:x:1";                        // indices past any list
  OpenedEditor o = open_in_mode(p, QStringLiteral("build"));
  press_chip(*o.ed, "mine");
  const std::vector<ShelfCard*> cards = shelf_cards(*o.ed);
  ASSERT_EQ(cards.size(), 100u);
  EXPECT_FALSE(cards[0]->has_picture());
  EXPECT_EQ(cards[0]->sub(), QStringLiteral("Item"));
  EXPECT_EQ(cards[1]->sub(), QStringLiteral("Character"));
  auto* row = o.ed->findChild<QScrollArea*>(QStringLiteral("shelfRow"));
  ASSERT_NE(row, nullptr);
  QCoreApplication::processEvents();
  EXPECT_GT(row->horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(row->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}
