// The house kit the service serves: what the editor's sample needs, a palette in the view of each
// game's template, grounds and objects with the flags a player meets, and ready-made levels a
// player can play through.
#include "sample/sample_project.h"
#include "server/house_kit.h"
#include "server/kit/levels.h"
#include "server/play_data.h"
#include "server/service_world.h"

#include <gtest/gtest.h>

#include <deque>
#include <regex>
#include <set>

namespace {
std::set<std::string> keys(const Json& table) {
  std::set<std::string> out;
  for (const auto& [k, v] : table.items()) out.insert(k);
  return out;
}

std::set<std::string> ids(const Json& list) {
  std::set<std::string> out;
  for (const Json& p : list) out.insert(jr::str(p, "id"));
  return out;
}

bool includes(const std::set<std::string>& all, const std::set<std::string>& part) {
  return std::includes(all.begin(), all.end(), part.begin(), part.end());
}

// The ground and object ids a map's cells name that the palette lacks, and the sprites of its
// things that neither the palette draws nor are characters (which draw from their own text).
std::set<std::string> missing_art(const Json& map, const Json& palette) {
  const std::set<std::string> ground = keys(jr::object(palette, "ground")), objects = keys(jr::object(palette, "objects"));
  const std::set<std::string> sprites = keys(jr::object(palette, "sprites"));
  std::set<std::string> out;
  for (const Json& e : jr::list(map, "entities")) {
    const std::string s = jr::str(e, "sprite");
    if (s.rfind("char:", 0) != 0 && !sprites.count(s)) out.insert("sprite " + s);
  }
  for (const Json& g : jr::list(map, "ground"))
    if (!ground.count(jr::as_text(g).toStdString())) out.insert("ground " + jr::as_text(g).toStdString());
  for (const Json& o : jr::list(map, "objects"))
    if (o.is_object() && !objects.count(jr::str(o, "obj"))) out.insert("object " + jr::str(o, "obj"));
  return out;
}

TEST(HouseKit, ServedKitCarriesWhatTheEditorsSampleUses) {
  World w;
  ASSERT_FALSE(w.ann_game.empty());
  const Json p = w.as(w.ann, "GET", "/api/editor/" + w.ann_game).body;
  const Json sample = sample::_smoke_data(true);
  const Json& palette = jr::object(p, "palette");
  const Json& want = jr::object(sample, "palette");
  EXPECT_EQ(jr::str(palette, "defaultTile"), jr::str(want, "defaultTile"));
  EXPECT_TRUE(includes(keys(jr::object(palette, "ground")), keys(jr::object(want, "ground"))));
  EXPECT_TRUE(includes(keys(jr::object(palette, "objects")), keys(jr::object(want, "objects"))));
  EXPECT_TRUE(includes(ids(jr::list(p, "levelPresets")), ids(jr::list(sample, "levelPresets"))));
  EXPECT_EQ(ids(jr::list(p, "startScreenPresets")), ids(jr::list(sample, "startScreenPresets")));
  for (const Json& preset : jr::list(p, "levelPresets"))
    EXPECT_EQ(missing_art(jr::object(preset, "map"), palette), std::set<std::string>()) << jr::str(preset, "id");
  for (const Json& map : jr::list(jr::object(sample, "def"), "maps"))
    EXPECT_EQ(missing_art(map, palette), std::set<std::string>()) << jr::str(map, "id");
}

// The palette inside a play page's game data.
Json play_palette(const std::string& page) {
  const std::string open = "id=\"game-data\">";
  const size_t from = page.find(open), to = page.find("</script>", from);
  if (from == std::string::npos || to == std::string::npos) return {};
  return jr::object(jr::parse_object(page.substr(from + open.size(), to - from - open.size())), "palette");
}

struct ViewCase {
  const char* template_id;
  const char* projection;
  int ground_h;  // the height of a ground picture
};

void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.template_id; }

class ServedView : public ::testing::TestWithParam<ViewCase> {};

// A game made by the service has no palette of its own: it is drawn, in the editor and on its
// play page, with the house palette of whichever view it is switched to.
TEST_P(ServedView, FollowsTheGamesTemplate) {
  const ViewCase& c = GetParam();
  World w;
  ASSERT_FALSE(w.ann_game.empty());
  const Json def = {{"title", "Kit"}, {"template", c.template_id}, {"maps", Json::array()}};
  ASSERT_EQ(w.as(w.ann, "PUT", "/api/projects/" + w.ann_game, {{"def", def}, {"template", c.template_id}}).status, 200);
  const ServiceReply r = w.as(w.ann, "GET", "/api/editor/" + w.ann_game);
  ASSERT_EQ(r.status, 200);
  const Json& palette = jr::object(r.body, "palette");
  EXPECT_EQ(jr::str(palette, "projection"), c.projection);
  const std::string grass = jr::str(jr::object(jr::object(palette, "ground"), "grass"), "svg");
  EXPECT_NE(grass.find("height='" + std::to_string(c.ground_h) + "'"), std::string::npos) << grass.substr(0, 120);
  EXPECT_LT(r.raw.size(), 300u * 1024) << "the kit makes every editor payload this large";
  // The page carries the same art, in the form its script reads.
  const Json page_palette = play_palette(w.svc.call("GET", "/play/" + w.ann_game + "?preview=1").raw);
  EXPECT_EQ(page_palette, jr::object(play_data(def, palette), "palette"));
}

INSTANTIATE_TEST_SUITE_P(Templates, ServedView,
                         ::testing::Values(ViewCase{"iso", "iso", 76}, ViewCase{"top", "top", 64},
                                           ViewCase{"farm", "iso", 76}),
                         [](const auto& info) { return std::string(info.param.template_id); });

const Json& iso_palette() { return house_palette("iso"); }

struct GroundCase {
  const char* id;
  bool walk;
};

void PrintTo(const GroundCase& c, std::ostream* os) { *os << c.id; }

class Grounds : public ::testing::TestWithParam<GroundCase> {};

TEST_P(Grounds, AreThereWithTheirWalkFlag) {
  const Json* g = jr::at(jr::object(iso_palette(), "ground"), GetParam().id);
  ASSERT_NE(g, nullptr) << GetParam().id;
  EXPECT_EQ(jr::truth(*g, "walk", true), GetParam().walk);
  EXPECT_FALSE(jr::str(*g, "name").empty());
  // Both views know every ground.
  EXPECT_NE(jr::at(jr::object(house_palette("top"), "ground"), GetParam().id), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kit, Grounds,
                         ::testing::Values(GroundCase{"grass", true}, GroundCase{"tallgrass", true},
                                           GroundCase{"sand", true}, GroundCase{"water", false},
                                           GroundCase{"stonepath", true}, GroundCase{"dirt", true},
                                           GroundCase{"snow", true}, GroundCase{"woodfloor", true},
                                           GroundCase{"shallows", true}, GroundCase{"lava", false}),
                         [](const auto& info) { return std::string(info.param.id); });

struct ObjectCase {
  const char* id;
  bool block;
  const char* cat;
};

void PrintTo(const ObjectCase& c, std::ostream* os) { *os << c.id; }

class Objects : public ::testing::TestWithParam<ObjectCase> {};

TEST_P(Objects, AreThereWithTheirBlockFlagAndShelf) {
  const Json* o = jr::at(jr::object(iso_palette(), "objects"), GetParam().id);
  ASSERT_NE(o, nullptr) << GetParam().id;
  EXPECT_EQ(jr::truth(*o, "block"), GetParam().block);
  EXPECT_EQ(jr::str(*o, "cat"), GetParam().cat);
}

INSTANTIATE_TEST_SUITE_P(
    Kit, Objects,
    ::testing::Values(ObjectCase{"house", true, "Buildings"}, ObjectCase{"hut", true, "Buildings"},
                      ObjectCase{"inn", true, "Buildings"}, ObjectCase{"tower", true, "Buildings"},
                      ObjectCase{"well", true, "Buildings"}, ObjectCase{"fence", true, "Buildings"},
                      ObjectCase{"oak", true, "Nature"}, ObjectCase{"rock", true, "Nature"},
                      ObjectCase{"bush", true, "Nature"}, ObjectCase{"flowers", false, "Nature"},
                      ObjectCase{"wheat", false, "Farm"}, ObjectCase{"lamp", true, "Lighting"},
                      ObjectCase{"lantern", false, "Lighting"}, ObjectCase{"signpost", true, "Signs"},
                      ObjectCase{"chair", true, "Furniture"}, ObjectCase{"bed", true, "Furniture"},
                      ObjectCase{"barrel", true, "Props"}, ObjectCase{"towel", false, "Decor"}),
    [](const auto& info) { return std::string(info.param.id); });

TEST(HouseKit, FillsBothShelvesOfTheEditor) {
  const std::set<std::string> build = {"Buildings", "Nature", "Dungeon", "Platforming", "Farm"};
  const Json& ground = jr::object(iso_palette(), "ground");
  const Json& objects = jr::object(iso_palette(), "objects");
  EXPECT_GE(ground.size(), 12u);
  EXPECT_GE(objects.size(), 40u);
  int in_build = 0, in_buy = 0;
  for (const auto& [id, o] : objects.items()) (build.count(jr::str(o, "cat")) ? in_build : in_buy)++;
  EXPECT_GE(in_build, 15);
  EXPECT_GE(in_buy, 15);
  EXPECT_EQ(keys(objects), keys(jr::object(house_palette("top"), "objects")));
}

// Every letter of a plan is in its keys and every row as long as the first.
TEST(HouseKit, LevelPlansAreWhole) {
  auto known = [](const std::vector<CellKey>& ks, char c) {
    return std::any_of(ks.begin(), ks.end(), [c](const CellKey& k) { return k.letter == c; });
  };
  for (const LevelPlan& p : level_plans()) {
    ASSERT_FALSE(p.ground.empty()) << p.id;
    EXPECT_EQ(p.objects.size(), p.ground.size()) << p.id;
    for (size_t y = 0; y < p.ground.size(); ++y) {
      EXPECT_EQ(p.ground[y].size(), p.ground[0].size()) << p.id << " ground row " << y;
      EXPECT_EQ(y < p.objects.size() ? p.objects[y].size() : 0, p.ground[0].size()) << p.id << " object row " << y;
      for (char c : p.ground[y]) EXPECT_TRUE(known(p.ground_keys, c)) << p.id << " ground '" << c << "'";
      if (y < p.objects.size()) {
        for (char c : p.objects[y]) {
          EXPECT_TRUE(c == '.' || known(p.object_keys, c)) << p.id << " object '" << c << "'";
        }
      }
    }
  }
}

// A level as a player meets it: which cells can be stood on.
struct Walkable {
  explicit Walkable(const Json& map) : w(int(jr::whole(map, "w"))), h(int(jr::whole(map, "h"))), open(size_t(w * h)) {
    const Json& ground = jr::object(iso_palette(), "ground");
    const Json& objects = jr::object(iso_palette(), "objects");
    for (int i = 0; i < w * h; ++i) {
      const Json& g = jr::object(ground, jr::as_text(jr::list(map, "ground")[size_t(i)]).toStdString());
      const Json& o = jr::list(map, "objects")[size_t(i)];
      const bool blocked = o.is_object() && jr::truth(jr::object(objects, jr::str(o, "obj")), "block");
      open[size_t(i)] = jr::truth(g, "walk", true) && !blocked;
    }
  }
  bool at(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && open[size_t(y * w + x)]; }
  // The cells reachable from (x, y) in steps to the four neighbours.
  std::vector<bool> from(int x, int y) const {
    std::vector<bool> seen(open.size());
    std::deque<std::pair<int, int>> todo = {{x, y}};
    seen[size_t(y * w + x)] = true;
    while (!todo.empty()) {
      const auto [cx, cy] = todo.front();
      todo.pop_front();
      for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        if (at(cx + dx, cy + dy) && !seen[size_t((cy + dy) * w + cx + dx)]) {
          seen[size_t((cy + dy) * w + cx + dx)] = true;
          todo.push_back({cx + dx, cy + dy});
        }
    }
    return seen;
  }
  int w, h;
  std::vector<bool> open;
};

bool whole_in(const Json& e, const char* key, int lo, int hi) {
  const Json* v = jr::at(e, key);
  return v && v->is_number_integer() && v->get<int64_t>() >= lo && v->get<int64_t>() <= hi;
}

// A sprite the editor and the play page draw from its own text.
bool character_sprite(const std::string& s) {
  return std::regex_match(s, std::regex("char:[0-4]:[0-5]:[0-5]:[0-5]"));
}

struct LevelCase {
  const char* id;
  const char* main_ground;  // what most of its cells are
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.id; }

class ReadyMadeLevel : public ::testing::TestWithParam<LevelCase> {
 protected:
  Json map() const {
    for (const Json& p : jr::list(house_kit(), "levelPresets"))
      if (jr::str(p, "id") == GetParam().id) return jr::object(p, "map");
    return Json::object();
  }
};

TEST_P(ReadyMadeLevel, IsWholeAndOfItsOwnKind) {
  const Json m = map();
  ASSERT_FALSE(m.empty()) << GetParam().id;
  const int w = int(jr::whole(m, "w")), h = int(jr::whole(m, "h"));
  ASSERT_GT(w * h, 0);
  EXPECT_EQ(jr::list(m, "ground").size(), size_t(w * h));
  EXPECT_EQ(jr::list(m, "objects").size(), size_t(w * h));
  EXPECT_EQ(missing_art(m, iso_palette()), std::set<std::string>());
  std::map<std::string, int> count;
  for (const Json& g : jr::list(m, "ground")) ++count[jr::as_text(g).toStdString()];
  const auto most = std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; });
  EXPECT_EQ(most->first, GetParam().main_ground);
  EXPECT_FALSE(jr::str(jr::object(m, "goal"), "text").empty());
}

// Each person and thing stands where it can be met: the hero alone of its kind, people with
// lines to say, enemies and items with values the play page knows, all within reach of the hero.
TEST_P(ReadyMadeLevel, IsPlayable) {
  const Json m = map();
  const Walkable cells(m);
  const Json* hero = nullptr;
  std::map<std::string, int> kinds;
  std::set<std::string> seen_ids;
  for (const Json& e : jr::list(m, "entities")) {
    const std::string kind = jr::str(e, "kind"), name = jr::str(e, "name");
    ++kinds[kind];
    EXPECT_TRUE(seen_ids.insert(jr::str(e, "id")).second) << name << ": id used twice";
    EXPECT_FALSE(name.empty());
    const double x = jr::real(e, "x", -1), y = jr::real(e, "y", -1);
    EXPECT_TRUE(x == int(x) && y == int(y) && cells.at(int(x), int(y))) << name << " stands on a closed cell";
    if (kind != "item") {
      EXPECT_TRUE(character_sprite(jr::str(e, "sprite"))) << name;
    }
    if (kind == "player") {
      hero = &e;
      EXPECT_TRUE(whole_in(e, "hp", 1, 99) && whole_in(e, "speed", 1, 12)) << name;
    }
    if (kind == "npc") {
      const Json& lines = jr::list(e, "dialogue");
      EXPECT_FALSE(lines.empty()) << name;
      for (const Json& l : lines) {
        EXPECT_TRUE(l.is_string() && !l.get<std::string>().empty() && l.get<std::string>().size() <= 200) << name;
      }
    }
    if (kind == "enemy") {
      EXPECT_TRUE(std::set<std::string>({"still", "patrol", "chase"}).count(jr::str(e, "behaviour"))) << name;
      EXPECT_TRUE(whole_in(e, "hp", 1, 99) && whole_in(e, "damage", 1, 99) && whole_in(e, "speed", 1, 12)) << name;
    }
    if (kind == "item") {
      const std::string item = jr::str(e, "itemKind"), effect = jr::str(e, "effect");
      EXPECT_TRUE((item == "coin" && effect == "coin") || (item == "heart" && effect == "heal")) << name;
    }
  }
  EXPECT_EQ(kinds["player"], 1);
  EXPECT_GE(kinds["npc"], 2);
  EXPECT_GE(kinds["enemy"], 1);
  EXPECT_GE(kinds["item"], 3);
  ASSERT_NE(hero, nullptr);
  const std::vector<bool> reach = cells.from(int(jr::real(*hero, "x")), int(jr::real(*hero, "y")));
  auto reached = [&](int x, int y) { return cells.at(x, y) && reach[size_t(y * cells.w + x)]; };
  for (const Json& e : jr::list(m, "entities")) {
    const int x = int(jr::real(e, "x")), y = int(jr::real(e, "y"));
    // Items are walked onto; people are talked to, and enemies met, from the next cell.
    const bool ok = jr::str(e, "kind") == "item"
                        ? reached(x, y)
                        : reached(x + 1, y) || reached(x - 1, y) || reached(x, y + 1) || reached(x, y - 1);
    EXPECT_TRUE(ok) << jr::str(e, "name") << " at " << x << "," << y << " is out of the hero's reach";
  }
}

INSTANTIATE_TEST_SUITE_P(Kit, ReadyMadeLevel,
                         ::testing::Values(LevelCase{"village", "grass"}, LevelCase{"forest", "tallgrass"},
                                           LevelCase{"beach", "sand"}, LevelCase{"room", "woodfloor"},
                                           LevelCase{"snowpath", "snow"}),
                         [](const auto& info) { return std::string(info.param.id); });
}  // namespace
