// The level tools through the real canvas: keys arm them, the pointer (moved there before each
// press) uses them, each use is one undo step, and the clipboard carries a region between levels.
#include "open_editor.h"
#include "zevador_edit/canvas/canvas_keys.h"
#include "zevador_edit/canvas/region_clip.h"
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/shelf/card_faces.h"
#include "zevador_edit/shelf/levels.h"
#include "zevador_edit/workspace/frame_probe.h"

#include <QClipboard>
#include <QMimeData>
#include <QPushButton>

#include <algorithm>

#include <gtest/gtest.h>

namespace {
// Cells are stored row by row and a row is 12 wide, so (5, 2) is index 2 * 12 + 5 = 29. It reads
// whichever level is open, so after a level switch the same call looks at the other one.
const Json& ground(const OpenEditor& o, int x, int y) { return o.map()["ground"][y * 12 + x]; }
// An empty cell is a JSON null, which is why the tests compare it with nullptr.
const Json& obj(const OpenEditor& o, int x, int y) { return o.map()["objects"][y * 12 + x]; }
// Counts the steps on the stack including undone ones, so an undo does not lower it; only reading
// the map shows what is applied.
int steps(const OpenEditor& o) { return o.ed->model().history.stack().count(); }

// A press with modifiers held, the pointer there first, as a real pointer arrives.
void click_with(const OpenEditor& o, QPoint pos, Qt::KeyboardModifiers mods) {
  o.move(pos);
  QTest::mousePress(o.view(), Qt::LeftButton, mods, pos);
  QCoreApplication::processEvents();
  QTest::mouseRelease(o.view(), Qt::LeftButton, mods, pos);
  QCoreApplication::processEvents();
}
void drag_with(const OpenEditor& o, QPoint from, QPoint to, Qt::KeyboardModifiers mods = {}) {
  o.move(from);
  QTest::mousePress(o.view(), Qt::LeftButton, mods, from);
  QCoreApplication::processEvents();
  // The stop halfway gives the drag a position between its two ends, so the tool sees movement
  // before the pointer reaches the last cell.
  o.move((from + to) / 2);
  o.move(to);
  QTest::mouseRelease(o.view(), Qt::LeftButton, mods, to);
  QCoreApplication::processEvents();
}

// The sample game with a second level (a copy under another id) and a wall of stone down column 5.
Json two_levels() {
  Json p = sample::_smoke_data(true);
  Json& maps = p["def"]["maps"];
  // The wall runs the full height, from index 5 to index 137, so no gap joins columns 0 to 4 with
  // columns 6 to 11.
  for (int y = 0; y < 12; ++y) maps[0]["ground"][y * 12 + 5] = "stone";
  // This is a copy by value taken after the wall was built, so the wall comes along and the loops
  // below must clear ground and objects. Its entities stay as the sample has them.
  Json yard = maps[0];
  yard["id"] = "yard";
  yard["name"] = "Yard";
  for (Json& g : yard["ground"]) g = "grass";
  for (Json& c : yard["objects"]) c = nullptr;
  maps.push_back(yard);
  return p;
}
}  // namespace

TEST(CanvasTools, FillAndRectangleAreOneStepEachAndStopAtOtherGround) {
  OpenEditor o(true, two_levels());
  ASSERT_NE(o.ed, nullptr);
  // A copy, not a reference, so the edits below leave it alone and the last undo can be compared
  // with it.
  const Json start = o.map();
  // The fill key takes its tile from here, so it has to be set before the key is pressed.
  o.ed->model().canvas.last_tile = "sand";
  o.key(Qt::Key_G);
  EXPECT_EQ(o.ed->model().canvas.tool, (Json{{"mode", "fill"}, {"tile", "sand"}}));
  click_with(o, o.at(1, 1), {});
  for (int y = 0; y < 12; ++y) {
    EXPECT_EQ(ground(o, 4, y), "sand") << y;
    EXPECT_EQ(ground(o, 5, y), "stone") << y;  // the boundary holds
    EXPECT_EQ(ground(o, 6, y), "grass") << y;
  }
  EXPECT_EQ(steps(o), 1);
  const Json filled = o.map();

  o.key(Qt::Key_U);
  // Set after the key, because arming a tool writes canvas.tool.
  o.ed->model().canvas.tool["tile"] = "snow";
  // The press is on the bottom right corner, so the tool has to sort the corners into x 7 to 9 and
  // y 2 to 4, nine cells with both ends included.
  drag_with(o, o.at(9, 4), o.at(7, 2));  // up and to the left
  for (int y = 0; y < 12; ++y)
    for (int x = 6; x < 12; ++x) EXPECT_EQ(ground(o, x, y), x >= 7 && x <= 9 && y >= 2 && y <= 4 ? "snow" : "grass") << x << "," << y;
  EXPECT_EQ(steps(o), 2);

  o.key(Qt::Key_B);  // paint, with Shift a rectangle too
  o.ed->model().canvas.tool["tile"] = "dirt";
  // Covers x 6 to 8 and y 10 to 11; (9, 11) is the first cell past the right edge and must stay
  // grass.
  drag_with(o, o.at(6, 10), o.at(8, 11), Qt::ShiftModifier);
  EXPECT_EQ(ground(o, 6, 10), "dirt");
  EXPECT_EQ(ground(o, 8, 11), "dirt");
  EXPECT_EQ(ground(o, 9, 11), "grass");
  EXPECT_EQ(steps(o), 3);

  // Two undos take back the Shift rectangle and the snow one, which leaves the fill alone; the
  // third takes that back too.
  o.key(Qt::Key_Z, Qt::ControlModifier);
  o.key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(o.map().dump(), filled.dump());
  o.key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(o.map().dump(), start.dump());
}

TEST(CanvasTools, TheEyedropperTakesTheGroundOrTheObjectIntoItsTool) {
  OpenEditor o(true, two_levels());
  ASSERT_NE(o.ed, nullptr);
  const Json start = o.map();
  o.key(Qt::Key_I);
  // Column 5 is the wall, so the tile picked up is stone and the armed mode becomes plain ground
  // painting.
  click_with(o, o.at(5, 8), {});
  EXPECT_EQ(o.ed->model().canvas.tool, (Json{{"mode", "ground"}, {"tile", "stone"}}));
  EXPECT_TRUE(status_text(*o.ed).startsWith(QStringLiteral("Picked up"))) << status_text(*o.ed).toStdString();

  o.key(Qt::Key_G);  // Alt+click with a placing tool picks up, and a ground stays in the same tool
  click_with(o, o.at(1, 8), Qt::AltModifier);
  EXPECT_EQ(o.ed->model().canvas.tool, (Json{{"mode", "fill"}, {"tile", "grass"}}));
  // An object wins over the ground under it, and since a fill cannot hold an object the mode
  // changes as well.
  click_with(o, o.at(3, 3), Qt::AltModifier);  // the house
  EXPECT_EQ(jr::str(o.ed->model().canvas.tool, "mode"), "object");
  EXPECT_EQ(jr::str(o.ed->model().canvas.tool, "obj"), "house");
  EXPECT_TRUE(status_text(*o.ed).contains(QStringLiteral("House"))) << status_text(*o.ed).toStdString();
  EXPECT_EQ(o.map().dump(), start.dump());  // picking up changes nothing
  EXPECT_EQ(steps(o), 0);
}

TEST(CanvasTools, TheEyedropperOnAPersonArmsThePlaceableItCameFrom) {
  OpenEditor o(true, two_levels());
  ASSERT_NE(o.ed, nullptr);
  // The refId is what ties an entity on the level to its entry here: c1 for Bo, c2 for Grub.
  o.ed->model().doc.placeables = Json::array({{{"kind", "npc"}, {"name", "Bo"}, {"refId", "c1"}, {"sprite", "char:1:2:3:4"}},
                                              {{"kind", "enemy"}, {"name", "Grub"}, {"refId", "c2"}}});
  const Json bo = {{"id", "n1"}, {"kind", "npc"}, {"refId", "c1"}, {"sprite", "char:1:2:3:4"}, {"name", "Bo"},
                   {"x", 2}, {"y", 8}, {"dialogue", {"Hi."}}};
  const Json grub = {{"id", "g1"}, {"kind", "enemy"}, {"refId", "c2"}, {"sprite", ""}, {"name", "Grub"},
                     {"x", 9}, {"y", 2}, {"behaviour", "chase"}, {"hp", 7}};
  // Written straight into the map, outside the history, so the step count still starts at 0. The
  // start copy must come after this line.
  o.map()["entities"] = Json::array({bo, grub});
  const Json start = o.map();
  // Asks the armed tool which shelf card it holds. It reads the model anew on each call, so it can
  // be used again after the next pick.
  const auto held = [&] { return canvas::tool_for(o.ed->model().canvas.tool).holds(o.ed->model().canvas.tool); };

  o.key(Qt::Key_I);
  click_with(o, o.at(2, 8), {});
  EXPECT_EQ(jr::str(o.ed->model().canvas.tool, "mode"), "entity");
  Json person = bo;
  // The tool keeps the whole entity except what belongs to one placement: its id and its position.
  // The dialogue is not in the placeable, so it can only have come from the entity on the level.
  for (const char* k : {"id", "x", "y"}) person.erase(k);
  EXPECT_EQ(o.ed->model().canvas.tool["person"], person);
  EXPECT_EQ(held(), shelf::placeable_key(o.ed->model().doc.placeables[0]));
  EXPECT_EQ(status_text(*o.ed), QStringLiteral("Picked up Bo · Click a tile to place Bo · Esc puts them back"));
  EXPECT_EQ(o.map().dump(), start.dump());
  EXPECT_EQ(steps(o), 0);
  click_with(o, o.at(6, 9), {});  // armed: a click places Bo
  ASSERT_EQ(o.map()["entities"].size(), 3u);
  // A reference into the array, good only until the entities change again. Index 2 is the new one,
  // after Bo and Grub.
  const Json& placed = o.map()["entities"][2];
  EXPECT_NE(placed["id"], "n1");
  EXPECT_EQ(std::tuple(placed["refId"], placed["name"], placed["x"], placed["y"]), std::tuple(Json("c1"), Json("Bo"), Json(6), Json(9)));
  EXPECT_EQ(placed["dialogue"], Json::array({"Hi."})) << "the copy says what the one picked up says";
  EXPECT_EQ(steps(o), 1);

  o.key(Qt::Key_G);  // Alt+click with another placing tool picks up the enemy with its rules
  // Grub stands at (9, 2). His behaviour and hp are missing from the placeable, so finding them in
  // the tool shows they were read from the level.
  click_with(o, o.at(9, 2), Qt::AltModifier);
  EXPECT_EQ(held(), shelf::placeable_key(o.ed->model().doc.placeables[1]));
  EXPECT_EQ(o.ed->model().canvas.tool["person"]["behaviour"], "chase");
  EXPECT_EQ(o.ed->model().canvas.tool["person"]["hp"], 7);
  EXPECT_TRUE(status_text(*o.ed).startsWith(QStringLiteral("Picked up Grub · Click a tile to place Grub")))
      << status_text(*o.ed).toStdString();
  EXPECT_EQ(steps(o), 1);
}

TEST(CanvasTools, ARegionCopiedOnOneLevelIsPastedOnAnotherWithNewIds) {
  OpenEditor o(true, two_levels());
  ASSERT_NE(o.ed, nullptr);
  // Both stand inside the region marked below, the player on its corner (4, 4). The mood is an
  // extra field that must survive the trip and later identifies the pasted npc.
  o.map()["entities"] = Json::array({{{"id", "p1"}, {"kind", "player"}, {"x", 4}, {"y", 4}},
                                     {{"id", "n1"}, {"kind", "npc"}, {"x", 2}, {"y", 3}, {"mood", "calm"}}});
  const Json first = o.map();
  o.key(Qt::Key_M);
  drag_with(o, o.at(2, 2), o.at(4, 4));
  o.key(Qt::Key_C, Qt::ControlModifier);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  ASSERT_TRUE(data->hasFormat(QString::fromLatin1(edits::REGION_MIME)));
  EXPECT_EQ(o.map().dump(), first.dump());

  // From here on o.map() is the second level; the first is reached through doc.maps()[0].
  shelf::_open_level(o.ed->model(), 1);
  QCoreApplication::processEvents();
  EXPECT_TRUE(o.ed->model().canvas.region.empty());  // the mark was on the other level
  // A copy with nothing marked must also leave the clipboard as it was, because the paste below
  // still needs the region from the first level.
  o.key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(status_text(*o.ed).startsWith(QStringLiteral("Mark a region to copy first"))) << status_text(*o.ed).toStdString();
  // The target already has a player, so the one in the clip cannot arrive as a second.
  o.map()["entities"] = Json::array({{{"id", "hero"}, {"kind", "player"}, {"x", 0}, {"y", 0}}});
  o.key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(jr::str(o.ed->model().canvas.tool, "mode"), "paste");
  o.move(o.at(9, 9));  // the ghost follows the pointer; the click places it centred there
  // Hovering only previews; the map stays empty until the click.
  EXPECT_EQ(o.map()["objects"][9 * 12 + 9], nullptr);
  // The middle (3, 3) lands on (9, 9), a shift of 6 each way, so the paste covers 8 to 10 in both
  // directions.
  click_with(o, o.at(9, 9), {});
  EXPECT_EQ(obj(o, 9, 9)["obj"], "house");  // the house at (3, 3) was the middle of (2..4, 2..4)
  EXPECT_EQ(ground(o, 9, 9), "grass");
  ASSERT_EQ(o.map()["entities"].size(), 3u);
  int heroes = 0;
  for (const Json& e : o.map()["entities"]) {
    heroes += e["kind"] == "player";
    if (e["id"] != "hero") EXPECT_NE(e["id"], "p1");
    // The npc was copied at (2, 3), and the shift of 6 puts it at (8, 9).
    if (e.value("mood", "") == "calm") {
      EXPECT_NE(e["id"], "n1");
      EXPECT_EQ(e["x"], 8);
      EXPECT_EQ(e["y"], 9);
    }
  }
  EXPECT_EQ(heroes, 1);  // the pasted hero came as a person
  EXPECT_TRUE(status_text(*o.ed).contains(QStringLiteral("came as a person"))) << status_text(*o.ed).toStdString();
  EXPECT_EQ(o.ed->model().doc.maps()[0].dump(), first.dump());

  // Near the edge what fits is placed and the rest is counted.
  o.key(Qt::Key_V, Qt::ControlModifier);
  // Centred on (11, 0) the region spans x 10 to 12 and y -1 to 1. Only x 10 to 11 with y 0 to 1 is
  // on the level, so 4 of the 9 cells fit and 5 are left over.
  click_with(o, o.at(11, 0), {});
  EXPECT_EQ(obj(o, 11, 0)["obj"], "house");
  EXPECT_TRUE(status_text(*o.ed).contains(QStringLiteral("5 beyond the level's edge"))) << status_text(*o.ed).toStdString();

  o.key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(obj(o, 11, 0), nullptr);
}

TEST(CanvasTools, ACutEmptiesTheRegionInOneStepAndItsThingsPasteElsewhere) {
  OpenEditor o(true, two_levels());
  ASSERT_NE(o.ed, nullptr);
  // Cell (5, 4) is the bottom right corner of the region cut below, so this checks that the last
  // row and column are included.
  o.map()["objects"][4 * 12 + 5] = {{"obj", "chair"}, {"rot", 2}};
  // The enemy stands between cells to show that a fraction survives cut and paste; the player at
  // (8, 8) is outside the region and must stay.
  o.map()["entities"] = Json::array({{{"id", "n1"}, {"kind", "npc"}, {"name", "Ola"}, {"x", 4}, {"y", 2}},
                                     {{"id", "g1"}, {"kind", "enemy"}, {"x", 3.5}, {"y", 3.75}, {"hp", 7}},
                                     {{"id", "p1"}, {"kind", "player"}, {"x", 8}, {"y", 8}}});
  const Json start = o.map();
  o.key(Qt::Key_X, Qt::ControlModifier);  // nothing marked: nothing cut
  EXPECT_TRUE(status_text(*o.ed).startsWith(QStringLiteral("Mark a region to cut first"))) << status_text(*o.ed).toStdString();
  EXPECT_EQ(steps(o), 0);

  o.key(Qt::Key_M);
  drag_with(o, o.at(3, 2), o.at(5, 4));
  o.key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(steps(o), 1);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      const bool in = x >= 3 && x <= 5 && y >= 2 && y <= 4;
      EXPECT_EQ(ground(o, x, y), start["ground"][y * 12 + x]) << x << "," << y;  // the ground stays
      // Json() is null, the same as an emptied cell.
      EXPECT_EQ(obj(o, x, y), in ? Json() : start["objects"][y * 12 + x]) << x << "," << y;
    }
  ASSERT_EQ(o.map()["entities"].size(), 1u);
  EXPECT_EQ(o.map()["entities"][0]["id"], "p1");
  EXPECT_TRUE(status_text(*o.ed).startsWith(QStringLiteral("Cut 3 × 3 cells"))) << status_text(*o.ed).toStdString();

  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  const edits::ClipRead read = edits::read_clip(data->data(QString::fromLatin1(edits::REGION_MIME)));
  ASSERT_TRUE(read.clip);
  // The clip is indexed by its own width of 3, counted from its corner (3, 2): the house at (3, 3)
  // is column 0, row 1, and the chair at (5, 4) is column 2, row 2. Ground index 2 is (5, 2), part
  // of the wall.
  EXPECT_EQ((*read.clip)["objects"][1 * 3 + 0]["obj"], "house");
  EXPECT_EQ((*read.clip)["objects"][2 * 3 + 2], (Json{{"obj", "chair"}, {"rot", 2}}));
  EXPECT_EQ((*read.clip)["ground"][2], "stone");
  EXPECT_EQ((*read.clip)["entities"].size(), 2u);

  o.key(Qt::Key_V, Qt::ControlModifier);
  // The shift is 4 to the right and none down, so the house goes from 3 to 7, the chair and the
  // wall from 5 to 9, and the enemy from 3.5 to 7.5.
  click_with(o, o.at(8, 3), {});  // the region's middle (4, 3) goes to (8, 3)
  EXPECT_EQ(steps(o), 2);
  EXPECT_EQ(obj(o, 7, 3)["obj"], "house");
  EXPECT_EQ(obj(o, 9, 4), (Json{{"obj", "chair"}, {"rot", 2}}));
  EXPECT_EQ(ground(o, 9, 3), "stone");  // the clipboard's ground comes along
  EXPECT_EQ(obj(o, 3, 3), nullptr);
  ASSERT_EQ(o.map()["entities"].size(), 3u);
  for (const Json& e : o.map()["entities"]) {
    if (e["kind"] == "npc") EXPECT_EQ(std::pair(e["x"], e["y"]), std::pair(Json(8), Json(2))) << e.dump();
    if (e["kind"] == "enemy") EXPECT_EQ(std::pair(e["x"], e["y"]), std::pair(Json(7.5), Json(3.75))) << e.dump();
  }

  o.key(Qt::Key_Z, Qt::ControlModifier);
  o.key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(o.map().dump(), start.dump());  // key for key
  // Both undone steps are still on the stack, so they can be redone.
  EXPECT_EQ(steps(o), 2);
  o.key(Qt::Key_Y, Qt::ControlModifier);  // the cut again, as one step
  EXPECT_EQ(obj(o, 3, 3), nullptr);
  EXPECT_EQ(o.map()["entities"].size(), 1u);
}

TEST(CanvasTools, ACutOfMoreThingsThanTheClipboardCarriesIsRefusedWhole) {
  OpenEditor o(true, two_levels());
  ASSERT_NE(o.ed, nullptr);
  Json crowd = Json::array();
  // The <= makes one entity more than the limit, all on (3, 3) inside the region.
  for (int i = 0; i <= edits::kMaxClipEntities; ++i) crowd.push_back({{"id", "e" + std::to_string(i)}, {"kind", "item"}, {"x", 3}, {"y", 3}});
  o.map()["entities"] = crowd;
  const Json start = o.map();
  // A known text, so that a refused cut can be seen to leave the clipboard alone.
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  o.key(Qt::Key_M);
  drag_with(o, o.at(2, 2), o.at(4, 4));
  o.key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_TRUE(status_text(*o.ed).contains(QStringLiteral("nothing was cut"))) << status_text(*o.ed).toStdString();
  ASSERT_EQ(o.map().dump(), start.dump());  // the house and every one of them stay
  EXPECT_EQ(steps(o), 0);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

  // One fewer is exactly the limit. The mark outlived the refusal, so the cut works again without
  // a new drag.
  o.map()["entities"].erase(o.map()["entities"].begin());  // as many as it carries: cut
  o.key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(o.map()["entities"].size(), 0u);
  EXPECT_EQ(steps(o), 1);
}

TEST(CanvasTools, AClipboardTextThatIsNoRegionIsRefusedAndChangesNothing) {
  OpenEditor o(true, two_levels());
  ASSERT_NE(o.ed, nullptr);
  const Json start = o.map();
  // Three ways to fail: plain text, JSON that breaks off, and valid JSON that is an array instead
  // of an object.
  for (const QByteArray& text : {QByteArray("hello"), QByteArray("{\"w\": 2, \"h\":"), QByteArray("[1,2]")}) {
    // The clipboard takes ownership in setMimeData, so each round needs a new object and must not
    // delete it.
    auto* data = new QMimeData;
    data->setText(QString::fromUtf8(text));
    // Plain "hello" goes without the region format, so the paste meets both a missing format and
    // an unreadable one.
    if (text.startsWith('{') || text.startsWith('[')) data->setData(QString::fromLatin1(edits::REGION_MIME), text);
    QGuiApplication::clipboard()->setMimeData(data);
    o.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(jr::str(o.ed->model().canvas.tool, "mode"), "move") << text.toStdString();
    EXPECT_TRUE(status_text(*o.ed).contains(QStringLiteral("nothing was pasted")) ||
                status_text(*o.ed).contains(QStringLiteral("holds no level region")))
        << status_text(*o.ed).toStdString();
    // The refused paste left the move tool armed, so this click must place nothing.
    click_with(o, o.at(6, 6), {});
  }
  EXPECT_EQ(o.map().dump(), start.dump());
  EXPECT_EQ(steps(o), 0);
}

TEST(CanvasTools, ARubberBandSelectsSeveralThingsThatTurnAndGoAsOneStep) {
  OpenEditor o(true, two_levels());
  ASSERT_NE(o.ed, nullptr);
  o.map()["objects"][8 * 12 + 8] = {{"obj", "chair"}, {"rot", 0}};
  o.map()["objects"][9 * 12 + 9] = {{"obj", "chair"}, {"rot", 0}};
  const Json start = o.map();
  // The band from (7, 7) to (10, 10) encloses both chairs, and the house at (3, 3) stays out until
  // the Shift+click.
  drag_with(o, o.at(7, 7), o.at(10, 10));  // the move tool, on empty ground
  const Json& sel = o.ed->model().canvas.sel;
  EXPECT_EQ(jr::str(sel, "kind"), "group");
  EXPECT_EQ(jr::list(sel, "items").size(), 2u);
  o.key(Qt::Key_R);
  EXPECT_EQ(obj(o, 8, 8)["rot"], 1);
  EXPECT_EQ(obj(o, 9, 9)["rot"], 1);
  EXPECT_EQ(steps(o), 1);
  click_with(o, o.at(3, 3), Qt::ShiftModifier);  // Shift+click adds the house
  EXPECT_EQ(jr::list(o.ed->model().canvas.sel, "items").size(), 3u);
  o.key(Qt::Key_Delete);
  EXPECT_EQ(obj(o, 8, 8), nullptr);
  EXPECT_EQ(obj(o, 3, 3), nullptr);
  EXPECT_EQ(steps(o), 2);
  o.key(Qt::Key_Z, Qt::ControlModifier);
  o.key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(o.map().dump(), start.dump());
}

TEST(CanvasTools, EveryToolsButtonNamesItsKeyAndTheSheetListsWhatTheKeysDo) {
  OpenEditor o(true, two_levels());
  ASSERT_NE(o.ed, nullptr);
  QCoreApplication::processEvents();
  const std::vector<canvas::KeySection> sheet = canvas::key_sheet();
  ASSERT_FALSE(sheet.empty());
  size_t keyed = 0;
  for (const canvas::Tool* t : canvas::tools()) {
    const auto e = t->rail();
    // Tools without a rail entry or a key are skipped here and must not have a line in the first
    // section of the sheet either.
    if (!e || !e->key) continue;
    ++keyed;
    const QString key = canvas::key_name(QKeyCombination(Qt::Key(e->key)));
    QPushButton* b = nullptr;
    // More than one button can carry the name, so only a visible one counts.
    for (QPushButton* c : o.ed->findChildren<QPushButton*>(QLatin1String(e->name)))
      if (c->isVisible()) b = c;
    ASSERT_NE(b, nullptr) << e->name;
    EXPECT_TRUE(b->toolTip().endsWith(QStringLiteral("(") + key + QStringLiteral(")"))) << b->toolTip().toStdString();
    const auto& lines = sheet[0].lines;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const canvas::KeyLine& l) { return l.keys == key; })) << e->name;
    o.key(e->key);  // the key the sheet names arms the tool
    // Compares addresses: tool_for has to return the very object that tools() lists.
    EXPECT_EQ(&canvas::tool_for(o.ed->model().canvas.tool), t) << e->name;
  }
  // Each keyed tool was found in this section above, so equal counts mean it has no extra line.
  EXPECT_EQ(sheet[0].lines.size(), keyed);
  // The loop leaves its last keyed tool armed, so Escape is sent before the sheet is opened.
  o.key(Qt::Key_Escape);

  o.key(Qt::Key_Question, Qt::ShiftModifier);  // "?" as a layout that needs Shift for it sends it
  EXPECT_TRUE(o.ed->model().canvas.keys_shown);
  o.key(Qt::Key_Escape);
  EXPECT_FALSE(o.ed->model().canvas.keys_shown);
  EXPECT_EQ(jr::str(o.ed->model().canvas.tool, "mode"), "move");
  o.key(Qt::Key_F1);
  EXPECT_TRUE(o.ed->model().canvas.keys_shown);
  o.key(Qt::Key_F1);
  EXPECT_FALSE(o.ed->model().canvas.keys_shown);
}
