// The bottom shelf on a real editor: chips, the BUILD/BUY split, cards, swatches and the inspector.
#include "sample/sample_project.h"
#include "zevador_edit/shelf/shelf_probe.h"
#include "widgets/builders.h"
#include "zevador_edit/shelf/shelf_ops.h"
#include "zevador_edit/shelf/texture_cache.h"
#include "zevador_edit/workspace/colours.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
// The sample with a lamp that has no category (so it is a BUY piece), two placeables and a second,
// unnamed ready-made level. "Grumpy Postbox" and "Ready-made level" measure a fraction of a pixel
// over a whole number: a card that rounds its width down paints them cut.
Json payload(bool with_level) {
  Json p = sample::_smoke_data(with_level);
  // The lamp borrows the chair's drawing, so its card has a picture although the lamp is made up
  // here.
  p["palette"]["objects"]["lamp"] = {{"name", "Lamp"}, {"block", false}, {"svg", sample_svg("chair")}};
  // The order matters: Slime is placeables[0], which the entity tool test compares against. Slime
  // carries a "char:" sprite and Grumpy Postbox has none, so the pair covers a placeable with a
  // picture reference and one without.
  p["placeables"] = Json::array({{{"kind", "enemy"}, {"refId", "e1"}, {"name", "Slime"}, {"sprite", "char:1:2:3:4"}},
                                 {{"kind", "npc"}, {"refId", "g1"}, {"name", "Grumpy Postbox"}}});
  // A copy of the first preset, so erasing the name below leaves the original alone. The sample
  // must hold at least one preset, with or without a level.
  Json plain = p["levelPresets"][0];
  // Without a name the card falls back to "Ready-made level", which the LEVELS row below expects.
  // The new id keeps the two presets apart.
  plain.erase("name");
  plain["id"] = "plain";
  p["levelPresets"].push_back(plain);
  return p;
}

// Decodes as UTF-8 because some expected texts hold characters outside ASCII, such as the star on
// GENERATE and the middle dot.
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
    // The labels are collected in the order findChildren walks the object tree, so the comparison
    // below checks the order of the chips among their siblings, not their x positions. Hidden
    // chips are left out.
    for (QPushButton* b : o.ed->findChildren<QPushButton*>())
      if (b->objectName().startsWith(QLatin1String("chip_")) && b->isVisible()) labels.push_back(b->text());
    EXPECT_EQ(labels, qs({"ALL", "LAUNCHER", "MY ASSETS", "PURCHASED", "KQ STORE", "LEVELS", "✦ GENERATE"}));
    // The std::string makes this a comparison of text; two const char pointers would be compared
    // by address.
    EXPECT_EQ(label_text(*o.ed, "shelfModeNote"), std::string(mode) == "build"
                                                      ? QStringLiteral("Build · ground, nature and structures")
                                                      : QStringLiteral("Buy · furnishings, characters and decor"));
    EXPECT_EQ(inspector_texts(*o.ed), qs({"INSPECTOR", "Nothing selected", "Hover or pick an item to see its details here."}));
  }
}

// One row of the table: the mode the editor opens in, the chip that is pressed, and what the shelf
// must then show.
struct RowCase {
  const char* mode;
  const char* chip;
  bool with_level;
  // Compared as a whole list, so order and duplicates count: the LEVELS row expects "Village
  // square" twice.
  std::vector<const char*> cards;
  bool ground_column;
  const char* note;  // "" for none
};

// GoogleTest prints a failing row with this instead of dumping its bytes. It is found through the
// namespace of RowCase, so the two have to stay in the same one.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.mode << "/" << c.chip << (c.with_level ? "" : " without a level"); }

class ShelfRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(ShelfRow, ShowsTheChipsCardsForTheMode) {
  const RowCase& c = GetParam();
  OpenedEditor o = open_in_mode(payload(c.with_level), QLatin1String(c.mode));
  ASSERT_NE(o.ed, nullptr);
  press_chip(*o.ed, c.chip);
  std::vector<QString> want;
  for (const char* n : c.cards) want.push_back(QString::fromUtf8(n));
  EXPECT_EQ(card_names(*o.ed), want);
  // The column may be missing or merely hidden, and both count as not shown. The null test has to
  // come first, before isVisible is called.
  QWidget* ground = o.ed->findChild<QWidget*>(QStringLiteral("groundColumn"));
  EXPECT_EQ(ground != nullptr && ground->isVisible(), c.ground_column);
  EXPECT_EQ(label_text(*o.ed, "shelfNote"), QString::fromUtf8(c.note));
}

// The mode splits the launcher pieces (House in build, Chair and Lamp in buy), while the
// placeables show in both. Without a level the two rows expect no cards and the same hint,
// whatever the mode and chip. The ground column is expected in build under ALL and LAUNCHER, and
// with a level.
INSTANTIATE_TEST_SUITE_P(
    Chips, ShelfRow,
    ::testing::Values(
        RowCase{"build", "all", true, {"House", "Slime", "Grumpy Postbox"}, true, ""},
        RowCase{"build", "launcher", true, {"House"}, true, ""},
        RowCase{"build", "mine", true, {"Slime", "Grumpy Postbox"}, false, ""},
        RowCase{"buy", "all", true, {"Chair", "Lamp", "Slime", "Grumpy Postbox"}, false, ""},
        RowCase{"buy", "launcher", true, {"Chair", "Lamp"}, false, ""},
        RowCase{"build", "purch", true, {}, false,
                "Nothing bought yet. Browse the KQ STORE for sprites made by other creators."},
        RowCase{"build", "all", false, {}, false,
                "Pick a ready-made level under LEVELS first. A complete map arrives instantly and free."},
        RowCase{"buy", "mine", false, {}, false,
                "Pick a ready-made level under LEVELS first. A complete map arrives instantly and free."},
        RowCase{"build", "levels", true, {"Village square", "Village square", "Ready-made level", "Blank level"}, false,
                ""}));

TEST(Shelf, ObjectCardArmsThePlaceToolOnThePress) {
  OpenedEditor o = open_in_mode(payload(true), QStringLiteral("buy"));
  ShelfCard* lamp = card_named(*o.ed, QStringLiteral("Lamp"));
  ASSERT_NE(lamp, nullptr);
  EXPECT_FALSE(lamp->active());
  EXPECT_EQ(lamp->badge(), QStringLiteral("FREE"));
  EXPECT_EQ(lamp->sub(), QStringLiteral("Launcher"));
  EXPECT_TRUE(lamp->has_picture());
  // A selection is planted first, so that finding it empty after the press proves the press
  // cleared it.
  o.ed->model().canvas.sel = {{"kind", "object"}, {"index", 3}};
  press(lamp);
  // The whole tool is compared, so a leftover key from an earlier tool would fail here as well. A
  // newly armed object starts at rotation 0.
  EXPECT_EQ(o.ed->model().canvas.tool, Json({{"mode", "object"}, {"obj", "lamp"}, {"rot", 0}}));
  EXPECT_TRUE(o.ed->model().canvas.sel.empty());
  // Looked up again rather than reusing the old pointer, because a rebuilt shelf would have
  // replaced the card and left that pointer dangling.
  ShelfCard* again = card_named(*o.ed, QStringLiteral("Lamp"));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again, lamp);  // the card stays: only the marks move
  EXPECT_TRUE(again->active());
  EXPECT_FALSE(card_named(*o.ed, QStringLiteral("Chair"))->active());
  // The lamp has no category and does not block, and this is the description expected for such a
  // piece.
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
  EXPECT_EQ(jr::str(o.ed->model().canvas.tool, "mode"), "entity");
  // The tool carries the whole placeable, not just its refId, so it must equal the document's
  // first entry, Slime.
  EXPECT_EQ(o.ed->model().canvas.tool["person"], o.ed->model().doc.placeables[0]);
  EXPECT_TRUE(card_named(*o.ed, QStringLiteral("Slime"))->active());
  EXPECT_EQ(inspector_texts(*o.ed), qs({"MY ASSETS", "Slime", "One of your enemies. Click a tile to set it loose."}));
}

TEST(Shelf, SwatchArmsThePaintToolAndIsDrawnBrighter) {
  OpenedEditor o = open_in_mode(payload(true), QStringLiteral("build"));
  ShelfSwatch* grass = swatch(*o.ed, "grass");
  ASSERT_NE(grass, nullptr);
  EXPECT_EQ(grass->toolTip(), QStringLiteral("Grass"));
  EXPECT_EQ(grass->size(), QSize(46, 32));
  // Taken before the press, as an image of its own, so it stays valid whatever happens to the
  // swatch afterwards.
  const QImage before = grass->grab().toImage();
  // Set to something other than grass, so that the value checked below can come only from the
  // press.
  o.ed->model().canvas.last_tile = "none";
  press(grass);
  EXPECT_EQ(o.ed->model().canvas.tool, Json({{"mode", "ground"}, {"tile", "grass"}}));
  EXPECT_EQ(o.ed->model().canvas.last_tile, "grass");
  // The swatch is looked up again because the press may replace the widget that was pressed.
  ShelfSwatch* lit = swatch(*o.ed, "grass");
  ASSERT_NE(lit, nullptr);
  EXPECT_TRUE(lit->active());
  const QImage after = lit->grab().toImage();
  // The middle of the 46 x 32 swatch.
  const QPoint centre(23, 16);
  EXPECT_GT(after.pixelColor(centre).green(), before.pixelColor(centre).green());
  EXPECT_EQ(label_text(*o.ed, "infoKicker"), QStringLiteral("INSPECTOR"));  // a press rebuilds to rest
}

// Hovering shows another card's texts as a preview while the pointer is over it; beside a chosen
// card's actions it shows nothing else: the actions stay, the same controls, under their own texts.
TEST(Shelf, HoverPreviewsTextsButLeavesTheChosenCardsActions) {
  // Kite has an "img:" sprite, unlike Slime's "char:" one or the Postbox without any. It is the
  // card whose inspector offers the sell button used below.
  Json p = payload(true);
  p["placeables"].push_back({{"kind", "npc"}, {"refId", "k1"}, {"name", "Kite"}, {"sprite", "img:kite"}});  // may be sold
  OpenedEditor o = open_in_mode(p, QStringLiteral("buy"));
  EXPECT_EQ(inspector_texts(*o.ed), qs({"INSPECTOR", "Nothing selected", "Hover or pick an item to see its details here."}));
  QTest::mouseMove(card_named(*o.ed, QStringLiteral("Lamp")));
  EXPECT_EQ(label_text(*o.ed, "infoName"), QStringLiteral("Lamp")) << "a preview with nothing chosen";
  // The pointer has to land on something that is not a card, or another preview would take the
  // place of the one that ends.
  QTest::mouseMove(region(*o.ed, "inspector"));
  EXPECT_EQ(label_text(*o.ed, "infoName"), QStringLiteral("Nothing selected")) << "the preview ends with the pointer";

  press(card_named(*o.ed, QStringLiteral("Chair")));  // chosen, without actions: others still preview
  QTest::mouseMove(card_named(*o.ed, QStringLiteral("Lamp")));
  EXPECT_EQ(label_text(*o.ed, "infoName"), QStringLiteral("Lamp"));

  press(card_named(*o.ed, QStringLiteral("Kite")));
  // Taken once the press has settled the choice; each hover below is compared with this list. It
  // holds the kicker, the name and the description, so index 1 is the name.
  const std::vector<QString> kite = inspector_texts(*o.ed);
  EXPECT_EQ(kite[1], QStringLiteral("Kite"));
  // QPointer turns null when the button is deleted. A rebuild that put an identical button in the
  // same place would therefore still be noticed.
  QPointer<QPushButton> sell = o.ed->findChild<QPushButton*>(QStringLiteral("sellButton"));
  ASSERT_FALSE(sell.isNull());
  ASSERT_TRUE(sell->isVisible());
  const QRect sell_at = sell->geometry();

  // Chair was chosen before and Lamp previewed before, so cards that have already shown their
  // texts are covered along with Slime, which has not.
  for (const char* other : {"Lamp", "Chair", "Slime"}) {
    QTest::mouseMove(card_named(*o.ed, QString::fromLatin1(other)));
    settle();
    EXPECT_EQ(inspector_texts(*o.ed), kite) << other;
    EXPECT_FALSE(sell.isNull()) << "hovering never removes the chosen card's actions";
    EXPECT_TRUE(sell->isVisible());
    EXPECT_EQ(sell->geometry(), sell_at) << "nor moves them";
  }
}

// The inspector is state: what was chosen before the frame was built shows once it is.
TEST(Shelf, AChoiceMadeBeforeTheShelfIsBuiltShowsWhenItIs) {
  // The editor is put together by hand because the choice has to be made after setup and before
  // show and start, when there is no shelf to display it yet.
  Editor ed;
  ed.setup(nullptr, QStringLiteral("g1"), payload(true));
  ed._set_mode(QStringLiteral("build"));
  shelf::choose(ed.model(), {{QStringLiteral("Kicker"), QStringLiteral("Name"), QStringLiteral("Desc")}});
  ed.resize(1280, 800);
  ed.show();
  ed.start();
  // The kicker is shown in capitals, while the name and description appear as given.
  EXPECT_EQ(inspector_texts(ed), qs({"KICKER", "Name", "Desc"}));
}

TEST(Shelf, AHundredPlaceablesScrollInOneRow) {
  Json p = payload(true);
  // Empties the list first, so that card i is placeable i and the indexes below hold.
  p["placeables"] = Json::array();
  // Even numbers are items and odd ones characters, which is why cards 0 and 1 carry different
  // subtitles below.
  for (int i = 0; i < 100; ++i)
    p["placeables"].push_back({{"kind", i % 2 ? "npc" : "item"}, {"refId", "r" + std::to_string(i)},
                               {"name", "P" + std::to_string(i)}});  // no sprite at all
  p["placeables"][7]["sprite"] = "char:99:-4:77:1";                       // every index past its list
  OpenedEditor o = open_in_mode(p, QStringLiteral("build"));
  press_chip(*o.ed, "mine");
  const std::vector<ShelfCard*> cards = shelf_cards(*o.ed);
  // Asserted rather than expected, since the lines below index into the list.
  ASSERT_EQ(cards.size(), 100u);
  EXPECT_FALSE(cards[0]->has_picture());
  EXPECT_EQ(cards[0]->sub(), QStringLiteral("Item"));
  EXPECT_EQ(cards[1]->sub(), QStringLiteral("Character"));
  // Clamped to the last skin, the first hair colour, the last outfit: the picture of char:4:0:5:1.
  ASSERT_TRUE(cards[7]->has_picture());
  EXPECT_EQ(cards[7]->picture(), o.ed->model().textures->_sprite_tex(QStringLiteral("char:4:0:5:1")));
  // This reference differs in the third number alone. Without the check, the equality above would
  // also hold if that number had no effect on the picture.
  EXPECT_NE(cards[7]->picture(), o.ed->model().textures->_sprite_tex(QStringLiteral("char:4:0:4:1")));
  auto* row = o.ed->findChild<QScrollArea*>(QStringLiteral("shelfRow"));
  ASSERT_NE(row, nullptr);
  // Lets pending layout work run, so that the scroll bar has its range before it is read.
  QCoreApplication::processEvents();
  EXPECT_GT(row->horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(row->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// A card sized to hold its name paints it whole: the name strip differs from that of the same card
// with the name cut short.
TEST(Shelf, CardsSizedForTheirNamesPaintThemWhole) {
  for (const char* name : {"Ready-made level", "Grumpy Postbox", "Lantern keeper house", "Wandering bard", "Mossy rock"}) {
    const QString n = QString::fromUtf8(name);
    ShelfCard whole(nullptr, n, QStringLiteral("Launcher"), QStringLiteral("FREE"), ec::GREEN, false);
    // The card has no parent and so no layout to size it; it gets the size it asks for.
    whole.resize(whole.sizeHint());
    EXPECT_EQ(whole.shown_name(), n);
    QFont f = ui::_sans(700);
    // The measuring font must match the one the card paints its name with, or the shortened text
    // below would not be what a cut card shows.
    f.setPixelSize(10);
    // Offering one pixel less than the name needs forces an ellipsis into it.
    const QString cut = QFontMetricsF(f).elidedText(n, Qt::ElideRight, QFontMetricsF(f).horizontalAdvance(n) - 1);
    ASSERT_NE(cut, n);
    ShelfCard cut_card(nullptr, cut, QStringLiteral("Launcher"), QStringLiteral("FREE"), ec::GREEN, false);
    // Both cards must have the same size, or the strips could differ for that reason alone.
    cut_card.resize(whole.size());
    // The strip starts at y = 61 and is one text line high, so only the name row is compared and
    // not the rest of the card.
    const QRect strip(0, 6 + 52 + 3, whole.width(), QFontMetrics(f).height());
    EXPECT_NE(whole.grab(strip).toImage(), cut_card.grab(strip).toImage()) << name << " is painted cut";
  }
}

// A row longer than the shelf scrolls instead of squeezing its cards below the width of their names.
TEST(Shelf, ALongRowScrollsRatherThanCuttingNames) {
  Json p = payload(true);
  p["placeables"] = Json::array();
  for (int i = 0; i < 30; ++i)
    p["placeables"].push_back({{"kind", "npc"}, {"refId", "w" + std::to_string(i)}, {"name", "Wandering bard"}});
  OpenedEditor o = open_in_mode(p, QStringLiteral("buy"));
  press_chip(*o.ed, "mine");
  const std::vector<ShelfCard*> cards = shelf_cards(*o.ed);
  ASSERT_EQ(cards.size(), 30u);
  for (ShelfCard* c : cards) {
    // A card narrower than its hint would have been squeezed by the layout. The overflow has to go
    // to the scroll bar checked at the end.
    EXPECT_EQ(c->width(), c->sizeHint().width());
    EXPECT_EQ(c->shown_name(), u"Wandering bard");
  }
  EXPECT_GT(o.ed->findChild<QScrollArea*>(QStringLiteral("shelfRow"))->horizontalScrollBar()->maximum(), 0);
}
