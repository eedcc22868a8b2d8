/*
 * Holds the table of objects that can stand on a cell and turns a row of it into SVG text. A row
 * ties an id and its shelf data to a drawer; object_svg makes a stage for the wanted view, lets
 * the row's drawer paint on it and returns the text. The table is fixed after its first use, so
 * rows can be handed round by reference, while a picture is drawn afresh on every call.
 */
#include "server/kit/objects.h"

#include "server/kit/object_drawers.h"

// Rows are filled by position: id, name, category, block, drawer. The block flag is what sets the
// oak (true) apart from the flowers (false), which don't bar the way. The static is built on the
// first call, once even if threads race for it, and lives until the program ends. Ids are not
// checked for duplicates here, so a new row needs one of its own.
const std::vector<ObjectKind>& object_kinds() {
  // Categories: BUILD shows Buildings, Nature, Dungeon, Platforming and Farm; BUY the rest.
  static const std::vector<ObjectKind> kinds = {
      {"house", "House", "Buildings", true, draw_house},
      {"cottage", "Cottage", "Buildings", true, draw_cottage},
      {"hut", "Round hut", "Buildings", true, draw_hut},
      {"cabin", "Log cabin", "Buildings", true, draw_cabin},
      {"inn", "Village inn", "Buildings", true, draw_inn},
      {"tower", "Stone tower", "Buildings", true, draw_tower},
      {"stall", "Market stall", "Buildings", true, draw_stall},
      {"tent", "Tent", "Buildings", true, draw_tent},
      {"well", "Well", "Buildings", true, draw_well},
      {"fountain", "Fountain", "Buildings", true, draw_fountain},
      {"wall", "Stone wall", "Buildings", true, draw_wall},
      {"fence", "Wooden fence", "Buildings", true, draw_fence},
      {"oak", "Oak tree", "Nature", true, draw_oak},
      {"pine", "Pine tree", "Nature", true, draw_pine},
      {"snowpine", "Snowy pine", "Nature", true, draw_snowpine},
      {"palm", "Palm tree", "Nature", true, draw_palm},
      {"bush", "Bush", "Nature", true, draw_bush},
      {"berrybush", "Berry bush", "Nature", true, draw_berrybush},
      {"rock", "Rock", "Nature", true, draw_rock},
      {"boulder", "Boulder", "Nature", true, draw_boulder},
      {"stump", "Tree stump", "Nature", true, draw_stump},
      {"log", "Fallen log", "Nature", true, draw_log},
      {"cactus", "Cactus", "Nature", true, draw_cactus},
      {"flowers", "Wild flowers", "Nature", false, draw_flowers},
      {"mushrooms", "Mushrooms", "Nature", false, draw_mushrooms},
      {"reeds", "Reeds", "Nature", false, draw_reeds},
      {"shells", "Seashells", "Nature", false, draw_shells},
      {"haybale", "Hay bale", "Farm", true, draw_haybale},
      {"scarecrow", "Scarecrow", "Farm", true, draw_scarecrow},
      {"wheat", "Wheat", "Farm", false, draw_wheat},
      {"pumpkins", "Pumpkins", "Farm", false, draw_pumpkins},
      {"pillar", "Stone pillar", "Dungeon", true, draw_pillar},
      {"brazier", "Brazier", "Dungeon", true, draw_brazier},
      {"crystals", "Crystals", "Dungeon", true, draw_crystals},
      {"brickblock", "Brick block", "Platforming", true, draw_brickblock},
      {"steppingstones", "Stepping stones", "Platforming", false, draw_steppingstones},
      {"chair", "Chair", "Furniture", true, draw_chair},
      {"table", "Table", "Furniture", true, draw_table},
      {"stool", "Stool", "Furniture", true, draw_stool},
      {"bed", "Bed", "Furniture", true, draw_bed},
      {"bookshelf", "Bookshelf", "Furniture", true, draw_bookshelf},
      {"dresser", "Drawers", "Furniture", true, draw_dresser},
      {"fireplace", "Fireplace", "Furniture", true, draw_fireplace},
      {"armchair", "Armchair", "Furniture", true, draw_armchair},
      {"lamp", "Street lamp", "Lighting", true, draw_lamp},
      {"torch", "Torch", "Lighting", true, draw_torch},
      {"lantern", "Lantern", "Lighting", false, draw_lantern},
      {"signpost", "Signpost", "Signs", true, draw_signpost},
      {"noticeboard", "Notice board", "Signs", true, draw_noticeboard},
      {"barrel", "Barrel", "Props", true, draw_barrel},
      {"crate", "Crate", "Props", true, draw_crate},
      {"sacks", "Grain sacks", "Props", true, draw_sacks},
      {"chest", "Chest", "Props", true, draw_chest},
      {"cart", "Hay cart", "Props", true, draw_cart},
      {"campfire", "Campfire", "Props", true, draw_campfire},
      {"bench", "Bench", "Decor", true, draw_bench},
      {"plant", "Potted plant", "Decor", true, draw_plant},
      {"umbrella", "Parasol", "Decor", true, draw_umbrella},
      {"snowman", "Snowman", "Decor", true, draw_snowman},
      {"sandcastle", "Sandcastle", "Decor", true, draw_sandcastle},
      {"towel", "Beach towel", "Decor", false, draw_towel},
  };
  return kinds;
}

// One drawer serves both views: it gives its points in cell coordinates and the stage, told the
// view at construction, turns them into picture points.
std::string object_svg(const ObjectKind& o, View view) {
  // Each picture gets a stage of its own, so that no shapes carry over from the object before.
  Stage s(view);
  // The pointer is called unchecked, so every row must name a drawer.
  o.draw(s);
  return s.text();
}
