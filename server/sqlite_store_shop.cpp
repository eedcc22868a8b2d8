// The store's listings and purchases in the SQLite store.
#include "server/sqlite_store.h"

std::vector<ListingRow> SqliteStore::listings(int64_t user_id, const std::string& tag, bool with_adult) {
  auto r = readers_.lease();
  Stmt s(*r,
         "SELECT l.id, l.asset_id, l.name, l.tag, l.descr, l.price, l.adult, l.seller_id = ?1, "
         "EXISTS (SELECT 1 FROM owned o WHERE o.user_id = ?1 AND o.asset_id = l.asset_id) "
         "FROM listings l WHERE (?2 = '' OR l.tag = ?2) AND (?3 = 1 OR l.adult = 0) ORDER BY l.seq");
  // The user id also feeds two computed columns: whether the reader is the seller, and whether the
  // reader already owns the asset.
  s.bind(1, user_id).bind(2, tag).bind(3, int64_t(with_adult));
  std::vector<ListingRow> out;
  while (s.step())
    out.push_back({s.text(0), s.text(1), s.text(2), s.text(3), s.text(4), s.whole(5), s.whole(6) != 0,
                   s.whole(7) != 0, s.whole(8) != 0});
  return out;
}

std::optional<std::string> SqliteStore::put_listing(int64_t user_id, const ListingInput& in) {
  auto lock = write_lock();
  Tx tx(db_);
  // Having bought an asset is not enough to list it; only its maker gets past this.
  Stmt made(db_, "SELECT 1 FROM assets WHERE id = ?1 AND maker_id = ?2");
  if (!made.bind(1, in.asset_id).bind(2, user_id).step()) return std::nullopt;
  // An asset already listed keeps its listing id and its place in the order; new_id is used only
  // for a first listing.
  Stmt old(db_, "SELECT id FROM listings WHERE asset_id = ?1");
  std::string id = old.bind(1, in.asset_id).step() ? old.text(0) : std::string();
  // Both statements number their parameters alike, so one set of binds serves either. The choice
  // has to be made before id is filled in below.
  Stmt s(db_, id.empty()
      ? "INSERT INTO listings(id, seller_id, asset_id, name, price, tag, adult, descr, seq) VALUES "
        "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, (SELECT COALESCE(MAX(seq), 0) + 1 FROM listings))"
      : "UPDATE listings SET name = ?4, price = ?5, tag = ?6, adult = ?7, descr = ?8 "
        "WHERE id = ?1 AND seller_id = ?2 AND asset_id = ?3");
  if (id.empty()) id = in.new_id;
  s.bind(1, id).bind(2, user_id).bind(3, in.asset_id).bind(4, in.name).bind(5, in.price);
  s.bind(6, in.tag).bind(7, int64_t(in.adult)).bind(8, in.desc).run();
  tx.commit();
  return id;
}

Charge SqliteStore::buy(int64_t user_id, const std::string& listing_id, const SaleTerms& terms) {
  auto lock = write_lock();
  Tx tx(db_);
  Sale sale;
  Stmt s(db_, "SELECT seller_id, asset_id, name, price, adult FROM listings WHERE id = ?1");
  if (s.bind(1, listing_id).step()) {
    sale = {true, s.whole(0), s.whole(3), s.whole(4) != 0, s.text(1), s.text(2)};
    Stmt u(db_, "SELECT coins, adult_ok FROM users WHERE id = ?1");
    if (u.bind(1, user_id).step()) sale.buyer_coins = u.whole(0), sale.buyer_adult_ok = u.whole(1) != 0;
    sale.buyer_owns = owns_asset(user_id, sale.asset_id);
  }
  // terms decides even when no listing was found, and its view of coins and ownership cannot go
  // stale under the lock. It must not call a writing method of this store, as mu_ is already held.
  const Transfer t = terms(sale);
  if (t.outcome != Outcome::Ok) return Charge::refused(t.outcome, sale.price);
  // Charge and credit are separate amounts: with 10 and 9, the buyer loses 10 and the seller gains
  // 9. The commit makes both and the grant final together.
  if (t.charge) add_coins(user_id, -t.charge);
  if (t.credit) add_coins(sale.seller, t.credit);
  grant(user_id, sale.asset_id, true);
  tx.commit();
  return {Outcome::Ok, sale.price, sale.asset_id, sale.name};
}

bool SqliteStore::remove_listing(int64_t user_id, const std::string& listing_id) {
  auto lock = write_lock();
  Stmt s(db_, "DELETE FROM listings WHERE id = ?1 AND seller_id = ?2");
  s.bind(1, listing_id).bind(2, user_id).run();
  // False covers both an unknown listing and one that belongs to another seller.
  return db_.changes() == 1;
}
