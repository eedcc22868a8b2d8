// The play page in a real headless Chromium: a game made through the service is played with real
// key presses, and what it draws is read back from screenshots.
#include "browser/chromium.h"
#include "browser/pixels.h"
#include "server/service_world.h"
#include "zevador_edit/canvas/person_fields.h"
#include "zevador_edit/create/character_svg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>

namespace {
// Set by Shared before the first suite and deleted after the last. The games in the service
// therefore outlive a test, so a fixture stores the game it needs before it opens the page.
Chromium* browser = nullptr;
World* world = nullptr;

// Where the page puts things: the middle of the hero's cell at the middle of the window, one CSS
// pixel per map unit.
struct View {
  bool iso = true;
  // Cell width, cell height and height of a standing picture, in map units. view_of() falls back
  // to the same numbers when the palette lacks them.
  double tw = 128, th = 64, oh = 160;
  QSizeF window;
  // The hero's cell. view_of() leaves it at (0, 0); a test sets it, and sets it again after a
  // walk, because the camera follows the hero and every screen position depends on it.
  QPointF hero;

  // Gives the top corner of a cell's diamond, or the top left corner of its rectangle when seen
  // from above. With the default sizes cell (3, 5) is at ((3 - 5) * 64, (3 + 5) * 32) = (-128,
  // 256).
  QPointF project(double x, double y) const {
    return iso ? QPointF((x - y) * tw / 2, (x + y) * th / 2) : QPointF(x * tw, y * th);
  }
  // The middle of the hero's cell: for (3, 5) in the default isometric view it is (-128, 256 + 32)
  // = (-128, 288).
  QPointF focus() const { return project(hero.x(), hero.y()) + (iso ? QPointF(0, th / 2) : QPointF(tw / 2, th / 2)); }
  // Halves go up, also below zero: -2.5 becomes -2, where std::round would give -3.
  static double round(double v) { return std::floor(v + 0.5); }  // as the page's Math.round
  // Shifts a map point so that focus() lands in the middle of the window. In a window 1000 wide
  // with the hero at (3, 5), the corner of cell (6, 5) has x = 64 and lands at 500 + 128 + 64 =
  // 692.
  QPoint device(QPointF p) const {
    const QPointF f = focus();
    return {int(round(window.width() / 2 - f.x() + p.x())), int(round(window.height() / 2 - f.y() + p.y()))};
  }
  QPoint middle(int x, int y) const { return device(project(x, y) + (iso ? QPointF(0, th / 2) : QPointF(tw / 2, th / 2))); }
  // Top left corner of a standing picture. In the isometric view its bottom edge lies 12 below the
  // diamond's lowest corner: for cell (6, 5) that corner is at 352 + 64 = 416, the picture starts
  // at 416 - 160 + 12 = 268 and ends at 428. From above, the picture ends at the cell's bottom
  // edge.
  QPoint stand_corner(int x, int y) const {
    return device(project(x, y) + (iso ? QPointF(-tw / 2, th - oh + 12) : QPointF(0, th - oh)));
  }
};

// What kit() finds in a palette. An id stays empty when no entry qualifies, so the fixtures check
// the one they need before they open the page.
struct Art {
  std::string ground, solid, water;  // ids: the default ground, the first object that blocks, a ground not walked on
  QByteArray ground_art, solid_art;
};

// One browser and one service for the whole binary.
class Shared : public ::testing::Environment {
 public:
  // GoogleTest runs this before any SetUpTestSuite(), so WalkGame can already use world there.
  void SetUp() override {
    browser = new Chromium();
    world = new World();
  }
  void TearDown() override {
    delete browser;
    delete world;
  }
};
// Registered during static initialisation, before the tests run; GoogleTest owns the environment
// and deletes it.
const auto* const kShared = ::testing::AddGlobalTestEnvironment(new Shared);

// Base of the page fixtures. It skips when there is no browser, and turns every console error a
// test causes into a failure.
class PlayPage : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!browser->ok()) GTEST_SKIP() << "the browser cannot start here: " << browser->why().toStdString();
    ASSERT_TRUE(world->svc.ok());
    ASSERT_FALSE(world->ann_game.empty());
    // Empties the log, so that errors from an earlier test are not charged to this one.
    browser->console_errors();
  }
  void TearDown() override {
    // TearDown() also runs after a skip, when there is no session whose log could be read.
    if (!browser->ok()) return;
    for (const std::string& e : browser->console_errors()) ADD_FAILURE() << "console: " << e;
  }

  // The palette every game is played with, from the editor's payload of the game.
  static Art kit(const std::string& game) {
    const Json pal = jr::object(world->as(world->ann, "GET", "/api/editor/" + game).body, "palette");
    Art a;
    a.ground = jr::str(pal, "defaultTile", "grass");
    a.ground_art = QByteArray::fromStdString(jr::str(jr::object(jr::object(pal, "ground"), a.ground), "svg"));
    // Takes the first entry that blocks, in the order in which items() gives them; once solid is
    // set, the later ones are passed over.
    for (const auto& [id, o] : jr::object(pal, "objects").items())
      if (a.solid.empty() && jr::truth(o, "block")) a.solid = id, a.solid_art = QByteArray::fromStdString(jr::str(o, "svg"));
    // A ground that does not say whether it can be walked on counts as walkable.
    for (const auto& [id, g] : jr::object(pal, "ground").items())
      if (a.water.empty() && !jr::truth(g, "walk", true)) a.water = id;
    return a;
  }
  static Json palette_of(const std::string& game, const std::string& token) {
    return jr::object(world->as(token, "GET", "/api/editor/" + game).body, "palette");
  }
  // Reads the window's size from the page that is open now, so a page must be open before the
  // call. The size is that of the page's inner area, which is smaller than the browser window.
  static View view_of(const std::string& game, const std::string& token = world->ann) {
    const Json pal = palette_of(game, token);
    View v;
    v.iso = jr::str(pal, "projection", "iso") == "iso";
    v.tw = jr::real(pal, "tileW", 128), v.th = jr::real(pal, "tileH", 64), v.oh = jr::real(pal, "objectH", 160);
    const Json size = browser->run(QStringLiteral("return [innerWidth, innerHeight];"));
    v.window = QSizeF(jr::as_real(size[0]), jr::as_real(size[1]));
    return v;
  }
  static QString url(const std::string& game) {
    return world->svc.site() + QStringLiteral("/play/") + QString::fromStdString(game) + QStringLiteral("?preview=1");
  }
  // Asks again until the text is exactly equal or ms have passed, because the page reacts to a key
  // some time after press() returns.
  static bool shows(const QString& css, const QString& text, int ms = 5000) {
    return QTest::qWaitFor([&] { return browser->text(css) == text; }, ms);
  }
  // An element under display: none has no client rectangles, so this tells whether it is laid out,
  // also when one of its parents is what hides it. A missing element counts as not visible.
  static bool visible(const QString& css) {
    return browser->run(QStringLiteral("var e = document.querySelector(arguments[0]); return !!e && e.getClientRects().length > 0;"),
                        Json::array({css.toStdString()})) == Json(true);
  }
  // A screenshot, kept under the build folder for a person to look at.
  static QImage shot(const QString& name) {
    const QImage img = browser->screenshot();
    // QImage::save() does not create folders.
    QDir().mkpath(QStringLiteral(GL_BUILD_DIR "/browser-shots"));
    img.save(QStringLiteral(GL_BUILD_DIR "/browser-shots/") + name + QStringLiteral(".png"));
    return img;
  }
  // Whether the screenshot shows each colour of art where art, stretched to size, has its corner;
  // of ground only the colour in its middle, since the next row covers its side faces.
  static void expect_art(const QImage& shot, const QByteArray& art, QSize size, QPoint corner, const char* what,
                         bool ground = false) {
    // Drawn at the size the page uses, so a point found in this picture is also the offset from
    // corner in the screenshot.
    const QImage drawn = art_at(art, size);
    std::vector<Spot> spots = solid_spots(drawn);
    // Ground without a solid spot gives a default Spot, whose invalid colour fails the next check.
    if (ground) spots = {solid_spot(drawn).value_or(Spot{})};
    ASSERT_TRUE(!spots.empty() && spots[0].colour.isValid()) << what << " has no solid spot to look for";
    for (const Spot& spot : spots) {
      const QPoint at = corner + spot.at;
      // A failed assertion leaves only this function; the calling test goes on.
      ASSERT_TRUE(shot.rect().contains(at)) << what;
      // The default tolerance of 12 for each channel allows for small differences between the
      // browser's drawing and Qt's.
      EXPECT_TRUE(near_colour(shot.pixelColor(at), spot.colour))
          << what << " at " << at.x() << "," << at.y() << ": " << shot.pixelColor(at).name().toStdString()
          << " instead of " << spot.colour.name().toStdString();
    }
  }
};

// A ground list of n equal cells, where n must be width times height. Lists hold the map row by
// row, so cell (x, y) is at y * width + x.
Json row_of(const std::string& id, int n) { return Json(std::vector<std::string>(size_t(n), id)); }

// Meadow, 10 by 10: the hero at (3, 5), a blocking object at (6, 5), a person at (5, 3), a coin at
// (4, 4), an enemy at (4, 3). Arena, 6 by 6: a hero with 4 hp beside an enemy that hits for 99.
Json walk_game(const Art& a, const std::string& asset) {
  // An array of 100 nulls: a null means that no object stands on the cell.
  Json meadow_objects(100, nullptr);
  // Index 5 * 10 + 6 = 56 is cell (6, 5).
  meadow_objects[5 * 10 + 6] = {{"obj", a.solid}, {"rot", 0}};
  // The people are drawn from char sprites and the enemy from the generated asset, so the drawing
  // test covers both kinds of picture.
  const Json meadow = {
      {"id", "meadow"}, {"name", "Meadow"}, {"w", 10}, {"h", 10}, {"ground", row_of(a.ground, 100)},
      {"objects", meadow_objects},
      {"entities",
       {{{"id", "h"}, {"kind", "player"}, {"name", "Hero"}, {"sprite", "char:2:4:5:4"}, {"x", 3}, {"y", 5},
         {"hp", 10}, {"speed", 8}},
        {{"id", "n"}, {"kind", "npc"}, {"name", "Ola"}, {"sprite", "char:0:2:1:3"}, {"x", 5}, {"y", 3},
         {"dialogue", {"Hello there!", "The well is dry."}}},
        {{"id", "c"}, {"kind", "item"}, {"name", "Coin"}, {"sprite", ""}, {"x", 4}, {"y", 4}, {"itemKind", "coin"},
         {"effect", "coin"}},
        {{"id", "g"}, {"kind", "enemy"}, {"name", "Grub"}, {"sprite", "img:" + asset}, {"x", 4}, {"y", 3},
         {"behaviour", "still"}, {"hp", 5}, {"damage", 2}}}}};
  // The enemy's 99 damage is far above the hero's 4 hp, so a single hit brings the hero to zero.
  const Json arena = {
      {"id", "arena"}, {"name", "Arena"}, {"w", 6}, {"h", 6}, {"ground", row_of(a.ground, 36)},
      {"objects", Json(36, nullptr)},
      {"entities",
       {{{"id", "h"}, {"kind", "player"}, {"name", "Hero"}, {"sprite", "char:0:0:0:0"}, {"x", 1}, {"y", 1},
         {"hp", 4}, {"speed", 8}},
        {{"id", "b"}, {"kind", "enemy"}, {"name", "Brute"}, {"x", 2}, {"y", 1}, {"damage", 99}},
        {{"id", "c"}, {"kind", "item"}, {"name", "Coin"}, {"x", 1}, {"y", 2}, {"effect", "coin"}}}}};
  // The arena comes first in the list but startMap names the meadow, which is why play begins at
  // level 2 of 2.
  return {{"title", "Meadow Days"}, {"intro", "A walk."}, {"startMap", "meadow"}, {"maps", {arena, meadow}},
          {"titleScreen",
           {{"eyebrow", "Chapter one"}, {"subtitle", "Walk, talk and pick things up."}, {"startLabel", "Set off"},
            {"accent", "#45e3ff"}}}};
}

// Stores one game for the whole suite; each test then loads its page anew and so begins at the
// title screen.
class WalkGame : public PlayPage {
 public:
  // A derived suite inherits this, so it runs again for TopDownGame and sets the static members
  // once more.
  static void SetUpTestSuite() {
    // Without a service nothing can be stored; PlayPage::SetUp() then fails each test.
    if (!world->svc.ok()) return;
    // The asset has to exist first, because the game's definition names it.
    asset = world->generate(world->ann, world->ann_game, "a green slime");
    art = kit(world->ann_game);
    const Json def = walk_game(art, asset);
    // The status is only kept here, and each test's SetUp() checks it, so a refused game is
    // reported by the tests themselves.
    put_status = world->as(world->ann, "PUT", "/api/projects/" + world->ann_game, {{"name", "Meadow Days"}, {"def", def}}).status;
  }

 protected:
  void SetUp() override {
    PlayPage::SetUp();
    // GTEST_SKIP() in the base returns only from the base's SetUp(), so every derived fixture has
    // to ask before it goes on.
    if (IsSkipped()) return;
    ASSERT_EQ(put_status, 200);
    ASSERT_FALSE(asset.empty());
    ASSERT_FALSE(art.solid.empty()) << "the house kit has no object that blocks";
    ASSERT_TRUE(browser->open(url(world->ann_game))) << browser->why().toStdString();
  }
  // Leaves the title screen with Enter and returns once the level is laid out, since keys sent
  // earlier could still reach the title.
  void start() {
    browser->press(kEnter);
    ASSERT_TRUE(QTest::qWaitFor([] { return visible(QStringLiteral("#level")); }, 5000));
  }
  // Waits for the cell to be shown before it returns, so the next key is not sent while the hero
  // is still on the way.
  void walk(const QString& key, const QString& cell) {
    browser->press(key);
    EXPECT_TRUE(shows(QStringLiteral("#cell"), cell)) << "after " << key.toStdString() << ": "
                                                        << browser->text(QStringLiteral("#cell")).toStdString();
  }
  static inline std::string asset;
  static inline Art art;
  static inline int put_status = 0;
};

TEST_F(WalkGame, TitleScreenFirstThenTheStartLevelDrawnAsTheEditorDrawsIt) {
  EXPECT_EQ(browser->text(QStringLiteral("h1")), u"Meadow Days");
  EXPECT_EQ(browser->text(QStringLiteral(".eyebrow")), u"Chapter one");
  EXPECT_EQ(browser->text(QStringLiteral(".sub")), u"Walk, talk and pick things up.");
  EXPECT_EQ(browser->text(QStringLiteral("#start")), u"Set off");
  // The level must stay hidden until the game is started.
  EXPECT_FALSE(visible(QStringLiteral("#level")));
  shot(QStringLiteral("title"));
  start();
  EXPECT_TRUE(shows(QStringLiteral("#level-name"), QStringLiteral("Level 2 of 2 · Meadow")));
  EXPECT_TRUE(shows(QStringLiteral("#cell"), QStringLiteral("Cell 3, 5")));
  View v = view_of(world->ann_game);
  v.hero = {3, 5};
  // In the isometric view the ground picture is 12 higher than its diamond, for the side faces
  // below it: 128 by 76 with the default sizes.
  const QSize ground_size(int(v.tw), int(v.th + (v.iso ? 12 : 0))), stand_size(int(v.tw), int(v.oh));
  // Pictures load after the first frame: wait until the enemy's asset has been drawn too.
  const QByteArray enemy_png = QByteArray::fromStdString(world->svc.call("GET", "/api/asset/" + asset + "/0").raw);
  // A solid spot of the enemy's picture, at the size in which the page stands it on its cell,
  // serves as the point to wait for.
  const std::optional<Spot> enemy = solid_spot(art_at(enemy_png, stand_size));
  ASSERT_TRUE(enemy);
  QImage img;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    img = browser->screenshot();
    return near_colour(img.pixelColor(v.stand_corner(4, 3) + enemy->at), enemy->colour);
  }, 5000)) << "the enemy's picture from the service is not drawn";
  img = shot(QStringLiteral("meadow"));
  // Goes up by half the cell's height, not half the picture's, because the extra 12 all lie below
  // the diamond.
  const QPoint ground_corner = v.middle(1, 8) - QPoint(ground_size.width() / 2, int(v.th / 2));
  expect_art(img, art.ground_art, ground_size, ground_corner, "ground at (1, 8)", true);
  expect_art(img, art.solid_art, stand_size, v.stand_corner(6, 5), "object at (6, 5)");
  // The four numbers are those of the hero's sprite "char:2:4:5:4", drawn by the editor's own
  // function.
  expect_art(img, create::_character_svg(2, 4, 5, 4).toUtf8(), stand_size, v.stand_corner(3, 5), "hero at (3, 5)");
  expect_art(img, create::_character_svg(0, 2, 1, 3).toUtf8(), stand_size, v.stand_corner(5, 3), "person at (5, 3)");
}

TEST_F(WalkGame, KeysWalkAnObjectBlocksAPersonTalksAnItemPaysAnEnemyHurts) {
  start();
  ASSERT_TRUE(shows(QStringLiteral("#cell"), QStringLiteral("Cell 3, 5")));
  // Arrow keys and letter keys are mixed on purpose of coverage: both have to move the hero.
  walk(kRight, QStringLiteral("Cell 4, 5"));
  walk(QStringLiteral("d"), QStringLiteral("Cell 5, 5"));
  // Into the object, then up: only the second move may happen.
  browser->press(kRight);
  // Had the object let the hero through to (6, 5), this step would end at (6, 4) and not at (5,
  // 4).
  walk(QStringLiteral("w"), QStringLiteral("Cell 5, 4"));
  View v = view_of(world->ann_game);
  // The camera has followed the hero, so the object is looked for at a new place on the screen
  // although its cell is the same.
  v.hero = {5, 4};
  const QImage moved = shot(QStringLiteral("meadow-moved"));
  expect_art(moved, art.solid_art, QSize(int(v.tw), int(v.oh)), v.stand_corner(6, 5), "object after the walk");

  EXPECT_FALSE(visible(QStringLiteral("#talk")));
  // The hero at (5, 4) stands right below the person at (5, 3), near enough to talk.
  browser->press(QStringLiteral("e"));
  EXPECT_TRUE(shows(QStringLiteral("#talk-line"), QStringLiteral("Hello there!")));
  EXPECT_EQ(browser->text(QStringLiteral("#talk-name")), u"Ola");
  EXPECT_TRUE(visible(QStringLiteral("#talk")));
  shot(QStringLiteral("meadow-talk"));
  // Space turns to the next line just as "e" does.
  browser->press(QStringLiteral(" "));
  EXPECT_TRUE(shows(QStringLiteral("#talk-line"), QStringLiteral("The well is dry.")));
  // The person has two lines, so the third key press closes the talk.
  browser->press(QStringLiteral("e"));
  EXPECT_TRUE(QTest::qWaitFor([] { return !visible(QStringLiteral("#talk")); }, 5000));

  EXPECT_EQ(browser->text(QStringLiteral("#coins")), u"Coins 0");
  // The coin lies at (4, 4), and stepping on its cell is enough to take it.
  walk(kLeft, QStringLiteral("Cell 4, 4"));
  EXPECT_TRUE(shows(QStringLiteral("#coins"), QStringLiteral("Coins 1")));

  EXPECT_EQ(browser->text(QStringLiteral("#hp")), u"HP 10 / 10");
  // The enemy is at (4, 3), right above the hero. Walking into it costs its damage of 2, so 10 hp
  // become 8.
  browser->press(kUp);
  EXPECT_TRUE(shows(QStringLiteral("#hp"), QStringLiteral("HP 8 / 10")));
  // One step down from (4, 4) is (4, 5); a hero that had moved onto the enemy's cell would show
  // (4, 4) here.
  walk(kDown, QStringLiteral("Cell 4, 5"));  // the blow did not move the hero
  shot(QStringLiteral("meadow-hurt"));
}

TEST_F(WalkGame, ZeroHpStartsTheLevelAgainAndNGoesToTheNextLevel) {
  start();
  ASSERT_TRUE(shows(QStringLiteral("#level-name"), QStringLiteral("Level 2 of 2 · Meadow")));
  // The meadow is the last level, so the next one wraps round to the first.
  browser->press(QStringLiteral("n"));
  ASSERT_TRUE(shows(QStringLiteral("#level-name"), QStringLiteral("Level 1 of 2 · Arena")));
  EXPECT_TRUE(shows(QStringLiteral("#hp"), QStringLiteral("HP 4 / 4")));
  walk(kDown, QStringLiteral("Cell 1, 2"));
  EXPECT_TRUE(shows(QStringLiteral("#coins"), QStringLiteral("Coins 1")));
  // Back to the cell beside the brute, which stands at (2, 1).
  walk(kUp, QStringLiteral("Cell 1, 1"));
  browser->press(kRight);  // the brute hits for 99
  EXPECT_TRUE(shows(QStringLiteral("#toast"), QStringLiteral("Out of hp: the level starts again.")));
  // Wait for the toast first: these single reads are right only once the level has started again.
  EXPECT_EQ(browser->text(QStringLiteral("#hp")), u"HP 4 / 4");
  EXPECT_EQ(browser->text(QStringLiteral("#coins")), u"Coins 0") << "the coins of the level are taken back";
  // The restart also puts the hero back at (1, 1), from where one step down reaches the coin.
  walk(kDown, QStringLiteral("Cell 1, 2"));
  EXPECT_TRUE(shows(QStringLiteral("#coins"), QStringLiteral("Coins 1"))) << "the coin lies there again";
  // The button does the same as the "n" key.
  ASSERT_TRUE(browser->click(QStringLiteral("#next"))) << browser->why().toStdString();
  EXPECT_TRUE(shows(QStringLiteral("#level-name"), QStringLiteral("Level 2 of 2 · Meadow")));
}

// The service serves every game the house kit's palette; a game whose stored palette is seen from
// above is written into the database the way an older or another service would have left it.
class TopDownGame : public WalkGame {
 protected:
  void SetUp() override {
    // The grandparent's SetUp() is called, because WalkGame's would open the other game.
    PlayPage::SetUp();
    if (IsSkipped()) return;
    const std::string game = world->bob_game;
    const Json def = walk_game(art, asset);
    ASSERT_EQ(world->as(world->bob, "PUT", "/api/projects/" + game, {{"name", "Meadow Days"}, {"def", def}}).status, 200);
    // Starts from the palette the service gives, so that the projection is the only thing changed.
    Json palette = palette_of(game, world->bob);
    palette["projection"] = "top";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(world->svc.db_path().toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // Like every writer of a game, it advances the revision: instances answer from the revision.
    sqlite3_prepare_v2(db, "UPDATE games SET palette = ?1, revision = revision + 1 WHERE id = ?2", -1, &st, nullptr);
    const std::string text = palette.dump();
    sqlite3_bind_text(st, 1, text.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, game.c_str(), -1, SQLITE_TRANSIENT);
    // Not an assertion that returns: the statement and the database must be closed after a failure
    // too.
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    sqlite3_close(db);
    ASSERT_TRUE(browser->open(url(game))) << browser->why().toStdString();
  }
};

TEST_F(TopDownGame, IsDrawnFromAboveAndWalkedTheSame) {
  start();
  View v = view_of(world->bob_game, world->bob);
  // Shows that the changed palette reached the page's game; with an isometric view the positions
  // below would be computed by the other formulas.
  ASSERT_FALSE(v.iso);
  v.hero = {3, 5};
  // Seen from above, a ground picture is exactly one cell, without the 12 for side faces.
  const QSize ground_size(int(v.tw), int(v.th)), stand_size(int(v.tw), int(v.oh));
  ASSERT_TRUE(shows(QStringLiteral("#cell"), QStringLiteral("Cell 3, 5")));
  const QImage img = shot(QStringLiteral("meadow-top"));
  // The picture is as high as the cell here, so half its height leads from the cell's middle to
  // its corner.
  expect_art(img, art.ground_art, ground_size, v.middle(1, 8) - QPoint(ground_size.width() / 2, ground_size.height() / 2),
             "ground at (1, 8)", true);
  expect_art(img, art.solid_art, stand_size, v.stand_corner(6, 5), "object at (6, 5)");
  expect_art(img, create::_character_svg(2, 4, 5, 4).toUtf8(), stand_size, v.stand_corner(3, 5), "hero at (3, 5)");
  walk(kRight, QStringLiteral("Cell 4, 5"));
  walk(kRight, QStringLiteral("Cell 5, 5"));
  browser->press(kRight);
  // The object at (6, 5) has stopped the key before, so the step down starts at (5, 5) and ends at
  // (5, 6).
  walk(kDown, QStringLiteral("Cell 5, 6"));
  // The camera is now one row lower, so the object must appear one cell height further up.
  v.hero = {5, 6};
  expect_art(shot(QStringLiteral("meadow-top-moved")), art.solid_art, stand_size, v.stand_corner(6, 5), "object after the walk");
}

// Markup, script and 100,000-character texts; sizes of 10^9, numbers that are no numbers, a
// negative speed.
Json hostile_game(const std::string& ground) {
  const std::string huge(100000, 'W');
  // The ground list has only three entries for 36 cells: a known id, an unknown one and a number.
  // The remaining cells are past its end.
  const Json level = {
      {"id", "a"}, {"name", "<h1>big</h1>" + huge}, {"w", 6}, {"h", 6}, {"ground", {ground, "<b>x</b>", 7}},
      {"objects", {nullptr, {{"obj", "<script>"}, {"rot", 1e9}}}},
      {"entities",
       {{{"kind", "player"}, {"name", "<i>me</i>"}, {"sprite", "img:../../api/projects"}, {"x", "NaN"}, {"y", 1e9},
         {"hp", 1e9}, {"speed", -5}, {"damage", "NaN"}},
        {{"kind", "npc"}, {"name", "<script>alert(4)</script>" + huge}, {"sprite", "char:99:-7:1e9:x"}, {"x", 1},
         {"y", 4}, {"dialogue", {"<img src=x onerror=alert(5)>", huge, 7, {{"x", 1}}}}},
        {{"kind", "enemy"}, {"behaviour", "<script>"}, {"x", -1e9}, {"y", -1e9}, {"hp", -3}, {"damage", 1e9},
         {"speed", 1e9}},
        {{"kind", "<b>odd</b>"}, {"x", 5}, {"y", 5}}}}};
  // The three levels are one of playable size, one far too large and one without a usable size.
  // startMap matches no level's id, and play is expected to begin with the first.
  return {{"title", "<script>alert(1)</script>" + huge},
          {"startMap", 1e9},
          {"titleScreen",
           {{"eyebrow", "<b>bold</b><img src=x onerror=alert(2)>" + huge},
            {"subtitle", "<style>body{display:none}</style>" + huge},
            {"startLabel", "</button><script>alert(3)</script>"},
            {"accent", "red;background:url(//example.com/x)"}}},
          {"maps", {level, {{"id", "b"}, {"name", "Huge"}, {"w", 1e9}, {"h", 1e9}},
                    {{"id", "c"}, {"name", "Nothing"}, {"w", -4}, {"h", "NaN"}}}}};
}

// Stores the game with bad values and opens its page; the tests check that the service takes it
// and that the page shows and plays it within limits.
class HostileGame : public PlayPage {
 protected:
  void SetUp() override {
    PlayPage::SetUp();
    if (IsSkipped()) return;
    const std::string game = world->bob_game;
    // The first ground entry is a real id from the kit, so that the unknown one beside it can be
    // told apart.
    const Json def = hostile_game(kit(world->ann_game).ground);
    ASSERT_EQ(world->as(world->bob, "PUT", "/api/projects/" + game, {{"name", "x"}, {"def", def}}).status, 200);
    ASSERT_TRUE(browser->open(url(game))) << browser->why().toStdString();
  }
  // A missing element makes the script fail, and that too counts as not inside.
  static bool inside_window(const QString& css) {
    return browser->run(QStringLiteral("var r = document.querySelector(arguments[0]).getBoundingClientRect();"
                                       "return r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight;"),
                        Json::array({css.toStdString()})) == Json(true);
  }
  // Counts code points and not UTF-16 units, so a character outside the basic plane counts once.
  static int chars(const QString& css) { return int(browser->text(css).toStdU32String().size()); }
};

TEST_F(HostileGame, ShowsItsTextsAsTextWithinTheirLimits) {
  shot(QStringLiteral("hostile-title"));
  // The markup is 25 characters long, so 35 of the following letters fill the title's limit of 60.
  EXPECT_EQ(browser->text(QStringLiteral("h1")), QStringLiteral("<script>alert(1)</script>") + QString(35, u'W'));
  EXPECT_EQ(chars(QStringLiteral(".eyebrow")), 60);
  EXPECT_TRUE(browser->text(QStringLiteral(".sub")).startsWith(u"<style>body{display:none}</style>"));
  EXPECT_EQ(chars(QStringLiteral(".sub")), 180);
  // Cut after 32 characters, two short of the closing tag's end.
  EXPECT_EQ(browser->text(QStringLiteral("#start")), u"</button><script>alert(3)</scrip");
  // A tag from the game's texts that had become a real script element would raise this count.
  EXPECT_EQ(browser->run(QStringLiteral("return document.scripts.length;")), Json(2)) << "the data and our own code";
  for (const char* css : {"h1", ".eyebrow", ".sub", "#start"}) EXPECT_TRUE(inside_window(QString::fromLatin1(css))) << css;
  // A long run of letters without a break must not make the page wider than the window.
  EXPECT_TRUE(browser->run(QStringLiteral("return document.body.scrollWidth <= innerWidth;")) == Json(true));
  EXPECT_EQ(browser->run(QStringLiteral("return getComputedStyle(document.querySelector('#start')).backgroundColor;")),
            Json("rgb(0, 255, 133)")) << "only a plain colour may become the accent";
  // Each script in the texts would open an alert, so an empty answer shows that none of them has
  // one open.
  EXPECT_EQ(browser->alert_text(), QString());
}

TEST_F(HostileGame, PlaysWithItsNumbersBounded) {
  // Space starts the game as Enter does.
  browser->press(QStringLiteral(" "));
  ASSERT_TRUE(QTest::qWaitFor([] { return visible(QStringLiteral("#level")); }, 5000));
  // The hero's 10^9 hp are cut to 99.
  EXPECT_TRUE(shows(QStringLiteral("#hp"), QStringLiteral("HP 99 / 99")));
  // An x that is not a number becomes 0, and a y of 10^9 becomes 5, the last row of a level 6
  // high.
  EXPECT_TRUE(shows(QStringLiteral("#cell"), QStringLiteral("Cell 0, 5")));
  EXPECT_TRUE(browser->text(QStringLiteral("#level-name")).startsWith(u"Level 1 of 3 · <h1>big</h1>"));
  // "Level 1 of 3 · " is 15 characters, and the level's name is cut to 60.
  EXPECT_EQ(chars(QStringLiteral("#level-name")), 15 + 60);
  browser->press(kRight);  // a negative speed still walks, at one cell a second
  EXPECT_TRUE(shows(QStringLiteral("#cell"), QStringLiteral("Cell 1, 5"), 5000));
  // Cells past the end of the short ground list have the default ground; an unknown ground is bare.
  const Art art = kit(world->ann_game);
  View v = view_of(world->bob_game, world->bob);
  // Moved along with the step to the right, so that the positions below are right.
  v.hero = {1, 5};
  const QSize ground_size(int(v.tw), int(v.th + (v.iso ? 12 : 0)));
  const QImage img = shot(QStringLiteral("hostile-level"));
  // Cell (3, 5) is index 5 * 6 + 3 = 33, far beyond the three entries of the list.
  expect_art(img, art.ground_art, ground_size, v.middle(3, 5) - QPoint(ground_size.width() / 2, int(v.th / 2)),
             "default ground at (3, 5)", true);
  // Cell (1, 0) is index 1, the entry with the unknown id, so only the background colour may be
  // there.
  EXPECT_EQ(img.pixelColor(v.middle(1, 0)).name(), u"#121421") << "nothing on the unknown ground at (1, 0)";

  // The person at (1, 4) is right above the hero at (1, 5).
  browser->press(QStringLiteral("e"));
  EXPECT_TRUE(shows(QStringLiteral("#talk-line"), QStringLiteral("<img src=x onerror=alert(5)>")));
  EXPECT_EQ(chars(QStringLiteral("#talk-name")), 40);
  EXPECT_TRUE(browser->text(QStringLiteral("#talk-name")).startsWith(u"<script>alert(4)</script>"));
  browser->press(QStringLiteral("e"));
  // The second line has 100,000 letters, of which 200 are shown.
  EXPECT_TRUE(shows(QStringLiteral("#talk-line"), QString(200, u'W')));
  EXPECT_TRUE(inside_window(QStringLiteral("#talk")));
  shot(QStringLiteral("hostile-play"));
  browser->press(QStringLiteral("e"));
  // A line that is a number is shown as its text.
  EXPECT_TRUE(shows(QStringLiteral("#talk-line"), QStringLiteral("7")));

  browser->press(QStringLiteral("n"));
  // The second level's sides of 10^9 cells must lead to a note, not to an attempt to draw it.
  EXPECT_TRUE(shows(QStringLiteral("#note"), QStringLiteral("This level is too large to play here.")));
  browser->press(QStringLiteral("n"));
  // A width of -4 and a height that is no number leave no cells at all.
  EXPECT_TRUE(shows(QStringLiteral("#note"), QStringLiteral("This level is empty.")));
  EXPECT_EQ(browser->alert_text(), QString());
}
// Field, 7 by 8 (all of it in the window in either view), everyone drawn as a disc (no
// pictures): the hero at (3, 3); a chaser at (6, 0); a patrol at (4, 5) between cells of a ground
// that is not walked on; an enemy of a behaviour the rules do not know at (1, 6). Spring, 6 by 6:
// a hero of 10 hp beside an enemy that strikes back for 5, above an item that heals and a heart
// that heals by its kind.
Json rules_game(const Art& a) {
  // 7 by 8 cells make 56 entries.
  Json field_ground = row_of(a.ground, 56);
  // In a row of 7, 5 * 7 + 3 = 38 is cell (3, 5) and 5 * 7 + 6 = 41 is cell (6, 5). That leaves
  // the patrol only the cells (4, 5) and (5, 5) to walk on.
  field_ground[5 * 7 + 3] = field_ground[5 * 7 + 6] = a.water;
  // The hero's 99 hp keep the chaser's repeated blows from starting the level again during the
  // test.
  const Json field = {
      {"id", "field"}, {"name", "Field"}, {"w", 7}, {"h", 8}, {"ground", field_ground}, {"objects", Json(56, nullptr)},
      {"entities",
       {{{"id", "h"}, {"kind", "player"}, {"name", "Hero"}, {"x", 3}, {"y", 3}, {"hp", 99}},
        {{"id", "c"}, {"kind", "enemy"}, {"name", "Hound"}, {"x", 6}, {"y", 0}, {"behaviour", "chase"}, {"speed", 6}},
        {{"id", "p"}, {"kind", "enemy"}, {"name", "Guard"}, {"x", 4}, {"y", 5}, {"behaviour", "patrol"}, {"speed", 2}},
        {{"id", "s"}, {"kind", "enemy"}, {"name", "Dancer"}, {"x", 1}, {"y", 6}, {"behaviour", "dance"}, {"speed", 6}}}}};
  // Herb heals through its effect although its kind is another, while Heart has no effect given
  // and must heal through its kind.
  const Json spring = {
      {"id", "spring"}, {"name", "Spring"}, {"w", 6}, {"h", 6}, {"ground", row_of(a.ground, 36)}, {"objects", Json(36, nullptr)},
      {"entities",
       {{{"id", "h"}, {"kind", "player"}, {"name", "Hero"}, {"x", 1}, {"y", 1}, {"hp", 10}, {"speed", 8}},
        {{"id", "t"}, {"kind", "enemy"}, {"name", "Thorn"}, {"x", 2}, {"y", 1}, {"hp", 50}, {"damage", 5}},
        {{"id", "i"}, {"kind", "item"}, {"name", "Herb"}, {"x", 1}, {"y", 2}, {"itemKind", "gem"}, {"effect", "heal"}},
        {{"id", "j"}, {"kind", "item"}, {"name", "Heart"}, {"x", 1}, {"y", 3}, {"itemKind", "heart"}}}}};
  return {{"title", "Rules"}, {"startMap", "field"}, {"maps", {field, spring}}};
}

// Stores the game before each test, since other suites write to the same one, and begins each test
// inside the level, past the title screen.
class RulesGame : public PlayPage {
 protected:
  void SetUp() override {
    PlayPage::SetUp();
    if (IsSkipped()) return;
    art = kit(world->ann_game);
    ASSERT_FALSE(art.water.empty()) << "the house kit has no ground that is not walked on";
    ASSERT_EQ(world->as(world->bob, "PUT", "/api/projects/" + world->bob_game, {{"name", "Rules"}, {"def", rules_game(art)}}).status,
              200);
    ASSERT_TRUE(browser->open(url(world->bob_game))) << browser->why().toStdString();
    browser->press(kEnter);
    ASSERT_TRUE(QTest::qWaitFor([] { return visible(QStringLiteral("#level")); }, 5000));
  }
  // Whether a disc of the colour is drawn in the middle of each cell.
  static bool discs_at(const QImage& img, const View& v, std::initializer_list<QPoint> cells, const char* colour) {
    // Compares only the pixel in each cell's middle, which the disc covers.
    return std::all_of(cells.begin(), cells.end(), [&](QPoint c) { return near_colour(img.pixelColor(v.middle(c.x(), c.y())), QColor(colour)); });
  }
  // Needed beside discs_at() to show that an enemy has left its old cell and is not just drawn in
  // a new one.
  static bool no_disc_at(const QImage& img, const View& v, QPoint c, const char* colour) {
    return !near_colour(img.pixelColor(v.middle(c.x(), c.y())), QColor(colour));
  }
  Art art;
};

// The colour in which the page fills the disc of an enemy without a picture.
constexpr const char* kEnemyDisc = "#ff5f6d";

TEST_F(RulesGame, AChaserClosesInAPatrolTurnsAndComesBackAnUnknownBehaviourStandsStill) {
  View v = view_of(world->bob_game, world->bob);
  v.hero = {3, 3};
  QImage img;
  // Takes screenshots for up to 8 seconds until the cells in at have a disc and not_at has none.
  // The last one stays in img for later checks, and in every one the enemy at (1, 6) must still be
  // there.
  const auto seen = [&](std::initializer_list<QPoint> at, QPoint not_at) {
    return QTest::qWaitFor([&] {
      img = browser->screenshot();
      EXPECT_TRUE(discs_at(img, v, {{1, 6}}, kEnemyDisc)) << "the enemy of an unknown behaviour left (1, 6)";
      return discs_at(img, v, at, kEnemyDisc) && no_disc_at(img, v, not_at, kEnemyDisc);
    }, 8000);
  };
  // The chaser goes the longer way first and stops beside the hero, where it strikes.
  EXPECT_TRUE(seen({{3, 2}}, {6, 0})) << "the chaser did not come to (3, 2)";
  // Hound has no damage in its data, and its blow is expected to cost 1.
  EXPECT_TRUE(shows(QStringLiteral("#toast"), QStringLiteral("Hound hits you: -1 hp")));
  shot(QStringLiteral("rules-chase"));
  // The three waits follow one another in time, each starting where the last ended: out to (5, 5),
  // back to (4, 5) and out again, which shows a turn at both ends.
  EXPECT_TRUE(seen({{5, 5}}, {4, 5})) << "the patrol did not walk along its row";
  EXPECT_TRUE(seen({{4, 5}}, {5, 5})) << "the patrol did not turn at the water and come back";
  EXPECT_TRUE(seen({{5, 5}}, {4, 5})) << "the patrol did not turn at the other water";
  // Uses the last screenshot of seen(): the chaser is still beside the hero and has not gone on to
  // its cell.
  EXPECT_TRUE(discs_at(img, v, {{3, 2}, {1, 6}}, kEnemyDisc));
  EXPECT_EQ(browser->text(QStringLiteral("#cell")), u"Cell 3, 3");
}

TEST_F(RulesGame, AHealRaisesTheHpNeverAboveTheHerosStartingHp) {
  browser->press(QStringLiteral("n"));
  ASSERT_TRUE(shows(QStringLiteral("#level-name"), QStringLiteral("Level 2 of 2 · Spring")));
  EXPECT_TRUE(shows(QStringLiteral("#hp"), QStringLiteral("HP 10 / 10")));
  // Thorn's 5 damage takes the hero from 10 to 5 hp.
  browser->press(kRight);  // a blow, and Thorn strikes back
  EXPECT_TRUE(shows(QStringLiteral("#hp"), QStringLiteral("HP 5 / 10")));
  browser->press(kDown);
  EXPECT_TRUE(shows(QStringLiteral("#cell"), QStringLiteral("Cell 1, 2")));
  // Herb adds 3 to the remaining 5.
  EXPECT_TRUE(shows(QStringLiteral("#hp"), QStringLiteral("HP 8 / 10")));
  EXPECT_EQ(browser->text(QStringLiteral("#toast")), u"Herb: +3 hp");
  browser->press(kDown);  // a heart heals by its kind, up to the starting 10
  EXPECT_TRUE(shows(QStringLiteral("#cell"), QStringLiteral("Cell 1, 3")));
  // 8 + 3 would be 11, so the hp stop at 10; the toast still names the full 3.
  EXPECT_TRUE(shows(QStringLiteral("#hp"), QStringLiteral("HP 10 / 10")));
  EXPECT_EQ(browser->text(QStringLiteral("#toast")), u"Heart: +3 hp");
  // Items that heal do not pay coins as well.
  EXPECT_EQ(browser->text(QStringLiteral("#coins")), u"Coins 0");
}

// A game of people and an enemy but no hero: the page says so and draws the level around its middle.
TEST_F(PlayPage, AGameWithoutAHeroSaysSoAndStillDrawsItsLevel) {
  const Art art = kit(world->ann_game);
  // No entity is of the kind player; the hound is a chaser that has nobody to chase.
  const Json level = {
      {"id", "ruins"}, {"name", "Ruins"}, {"w", 5}, {"h", 5}, {"ground", row_of(art.ground, 25)}, {"objects", Json(25, nullptr)},
      {"entities",
       {{{"id", "n"}, {"kind", "npc"}, {"name", "Ola"}, {"x", 1}, {"y", 1}, {"dialogue", {"Hi."}}},
        {{"id", "c"}, {"kind", "enemy"}, {"name", "Hound"}, {"x", 3}, {"y", 3}, {"behaviour", "chase"}, {"speed", 6}}}}};
  const Json def = {{"title", "Ruins"}, {"startMap", "ruins"}, {"maps", {level}}};
  ASSERT_EQ(world->as(world->bob, "PUT", "/api/projects/" + world->bob_game, {{"name", "Ruins"}, {"def", def}}).status, 200);
  ASSERT_TRUE(browser->open(url(world->bob_game))) << browser->why().toStdString();
  browser->press(kEnter);
  ASSERT_TRUE(QTest::qWaitFor([] { return visible(QStringLiteral("#level")); }, 5000));
  EXPECT_TRUE(shows(QStringLiteral("#note"), QStringLiteral("This level has no hero yet: place one in the Game Launcher.")));
  EXPECT_TRUE(visible(QStringLiteral("#note")));
  EXPECT_EQ(browser->text(QStringLiteral("#hp")), u"HP -");
  // Without a hero there is no cell to name.
  EXPECT_EQ(browser->text(QStringLiteral("#cell")), u"");
  // Both keys need a hero. They must change nothing here and cause no console error, which
  // TearDown() would report.
  browser->press(kRight);
  browser->press(QStringLiteral("e"));
  View v = view_of(world->bob_game, world->bob);
  v.hero = {2, 2};  // the middle of the map is where a hero's cell would be
  const QImage img = shot(QStringLiteral("no-hero"));
  const QSize ground_size(int(v.tw), int(v.th + (v.iso ? 12 : 0)));
  // Nobody stands at (4, 0), so its ground can be seen.
  expect_art(img, art.ground_art, ground_size, v.middle(4, 0) - QPoint(ground_size.width() / 2, int(v.th / 2)), "ground at (4, 0)", true);
  EXPECT_TRUE(near_colour(img.pixelColor(v.middle(1, 1)), QColor("#45e3ff"))) << "the person at (1, 1)";
  // Despite its speed of 6 the chaser is still on the cell where it was placed.
  EXPECT_TRUE(near_colour(img.pixelColor(v.middle(3, 3)), QColor(kEnemyDisc))) << "the enemy at (3, 3)";
  // The "e" pressed above has opened no talk.
  EXPECT_FALSE(visible(QStringLiteral("#talk")));
}

// A person changed as the editor's inspector changes it (its fields' own edits) is played as changed.
TEST_F(PlayPage, APersonEditedInTheInspectorTalksAsEdited) {
  Json ola = {{"id", "n"}, {"kind", "npc"}, {"name", "Ola"}, {"x", 2}, {"y", 1}, {"dialogue", {"Hi."}}, {"mood", "calm"}};
  // The edits turn the lines from "Hi." into "Hi." and an empty one, then fill in "Fresh bread!"
  // and move it up by one, so it has to be spoken first.
  ASSERT_TRUE(person::set_name(ola, QStringLiteral("Olwen the Baker")));
  ASSERT_TRUE(person::add_line(ola));
  ASSERT_TRUE(person::set_line(ola, 1, QStringLiteral("Fresh bread!")));
  ASSERT_TRUE(person::move_line(ola, 1, -1));
  const std::string ground = kit(world->ann_game).ground;
  // Hero and person stand side by side at (1, 1) and (2, 1), so the talk needs no walking.
  const Json level = {{"id", "yard"}, {"name", "Yard"}, {"w", 6}, {"h", 6}, {"ground", row_of(ground, 36)},
                      {"objects", Json(36, nullptr)},
                      {"entities", {{{"id", "h"}, {"kind", "player"}, {"name", "Hero"}, {"x", 1}, {"y", 1}}, ola}}};
  const Json def = {{"title", "Yard"}, {"startMap", "yard"}, {"maps", {level}}};
  ASSERT_EQ(world->as(world->bob, "PUT", "/api/projects/" + world->bob_game, {{"name", "Yard"}, {"def", def}}).status, 200);
  ASSERT_TRUE(browser->open(url(world->bob_game))) << browser->why().toStdString();
  browser->press(kEnter);
  ASSERT_TRUE(QTest::qWaitFor([] { return visible(QStringLiteral("#level")); }, 5000));
  browser->press(QStringLiteral("e"));
  // The moved line comes first and the old one second, which shows that both the new text and the
  // new order were stored.
  EXPECT_TRUE(shows(QStringLiteral("#talk-line"), QStringLiteral("Fresh bread!")));
  EXPECT_EQ(browser->text(QStringLiteral("#talk-name")), u"Olwen the Baker");
  browser->press(QStringLiteral(" "));
  EXPECT_TRUE(shows(QStringLiteral("#talk-line"), QStringLiteral("Hi.")));
}
}  // namespace
