// The shared sprite store: shelves, the age gate, buying, selling and unlisting.
#include "server/body_reader.h"
#include "server/editor_payload.h"
#include "server/crypto.h"
#include "server/http_util.h"
#include "server/routes.h"
#include "server/shop_rules.h"

namespace {
Json listing_json(const ListingRow& l) {
  Json frames = Json::array();
  // The numbers 0 to 3 are the frames that the image route's pattern accepts.
  for (int n = 0; n < 4; ++n) frames.push_back("/api/asset/" + l.asset_id + "/" + std::to_string(n));
  // A seller's own listing is reported as owned even when the row does not say so.
  return {{"id", l.id},     {"name", l.name}, {"price", l.price}, {"mine", l.mine},  {"owned", l.owned || l.mine},
          {"adult", l.adult}, {"tag", l.tag}, {"desc", l.desc},   {"frames", frames}};
}

bool adult_ok(Service& s, int64_t user) {
  auto u = s.store().user(user);
  // An account that no longer exists counts as not confirmed.
  return u && u->adult_ok;
}

void shelf(Service& s, const http::Request& req, http::Response& res, int64_t user) {
  const std::string tag = req.get_param_value("tag");
  // "18plus" is not passed to the store as a tag. The store is asked with an empty tag, and the
  // rows are narrowed to the adult ones below. An account without a confirmed age is not refused
  // here; it gets a 200 with "adultOk" false.
  const bool adult_shelf = tag == "18plus";
  if (!tag.empty() && !adult_shelf && !shop::is_sale_shelf(tag)) return send_error(res, 400, "unknown shelf");
  const bool ok = adult_ok(s, user);
  Json items = Json::array();
  for (const ListingRow& l : s.store().listings(user, adult_shelf ? "" : tag, ok))
    if (!adult_shelf || l.adult) items.push_back(listing_json(l));
  send_json(res, 200, {{"items", items}, {"adultOk", ok}});
}

void confirm_age(Service& s, const http::Request& req, http::Response& res, int64_t user) {
  Json body;
  if (!read_body(req, res, body)) return;
  BodyReader r(body);
  // The range only keeps the year to four digits; whether it is long enough ago is left to
  // adult_by.
  int64_t year = r.whole("birthYear", 1900, 9999);
  if (!r.ok()) return send_error(res, 400, r.error());
  std::time_t t = std::time(nullptr);
  std::tm today{};
  // The date is taken in UTC, so the result does not hang on the server's time zone. gmtime_r
  // fills this function's own tm, where gmtime would share one between threads.
  gmtime_r(&t, &today);
  if (!shop::adult_by(year, today))
    return send_json(res, 403, {{"error", "the 18+ shelf is for adults only"}, {"adultOk", false}});
  // Only the fact of the confirmation is handed to the store, not the birth year.
  s.store().set_adult(user);
  send_json(res, 200, {{"adultOk", true}});
}

// A game named by the body must be the account's own; an absent one is fine.
bool project_ok(Service& s, BodyReader& r, int64_t user) {
  // Callers read this result only after r.ok(), so a malformed body is answered with 400 before a
  // missing game is answered with 404.
  std::string project = r.text("projectId", 64, false);
  return project.empty() || (is_id(project) && s.store().game(user, project));
}

void buy(Service& s, const http::Request& req, http::Response& res, int64_t user) {
  Json body;
  if (!read_body(req, res, body)) return;
  BodyReader r(body);
  std::string listing = r.text("listingId", 64);
  // The price the buyer saw, when the app sends it: a listing re-priced since is not charged.
  const std::optional<int64_t> seen = r.optional_whole("price", 0, 1000000000);
  bool project = project_ok(s, r, user);
  if (!r.ok()) return send_error(res, 400, r.error());
  if (!project) return send_error(res, 404, "no such game");
  // The terms go to the store as a function, so the price the buyer saw is compared with the sale
  // the store has in hand and not with one read earlier.
  auto terms = [seen](const Sale& sale) { return shop::purchase_terms(sale, seen); };
  // A malformed id is turned into the store's own kind of refusal, so the outcome checks below
  // serve both.
  Charge c = is_id(listing) ? s.store().buy(user, listing, terms) : Charge::refused(Outcome::NotFound);
  if (c.outcome == Outcome::NotFound) return send_error(res, 404, "no such listing");
  // This refusal and the next both carry the price, so the app can show it without fetching the
  // shelf again.
  if (c.outcome == Outcome::Changed)
    return send_json(res, 409, {{"error", "the price of this sprite has changed since you saw it"}, {"price", c.price}});
  if (c.outcome == Outcome::Short)
    return send_json(res, 402, {{"error", "not enough Brassbits"}, {"price", c.price}});
  send_json(res, 200, {{"sprite", "img:" + c.asset_id}, {"name", c.name}, {"marker", asset_marker(c.asset_id)},
                       {"assetId", c.asset_id}});
}

// An empty result means one thing, an unknown shelf. After a field error the half-filled input is
// returned and the error stays in r, so the caller must look at r.ok() before using either.
std::optional<ListingInput> read_listing(BodyReader& r) {
  ListingInput in;
  in.new_id = random_id();
  in.asset_id = r.text("assetId", 64);
  in.name = r.text("name", 60, false);
  if (in.name.empty()) in.name = "Sprite";
  in.price = r.whole("price", 0, 500);
  in.tag = r.text("tag", 32);
  in.adult = r.truth("adult", false);
  in.desc = r.text("desc", 140, false);
  if (r.ok() && !shop::is_sale_shelf(in.tag)) return std::nullopt;
  return in;
}

void sell(Service& s, const http::Request& req, http::Response& res, int64_t user) {
  Json body;
  if (!read_body(req, res, body)) return;
  BodyReader r(body);
  // The game and the listing are both read before the first check, so one r.ok() covers all fields
  // of the body.
  bool project = project_ok(s, r, user);
  auto in = read_listing(r);
  if (!r.ok()) return send_error(res, 400, r.error());
  if (!in) return send_error(res, 400, "unknown shelf");
  // The range in read_listing runs from 0 to 500 and cannot express the gap between 0 and 5, so a
  // price of 3 gets through there and is left to this rule.
  if (!shop::price_allowed(in->price)) return send_error(res, 400, "\"price\" must be 0 or a whole number from 5 to 500");
  if (!project) return send_error(res, 404, "no such game");
  // The answer uses the id put_listing gives back, not the new_id that went in.
  auto id = is_id(in->asset_id) ? s.store().put_listing(user, *in) : std::nullopt;
  if (!id) return send_error(res, 404, "no sprite of yours has that id");
  send_json(res, 200, {{"ok", true}, {"id", *id}});
}

void unlist(Service& s, const http::Request& req, http::Response& res, int64_t user) {
  const std::string id = req.get_param_value("id");
  // The id is tested first, so a malformed one never reaches the store. The user goes along with
  // it, and someone else's listing gets the same answer as a missing one.
  if (!is_id(id) || !s.store().remove_listing(user, id)) return send_error(res, 404, "no listing of yours has that id");
  send_json(res, 200, {{"ok", true}});
}
}  // namespace

// Three of these routes share the path /api/shop and differ only by method. All need a signed-in
// account, because every handler works on that user's listings, coins or age mark.
void add_shop_routes(http::Router& svr, Service& s) {
  using Req = http::Request;
  using Res = http::Response;
  svr.Get("/api/shop", s.bearer([&s](const Req& q, Res& r, int64_t u) { shelf(s, q, r, u); }));
  svr.Post("/api/shop/adult", s.bearer([&s](const Req& q, Res& r, int64_t u) { confirm_age(s, q, r, u); }));
  svr.Post("/api/shop/buy", s.bearer([&s](const Req& q, Res& r, int64_t u) { buy(s, q, r, u); }));
  svr.Post("/api/shop", s.bearer([&s](const Req& q, Res& r, int64_t u) { sell(s, q, r, u); }));
  svr.Delete("/api/shop", s.bearer([&s](const Req& q, Res& r, int64_t u) { unlist(s, q, r, u); }));
}
