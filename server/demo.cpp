/*
 * Fills a store with a seller's listings and a demo account's games, then hands back a new
 * password for the demo account. Content is added only by the call that created the account, so
 * running it again duplicates nothing, while the demo password is replaced each time.
 */
#include "server/demo.h"

#include "server/crypto.h"
#include "server/editor_payload.h"
#include "server/house_kit.h"
#include "server/http_util.h"
#include "server/sprite.h"

namespace {
struct Stock {
  const char* name;
  const char* tag;
  int price;
  bool adult;
  const char* desc;
};

// Rows fill Stock by position. Prices run from 0 to 120, below the 200 coins the demo account
// starts with.
const Stock kStock[] = {
    {"Brass knight", "characters", 60, false, "A knight in polished brass armour, loyal to the lantern guild."},
    {"Wandering bard", "characters", 0, false, "Sings for supper in every village square."},
    {"Grumpy postbox with legs", "creatures", 40, false, "Delivers letters, complains about it."},
    {"Blue slime", "creatures", 0, false, "Bouncy, harmless and always glad to see you."},
    {"Lantern keeper house", "buildings", 120, false, "A warm cottage with a lantern in every window."},
    {"Stone tower", "buildings", 80, false, "Tall enough to see the next village."},
    {"Old oak tree", "nature", 0, false, "Shade for a picnic, roots for a hiding place."},
    {"Mossy rock", "nature", 10, false, "A rock. Mossy. Very dependable."},
    {"Red potion", "items", 15, false, "Restores a little courage."},
    {"Silver sword", "items", 50, false, "Light, sharp and a little bit shiny."},
    {"Yellow cart", "vehicles", 70, false, "Carries turnips, treasure or friends."},
    {"Purple night terror", "creatures", 90, true, "Grown-up artwork: a creature from the darkest dreams."},
};

// Another instance starting beside this one may add the account first: then it is theirs to fill.
int64_t account(Store& store, const char* email, int64_t coins, bool& created) {
  created = false;
  if (auto c = store.credentials(email)) return c->id;
  // The comma expression sets created before the new id is returned. The random password goes no
  // further than its hash, so nobody is told it.
  if (auto id = store.add_user(email, hash_password(random_password()), coins)) return created = true, *id;
  // No id came back, so look again: an account added since the first lookup is used, with created
  // still false. Finding none is a real failure and throws.
  auto c = store.credentials(email);
  if (!c) throw std::runtime_error(std::string("cannot add the demo account ") + email);
  return c->id;
}

void stock_store(Store& store, int64_t seller) {
  for (const Stock& s : kStock) {
    // The listing refers to its asset by a.id, so the asset is built and stored first.
    Asset a{random_id(), s.name, s.name, sprite_frames(s.name)};
    store.add_asset(seller, a);
    store.put_listing(seller, {random_id(), a.id, s.name, s.tag, s.desc, s.price, s.adult});
  }
}

void add_games(Store& store, int64_t user) {
  const Json& sample = sample_game();
  const int64_t now = now_ms();
  store.add_game(user, new_game(jr::str(sample, "name"), jr::object(sample, "def"), true, now));
  Json fresh = {{"title", "Untitled Adventure"}, {"template", "iso"}, {"version", 1}};
  // Dated 60000 ms, one minute, before the sample game; both times come from the same clock
  // reading.
  store.add_game(user, new_game("Untitled Adventure", fresh, false, now - 60000));
}
}  // namespace

std::string seed_demo(Store& store) {
  bool created = false;
  int64_t seller = account(store, kDemoSeller, 0, created);
  if (created) stock_store(store, seller);
  // This call overwrites created, so the seller's stocking has to be decided before it.
  int64_t demo = account(store, kDemoEmail, 200, created);
  if (created) add_games(store, demo);
  const std::string password = random_password();
  store.set_password(demo, hash_password(password));
  return password;
}
