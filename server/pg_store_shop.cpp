// Assets, listings and purchases in the PostgreSQL store.
#include "server/pg_store.h"

void PgStore::insert_asset(PgConn& c, int64_t user_id, const Asset& a) {
  c.run("INSERT INTO assets(id, maker_id, name, prompt) VALUES ($1, $2, $3, $4)",
        PgParams().add(a.id).add(user_id).add(a.name).add(a.prompt));
  for (size_t n = 0; n < a.frames.size(); ++n)
    c.run("INSERT INTO asset_frames(asset_id, n, png) VALUES ($1, $2, $3)",
          PgParams().add(a.id).add(int64_t(n)).add_bytes(a.frames[n]));
  grant(c, user_id, a.id, false);
}

void PgStore::add_asset(int64_t user_id, const Asset& a) {
  write([&](PgConn& c) {
    insert_asset(c, user_id, a);
    return true;
  });
}

Charge PgStore::generate(int64_t user_id, const std::string& project_id, int64_t price, const Asset& a) {
  return write([&](PgConn& c) {
    PgResult coins = c.run("SELECT coins FROM users WHERE id = $1 FOR UPDATE", PgParams().add(user_id));
    PgResult game = c.run("SELECT 1 FROM games WHERE id = $1 AND owner_id = $2", PgParams().add(project_id).add(user_id));
    if (game.rows() == 0 || coins.rows() == 0) return Charge::refused(Outcome::NotFound, price);
    if (coins.whole(0, 0) < price) return Charge::refused(Outcome::Short, price);
    c.run("UPDATE users SET coins = coins - $1 WHERE id = $2", PgParams().add(price).add(user_id));
    insert_asset(c, user_id, a);
    return Charge{Outcome::Ok, price, a.id, a.name};
  });
}

std::optional<std::string> PgStore::asset_frame(const std::string& asset_id, int n) {
  return read([&](PgConn& c) -> std::optional<std::string> {
    PgResult r = c.run("SELECT png FROM asset_frames WHERE asset_id = $1 AND n = $2",
                       PgParams().add(asset_id).add(int64_t(n)), true);
    if (r.rows() == 0) return std::nullopt;
    return r.text(0, 0);
  });
}

std::vector<OwnedAsset> PgStore::owned_assets(int64_t user_id) {
  return read([&](PgConn& c) {
    PgResult r = c.run("SELECT a.id, a.name, a.prompt, o.from_store FROM owned o JOIN assets a ON a.id = o.asset_id "
                       "WHERE o.user_id = $1 ORDER BY o.seq",
                       PgParams().add(user_id));
    std::vector<OwnedAsset> out;
    for (int i = 0; i < r.rows(); ++i) out.push_back({r.text(i, 0), r.text(i, 1), r.text(i, 2), r.truth(i, 3)});
    return out;
  });
}

std::vector<ListingRow> PgStore::listings(int64_t user_id, const std::string& tag, bool with_adult) {
  return read([&](PgConn& c) {
    PgResult r = c.run(
        "SELECT l.id, l.asset_id, l.name, l.tag, l.descr, l.price, l.adult, l.seller_id = $1, "
        "EXISTS (SELECT 1 FROM owned o WHERE o.user_id = $1 AND o.asset_id = l.asset_id) "
        "FROM listings l WHERE ($2::text = '' OR l.tag = $2) AND ($3::boolean OR NOT l.adult) ORDER BY l.seq",
        PgParams().add(user_id).add(tag).add(with_adult));
    std::vector<ListingRow> out;
    for (int i = 0; i < r.rows(); ++i)
      out.push_back({r.text(i, 0), r.text(i, 1), r.text(i, 2), r.text(i, 3), r.text(i, 4), r.whole(i, 5),
                     r.truth(i, 6), r.truth(i, 7), r.truth(i, 8)});
    return out;
  });
}

std::optional<std::string> PgStore::put_listing(int64_t user_id, const ListingInput& in) {
  return write([&](PgConn& c) -> std::optional<std::string> {
    PgResult made = c.run("SELECT 1 FROM assets WHERE id = $1 AND maker_id = $2", PgParams().add(in.asset_id).add(user_id));
    if (made.rows() == 0) return std::nullopt;
    // A re-listed asset keeps its listing and its id.
    PgResult r = c.run(
        "INSERT INTO listings(id, seller_id, asset_id, name, price, tag, adult, descr) "
        "VALUES ($1, $2, $3, $4, $5, $6, $7, $8) ON CONFLICT (asset_id) DO UPDATE SET name = EXCLUDED.name, "
        "price = EXCLUDED.price, tag = EXCLUDED.tag, adult = EXCLUDED.adult, descr = EXCLUDED.descr "
        "WHERE listings.seller_id = EXCLUDED.seller_id RETURNING id",
        PgParams().add(in.new_id).add(user_id).add(in.asset_id).add(in.name).add(in.price).add(in.tag).add(in.adult)
            .add(in.desc));
    if (r.rows() == 0) return std::nullopt;
    return r.text(0, 0);
  });
}

namespace {
// The listing and the buyer as committed now, in one query, without locks; found false when either
// is missing.
Sale look(PgConn& c, int64_t user_id, const std::string& listing_id) {
  PgResult r = c.run("SELECT l.seller_id, l.price, l.adult, l.asset_id, l.name, u.coins, u.adult_ok, "
                     "EXISTS (SELECT 1 FROM owned o WHERE o.user_id = $1 AND o.asset_id = l.asset_id) "
                     "FROM listings l JOIN users u ON u.id = $1 WHERE l.id = $2",
                     PgParams().add(user_id).add(listing_id));
  if (r.rows() == 0) return {};
  return {true, r.whole(0, 0), r.whole(0, 1), r.truth(0, 2), r.text(0, 3), r.text(0, 4),
          r.truth(0, 6), r.truth(0, 7), r.whole(0, 5)};
}

bool moves_nothing(const Transfer& t) { return t.outcome == Outcome::Ok && t.charge == 0 && t.credit == 0; }
}  // namespace

Charge PgStore::buy(int64_t user_id, const std::string& listing_id, const SaleTerms& terms) {
  // An asset the buyer owns already (ownership is never taken back) that the terms let go for
  // nothing is answered from a read: nothing is written, nothing locked.
  const Sale seen = read([&](PgConn& c) { return look(c, user_id, listing_id); });
  if (seen.found && seen.buyer_owns && moves_nothing(terms(seen)))
    return Charge{Outcome::Ok, seen.price, seen.asset_id, seen.name};
  return write([&](PgConn& c) {
    // No lock on the listing: a purchase that read the price before a re-price committed is
    // simply the earlier of the two, and charges the price it read. (A shared lock on the one row
    // every buyer of it reads made each purchase write to it.)
    Sale sale = look(c, user_id, listing_id);
    if (!sale.found) return Charge::refused(terms(sale).outcome);
    // The first look says whether the seller will be paid. Only then is the seller's account
    // locked as well, with the buyer's, in the order of their ids, so two purchases between them
    // cannot deadlock; a purchase that pays nobody locks the buyer alone, and the store's
    // purchases do not all queue behind one seller.
    const bool pays = terms(sale).credit > 0;
    PgResult u = c.run("SELECT id, coins, adult_ok FROM users WHERE id IN ($1, $2) ORDER BY id FOR UPDATE",
                       PgParams().add(user_id).add(pays ? sale.seller : user_id));
    for (int i = 0; i < u.rows(); ++i)
      if (u.whole(i, 0) == user_id) sale.buyer_coins = u.whole(i, 1), sale.buyer_adult_ok = u.truth(i, 2);
    // Read again once locked: a purchase of the same asset that held the lock may have granted it.
    PgResult o = c.run("SELECT 1 FROM owned WHERE user_id = $1 AND asset_id = $2", PgParams().add(user_id).add(sale.asset_id));
    sale.buyer_owns = o.rows() == 1;
    const Transfer t = terms(sale);
    if (t.outcome != Outcome::Ok) return Charge::refused(t.outcome, sale.price);
    if (t.charge) c.run("UPDATE users SET coins = coins - $1 WHERE id = $2", PgParams().add(t.charge).add(user_id));
    // A credit the first look did not foresee takes the seller's lock now; the rare deadlock that
    // may make is broken by the server and the purchase run again.
    if (t.credit) c.run("UPDATE users SET coins = coins + $1 WHERE id = $2", PgParams().add(t.credit).add(sale.seller));
    grant(c, user_id, sale.asset_id, true);
    return Charge{Outcome::Ok, sale.price, sale.asset_id, sale.name};
  });
}

bool PgStore::remove_listing(int64_t user_id, const std::string& listing_id) {
  return write([&](PgConn& c) {
    return c.run("DELETE FROM listings WHERE id = $1 AND seller_id = $2", PgParams().add(listing_id).add(user_id))
               .changed() == 1;
  });
}
