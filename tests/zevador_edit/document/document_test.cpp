/*
 * Loads project payloads, whole and broken, into a document and checks what it holds and what it
 * would save. A payload enters through setup, which fills in missing parts and keeps unknown keys;
 * levels are then added or read through the current index map_i, and save_body turns the result
 * into what is sent. Changes are counted, not just flagged: touch raises a revision, and saved
 * clears the dirty state only when its answer names the newest one.
 */
#include "zevador_edit/document/document.h"
#include "zevador_edit/document/map_cells.h"
#include "zevador_edit/document/save_body.h"

#include <gtest/gtest.h>

namespace {
// Json::parse throws on malformed text, so a slip in a literal fails the test instead of passing
// as one more odd payload.
Document made(const char* payload_text) {
  Document d;
  d.setup("g1", Json::parse(payload_text));
  return d;
}

// A document is whole when every part has its kind and the title screen is complete.
void expect_whole(const Document& d) {
  EXPECT_TRUE(d.def.is_object());
  EXPECT_TRUE(d.studio.is_object());
  EXPECT_TRUE(d.palette.is_object());
  EXPECT_TRUE(d.placeables.is_array());
  EXPECT_TRUE(d.level_presets.is_array());
  EXPECT_TRUE(d.start_presets.is_array());
  // d is const, so operator[] cannot add a missing key here; it may only name keys that setup has
  // put there.
  EXPECT_TRUE(d.def["maps"].is_array());
  EXPECT_TRUE(d.def.contains("title"));
  EXPECT_TRUE(d.def.contains("intro"));
  // An ASSERT in a helper returns from the helper only: the studio checks below are skipped, but
  // the calling test goes on.
  ASSERT_TRUE(d.def["titleScreen"].is_object());
  for (const char* k : {"notes", "cast", "enemies", "items", "levels", "scenes"}) {
    EXPECT_TRUE(d.studio[k].is_array()) << k;
  }
}
}  // namespace

// The payloads go wrong at different depths: the root, the parts under it, the maps and title
// screen inside def, and last a name of 200,000 characters.
TEST(Setup, BadPayloadsStillGiveAWholeDocumentAndKeepUnknownKeys) {
  const std::string huge(200000, 'x');
  const std::vector<std::string> payloads = {
      "null", "[]", "42", "\"text\"", "{}",
      R"({"def":[],"studio":"s","palette":7,"placeables":{},"levelPresets":"x","startScreenPresets":1,"zz":{"keep":1}})",
      R"({"def":{"maps":"no","titleScreen":"x","zz":[1,{"q":2}]},"studio":{"cast":{},"zz":3},"template":5})",
      R"({"def":{"maps":[{"w":-5,"h":1e12,"ground":3}],"titleScreen":{"template":"nope","zz":true}},"palette":{"tileW":"wide","zz":null}})",
      R"({"name":")" + huge + R"(","def":{"title":""},"template":""})",
  };
  for (const std::string& text : payloads) {
    SCOPED_TRACE(text.substr(0, 120));
    Json payload = jr::parse(text);
    Document d;
    d.setup("id", payload);
    expect_whole(d);
    // No payload here carries a usable tileH, so the default of 64 must stand, also where the
    // palette is a number or has a bad tileW.
    EXPECT_DOUBLE_EQ(d.tile_h, 64);
    // Unknown keys survive in the parts that were kept, and in the save body.
    if (payload.is_object() && payload["def"].is_object() && payload["def"].contains("zz")) {
      EXPECT_EQ(save_body(d)["def"]["zz"], payload["def"]["zz"]);
    }
    // payload is not const, so indexing a missing key adds a null, which is_object() then turns
    // away. The test of the root must come first, because text, numbers and arrays cannot be
    // indexed by a key.
    if (payload.is_object() && payload["studio"].is_object() && payload["studio"].contains("zz")) {
      EXPECT_EQ(save_body(d)["studio"]["zz"], payload["studio"]["zz"]);
    }
    if (payload.is_object() && payload["def"].is_object() && payload["def"]["titleScreen"].is_object()) {
      EXPECT_EQ(d.def["titleScreen"]["zz"], payload["def"]["titleScreen"]["zz"]);
    }
    // Even with no level to show, as when maps is text, _map() has to answer with an object.
    EXPECT_TRUE(d._map().is_object());
  }
}

// The title comes from def, then from the payload's name, then is "My game"; the template comes
// from the payload, then from def, then is iso.
TEST(Setup, DefaultsFromNameAndTemplate) {
  Document d = made(R"({"name":"Quest"})");
  EXPECT_EQ(d.def["title"], "Quest");
  EXPECT_EQ(d.template_, "iso");
  EXPECT_FALSE(d._has_map());
  EXPECT_EQ(made("{}").def["title"], "My game");
  EXPECT_EQ(made(R"({"def":{"template":"2d"}})").template_, "2d");
  EXPECT_EQ(made(R"({"template":"top","def":{"template":"2d"}})").template_, "top");
}

// Text and numbers count as a template, a number by its text, so 5 gives "5". Objects, arrays and
// booleans are passed over for the def's value. An empty string is text too, and wins over the
// def's "2d".
TEST(Setup, ATemplateThatIsNotTextFallsBackToTheDefinitionsThenIso) {
  struct Row { const char* payload; const char* expected; };
  const Row rows[] = {
      {R"({"template":{"a":1},"def":{"template":"2d"}})", "2d"},
      {R"({"template":["top"],"def":{"template":"2d"}})", "2d"},
      {R"({"template":true,"def":{"template":"top"}})", "top"},
      {R"({"template":true})", "iso"},
      {R"({"template":{},"def":{"template":false}})", "iso"},
      {R"({"def":{"template":[1]}})", "iso"},
      {R"({"template":5,"def":{"template":"2d"}})", "5"},
      {R"({"template":"","def":{"template":"2d"}})", ""},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(made(r.payload).template_, r.expected) << r.payload;
  }
}

// Presence decides, not content: the empty title is not replaced by the name "N", and an intro of
// 5 stays a number.
TEST(Setup, PresentTitleAndIntroAreKeptEvenWhenEmptyOrOdd) {
  Document d = made(R"({"name":"N","def":{"title":"","intro":5}})");
  EXPECT_EQ(d.def["title"], "");
  EXPECT_EQ(d.def["intro"], 5);
}

// A null counts as the wrong kind too, although the key is there.
TEST(Setup, TitleScreenOfWrongKindBecomesDefaultWithIntroAsSubtitle) {
  for (const char* ts : {R"("text")", "[1]", "null"}) {
    Document d = made((std::string(R"({"def":{"intro":"Go far","titleScreen":)") + ts + "}}").c_str());
    const Json& t = d.def["titleScreen"];
    EXPECT_EQ(t["template"], "papercraft");
    EXPECT_EQ(t["eyebrow"], "A new adventure");
    EXPECT_EQ(t["subtitle"], "Go far");
    EXPECT_EQ(t["startLabel"], "Start");
    EXPECT_EQ(t["accent"], "#00ff85");
    EXPECT_EQ(t["align"], "centre");
  }
}

// The keys are out of alphabetical order on purpose: an object type that sorts would give alpha,
// mid, zeta and fail here.
TEST(Setup, PaletteOrderIsKept) {
  Document d = made(R"({"palette":{"objects":{"zeta":{},"alpha":{},"mid":{}}}})");
  std::vector<std::string> keys;
  for (auto it = d.palette["objects"].begin(); it != d.palette["objects"].end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
  EXPECT_EQ(jr::dump(save_body(d)).find("zeta") == std::string::npos, true);  // palette is not saved
}

// A palette and the sizes expected once setup has brought each into the range from 1 to
// MAX_TILE_SIZE.
struct SizeCase {
  const char* palette;
  double tile_w, tile_h, object_h;
};
class PaletteSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PaletteSizes, StayWithinWhatArtCanBeDrawnAt) {
  const SizeCase& c = GetParam();
  const Document d = made(c.palette);
  EXPECT_EQ(d.tile_w, c.tile_w);
  EXPECT_EQ(d.tile_h, c.tile_h);
  EXPECT_EQ(d.object_h, c.object_h);
}

// An absent size takes its default: 128, 64 or 160. Values within the range pass unrounded, like
// 96.5. Outside it they stop at the nearer end: 40000 and 1e300 become MAX_TILE_SIZE, while 0, -64
// and 0.25 become 1.
INSTANTIATE_TEST_SUITE_P(Table, PaletteSizes, ::testing::Values(
    SizeCase{R"({"palette":{}})", 128, 64, 160},
    SizeCase{R"({"palette":{"tileW":96.5,"tileH":48,"objectH":4096}})", 96.5, 48, 4096},
    SizeCase{R"({"palette":{"tileW":40000,"tileH":40000,"objectH":1e300}})", MAX_TILE_SIZE, MAX_TILE_SIZE, MAX_TILE_SIZE},
    SizeCase{R"({"palette":{"tileW":0,"tileH":-64,"objectH":0.25}})", 1, 1, 1}));

// A second setup swaps the content but leaves map_i alone. The second level's width goes from 1 to
// 2, so reading 2 shows that index 1 now points into the new def.
TEST(Setup, SecondCallKeepsEditorState) {
  Document d = made(R"({"def":{"maps":[{"w":1,"h":1},{"w":1,"h":1}]}})");
  d.map_i = 1;
  d.setup("g1", Json::parse(R"({"def":{"maps":[{"w":1,"h":1},{"w":2,"h":1}]}})"));
  EXPECT_EQ(d.map_i, 1);
  EXPECT_EQ(d._map()["w"], 2);
}

// The size follows the template: 16 by 16, so 256 cells, for iso, and 24 by 12, so 288, for 2d.
// The palette's default tile fills the ground up to the last cell, 255.
TEST(Maps, NewMapSizesByTemplate) {
  Document iso = made(R"({"palette":{"defaultTile":"sand"}})");
  Json m = iso._new_map("Level 1");
  EXPECT_EQ(m["w"], 16);
  EXPECT_EQ(m["ground"].size(), 256u);
  EXPECT_EQ(m["ground"][255], "sand");
  EXPECT_TRUE(m["objects"][0].is_null());
  EXPECT_EQ(m["goal"]["text"], "Reach the glowing tile!");
  Document side = made(R"({"template":"2d"})");
  Json s = side._new_map("L");
  EXPECT_EQ(s["w"], 24);
  EXPECT_EQ(s["h"], 12);
  EXPECT_EQ(s["ground"].size(), 288u);
  EXPECT_EQ(s["goal"]["text"], "Get to the finish!");
  EXPECT_EQ(s["goal"]["kind"], "reach");
}

// An empty record is refused and changes nothing. Otherwise the level is copied in under a new id,
// becomes the current one and marks the document changed.
TEST(Maps, AppendSetsStartMapOnlyOnceAndCopiesDeeply) {
  Document d = made("{}");
  Json preset = {{"name", "P"}, {"w", 1}, {"h", 1}, {"ground", {"g"}}, {"objects", {nullptr}}};
  EXPECT_FALSE(d._append_map(Json::object()));
  EXPECT_FALSE(d.dirty());
  ASSERT_TRUE(d._append_map(preset));
  const std::string first = d.def["startMap"];
  EXPECT_EQ(first, d.maps()[0]["id"]);
  ASSERT_TRUE(d._append_map(preset));
  EXPECT_EQ(d.def["startMap"], first);
  EXPECT_NE(d.maps()[0]["id"], d.maps()[1]["id"]);
  EXPECT_EQ(d.map_i, 1);
  EXPECT_TRUE(d.dirty());
  d.maps()[0]["ground"][0] = "changed";
  EXPECT_EQ(preset["ground"][0], "g");
  EXPECT_EQ(d.maps()[1]["ground"][0], "g");

  // An existing startMap is kept even though no level carries that id.
  Document keeps = made(R"({"def":{"startMap":"old"}})");
  keeps._append_map(preset);
  EXPECT_EQ(keeps.def["startMap"], "old");
}

// _map() itself repairs map_i, so the index has to be read after the call. With two levels, 3 is
// written back as 1, the last; -4 reads the first.
TEST(Maps, StaleIndexIsBroughtIntoRange) {
  Document d = made(R"({"def":{"maps":[{"name":"a"},{"name":"b"}]}})");
  d.map_i = 3;
  EXPECT_EQ(d._map()["name"], "b");
  EXPECT_EQ(d.map_i, 1);
  d.map_i = -4;
  EXPECT_EQ(d._map()["name"], "a");
  // With no level there is no range to bring the index into: the caller gets an empty object and
  // map_i stays 3.
  Document none = made("{}");
  none.map_i = 3;
  EXPECT_TRUE(none._map().empty());
  EXPECT_EQ(none.map_i, 3);
}

// What counts depends on the template. Ordinary games need an object or entity in some level;
// painted ground and null cells do not count. A vn game looks at its scenes, so the entity in its
// maps does not help, and a learning game needs a list of activities, not an object.
TEST(Playable, NeedsAPlacedThingOrScenes) {
  struct Case { const char* payload; bool playable; };
  const Case cases[] = {
      {R"({})", false},
      {R"({"def":{"maps":[{"ground":["g","g"],"objects":[null,null],"entities":[]}]}})", false},
      {R"({"def":{"maps":[{"objects":[null,{"obj":"house"}]}]}})", true},
      {R"({"def":{"maps":[{"objects":[]},{"entities":[{"kind":"npc"}]}]}})", true},
      {R"({"template":"vn","def":{"vn":{"scenes":[{}]}}})", true},
      {R"({"template":"vn","def":{"vn":{"scenes":[]},"maps":[{"entities":[{}]}]}})", false},
      {R"({"template":"vn","def":{"vn":"x"}})", false},
      {R"({"template":"learning","def":{"learn":{"activities":[1]}}})", true},
      {R"({"template":"learning","def":{"learn":{"activities":{}}}})", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(made(c.payload)._has_playable_content(), c.playable) << c.payload;
  }
}

// The name is the def's title as text, so 3 becomes "3". A template passed as second argument
// takes the place of the document's own. When neither payload nor def names one, the key is left
// out, although setup has chosen iso for the document itself.
TEST(SaveBody, NameDefStudioAndTemplate) {
  Document d = made(R"({"def":{"title":"T","template":"iso"}})");
  Json b = save_body(d);
  EXPECT_EQ(b["name"], "T");
  EXPECT_EQ(b["template"], "iso");
  EXPECT_EQ(save_body(d, "top")["template"], "top");
  Document no_t = made(R"({"def":{"title":3}})");
  EXPECT_FALSE(save_body(no_t).contains("template"));
  EXPECT_EQ(save_body(no_t)["name"], "3");
}

// Parsing the text back compares content, not spacing, and the é shows that text beyond ASCII
// comes through.
TEST(SaveBody, TextIsTheSameBody) {
  for (const char* payload : {R"({"def":{"title":"T","template":"iso","zz":[1]},"studio":{"x":"é"}})", R"({"def":{"title":3}})"}) {
    Document d = made(payload);
    EXPECT_EQ(jr::parse(save_body_text(d)), save_body(d)) << payload;
    EXPECT_EQ(jr::parse(save_body_text(d, "top")), save_body(d, "top")) << payload;
  }
}

// A camel-case id is split at its capital, so spaceShooter reads "Space Shooter".
TEST(StyleName, LabelsAndTitleCase) {
  const std::pair<const char*, const char*> rows[] = {
      {"iso", "Isometric"}, {"top", "Top-down"}, {"2d", "Side-on 2D"}, {"farm", "Farm & Town"},
      {"vn", "Visual Novel"}, {"learning", "Learning"}, {"spaceShooter", "Space Shooter"}};
  for (auto [id, label] : rows) {
    Document d = made((std::string(R"({"template":")") + id + "\"}").c_str());
    EXPECT_EQ(d._style_name(), label);
  }
}

// A cell past the end differs from one that holds the wrong kind: index 4 lies beyond the four
// ground entries and gives the default "d", while the null and the record inside the list give
// empty text.
TEST(MapCells, ShortAndIllTypedListsReadSafely) {
  Json m = Json::parse(R"({"w":3,"h":1,"ground":["a",5,null,{"k":1}],"objects":[{"obj":"x"},"bad"]})");
  EXPECT_EQ(cell_ground(m, 0, "d"), "a");
  EXPECT_EQ(cell_ground(m, 1, "d"), "5");  // read as text, so no palette id: nothing drawn
  EXPECT_EQ(cell_ground(m, 2, "d"), "");
  EXPECT_EQ(cell_ground(m, 3, "d"), "");
  EXPECT_EQ(cell_ground(m, 4, "d"), "d");
  EXPECT_NE(cell_object(m, 0), nullptr);
  EXPECT_EQ(cell_object(m, 1), nullptr);
  EXPECT_EQ(cell_object(m, 7), nullptr);
  m["ground"] = Json::parse(R"(["a",5])");
  // Width 3 times height 1 asks for three cells, so both lists grow from two entries to three.
  ensure_cells(m, "d");
  EXPECT_EQ(m["ground"].size(), 3u);
  EXPECT_EQ(m["objects"].size(), 3u);
  EXPECT_FALSE(map_size(Json::parse(R"({"w":-1,"h":4})")).drawable());
  // This would be 10,000,000,000 cells, more than a 32-bit int can count; it is refused just as
  // the negative width is.
  EXPECT_FALSE(map_size(Json::parse(R"({"w":100000,"h":100000})")).drawable());
}

// touch() marks every change; a save answered 200 clears dirty only if nothing changed after it was sent.
struct SaveCase {
  const char* name;
  int before;      // changes before the save is sent
  int during;      // changes while it is under way
  int sent_delta;  // the revision the answer names, relative to the one sent
  // Whether the document still counts as changed after the answer.
  bool dirty;
};
// GoogleTest finds this by argument type, so it must stay in SaveCase's namespace; failures then
// print the case's name instead of its raw bytes.
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }
class Saving : public ::testing::TestWithParam<SaveCase> {};
// In change_while_saving one touch makes revision 1, which is sent, and a second makes 2. The
// answer names 1, which is behind 2, so the document stays dirty. In older_answer the revision is
// 2 and the answer names 1, with the same result.
TEST_P(Saving, AnswerClearsOnlyTheRevisionItSaved) {
  const SaveCase& c = GetParam();
  Document d = made("{}");
  EXPECT_FALSE(d.dirty());
  for (int i = 0; i < c.before; ++i) d.touch();
  EXPECT_EQ(d.revision(), c.before);
  // Read before the later changes, since the answer must be matched with the state that was sent.
  const int64_t sent = d.revision();
  for (int i = 0; i < c.during; ++i) d.touch();
  d.saved(sent + c.sent_delta);
  EXPECT_EQ(d.dirty(), c.dirty);
  EXPECT_EQ(d.revision(), c.before + c.during);
}
INSTANTIATE_TEST_SUITE_P(Table, Saving, ::testing::Values(
    SaveCase{"clean_save", 0, 0, 0, false},
    SaveCase{"one_change_saved", 1, 0, 0, false},
    SaveCase{"many_changes_saved", 3, 0, 0, false},
    SaveCase{"change_while_saving", 1, 1, 0, true},
    SaveCase{"older_answer", 2, 0, -1, true}));

// Were the counter reset by setup, the next touch would give 1 again, and a late answer to a save
// of the old revision 1 would mark the new change as saved.
TEST(Saving, SetupKeepsTheRevisionCounting) {
  Document d = made("{}");
  d.touch();
  const int64_t rev = d.revision();
  d.setup(QStringLiteral("g"), jr::parse("{}"));
  d.touch();
  EXPECT_GT(d.revision(), rev);
}

namespace {
struct Completed {
  const char* name;
  Json def;  // with "maps" holding one level
};

// setup adds what a def lacks; the library's own insert would copy every level of a full def
// (an object's entries cannot move), which for a 10 MB game held the window for 100 ms.
TEST(Setup, CompletesADefWithoutCopyingItsLevels) {
  const Json level = {{"id", "l"}, {"ground", Json::array({"grass", "grass"})}};
  // Each row lacks or spoils other parts, so setup has to add to or replace within a def that may
  // have no spare capacity.
  const Completed cases[] = {
      {"without intro and title screen", {{"title", "T"}, {"maps", {level}}}},
      {"without title, intro and title screen", {{"maps", {level}}}},
      {"with a title screen of the wrong kind", {{"title", "T"}, {"intro", ""}, {"maps", {level}}, {"titleScreen", 3}}},
  };
  for (const Completed& c : cases) {
    Json payload = {{"def", c.def}, {"studio", {{"cast", Json::array()}}}};
    // Each object exactly full, as a parse leaves it.
    payload["def"].get_ref<Json::object_t&>().shrink_to_fit();
    payload["studio"].get_ref<Json::object_t&>().shrink_to_fit();
    // The address of the level's cell buffer serves as its identity, since a copy would live
    // elsewhere. It is read after the shrinking, which may itself reallocate the entries and copy
    // the level.
    const Json* cells = payload["def"]["maps"][0]["ground"].get_ref<const Json::array_t&>().data();
    Document d;
    // The payload has to be moved in; handing it over as an lvalue would force a copy of the
    // level.
    d.setup("g", std::move(payload));
    expect_whole(d);
    EXPECT_EQ(d.def["maps"][0]["ground"].get_ref<const Json::array_t&>().data(), cells) << c.name;
  }
}
}  // namespace
