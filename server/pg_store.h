#pragma once
// The Store on a PostgreSQL server, shared by any number of service instances. Each write is one
// transaction on a pooled connection; rows whose values a decision rests on (a buyer's coins, a
// listing's price, a game's revision) are locked for the transaction, so parallel requests on one
// instance or several serialise where they meet and coins always add up.
#include "server/pg_pool.h"
#include "server/store.h"

#include <optional>

class PgStore final : public Store {
 public:
  /// Connects (pool_size connections at most), brings the schema up to date; throws when the
  /// server cannot be reached or the schema is newer than this program. A statement that has no
  /// answer within answer_wait is given up (StoreUnavailable).
  PgStore(const std::string& conninfo, size_t pool_size,
          std::chrono::milliseconds answer_wait = std::chrono::seconds(5));

  std::optional<int64_t> add_user(const std::string& email, const std::string& pw_hash, int64_t coins) override;
  std::optional<Credentials> credentials(const std::string& email) override;
  void set_password(int64_t user_id, const std::string& pw_hash) override;
  std::optional<User> user(int64_t user_id) override;
  void set_adult(int64_t user_id) override;

  void add_session(int64_t user_id, const Session& s, int64_t now) override;
  std::optional<int64_t> user_of_id_token(const std::string& digest, int64_t now) override;
  std::optional<int64_t> rotate_refresh(const std::string& old_digest, int64_t now, const Session& next) override;

  std::optional<int64_t> take_attempt(const std::string& email, const std::string& address, int64_t since,
                                      int64_t now, const AttemptGate& gate) override;
  void give_back_attempt(int64_t id) override;

  DeviceStart add_device(const NewDevice& d, const DeviceGate& gate) override;
  DeviceState approve_device(const std::string& code, int64_t user_id, int64_t now) override;
  DeviceClaim claim_device(const std::string& secret_digest, int64_t now, const Session& next) override;

  std::vector<GameSummary> games(int64_t user_id) override;
  std::optional<Game> game(int64_t user_id, const std::string& id) override;
  std::optional<Game> public_game(const std::string& id) override;
  std::optional<int64_t> game_revision(int64_t owner, const std::string& id) override;
  void add_game(int64_t user_id, const Game& g) override;
  SaveResult save_game(int64_t user_id, const std::string& id, const GameUpdate& u, const SaveContext& c) override;
  KeepResult keep_copy(int64_t user_id, const std::string& id, const GameUpdate& u, const SaveContext& c) override;
  std::optional<std::vector<VersionInfo>> versions(int64_t user_id, const std::string& game_id) override;
  std::optional<Version> version(int64_t user_id, const std::string& game_id, const std::string& version_id) override;

  void add_asset(int64_t user_id, const Asset& a) override;
  Charge generate(int64_t user_id, const std::string& project_id, int64_t price, const Asset& a) override;
  std::optional<std::string> asset_frame(const std::string& asset_id, int n) override;
  std::vector<OwnedAsset> owned_assets(int64_t user_id) override;

  std::vector<ListingRow> listings(int64_t user_id, const std::string& tag, bool with_adult) override;
  std::optional<std::string> put_listing(int64_t user_id, const ListingInput& in) override;
  Charge buy(int64_t user_id, const std::string& listing_id, const SaleTerms& terms) override;
  bool remove_listing(int64_t user_id, const std::string& listing_id) override;

 private:
  /// Runs f(connection) in one transaction and commits it. A transaction the server gave up is run
  /// again (three tries); a connection found broken before anything was sent is opened again once.
  template <class F>
  auto write(F&& f);
  /// Runs f(connection) outside a transaction; once more on a fresh connection if it broke.
  template <class F>
  auto read(F&& f);

  void insert_session(PgConn& c, int64_t user_id, const Session& s);
  void insert_asset(PgConn& c, int64_t user_id, const Asset& a);
  void grant(PgConn& c, int64_t user_id, const std::string& asset_id, bool from_store);
  void keep_version(PgConn& c, const std::string& game_id, int64_t now, const std::string& client);
  std::vector<VersionInfo> version_list(PgConn& c, const std::string& game_id);
  /// The game's revision, its row locked for the transaction; nullopt when it is not the account's.
  std::optional<int64_t> locked_revision(PgConn& c, int64_t user_id, const std::string& id);
  /// What the history keeps after a save (sc's pruning and quota), never forgetting spare.
  void apply_history_rules(PgConn& c, int64_t user_id, const std::string& game_id, const SaveContext& sc,
                           const std::string& spare);
  void forget_versions(PgConn& c, const std::string& game_id, const HistoryPruning& prune, const std::string& spare);
  void trim_history(PgConn& c, int64_t user_id, int64_t quota, const std::string& spare);

  PgPool pool_;
};

// A write statement, lock waits included, takes at most this: a row another session holds answers
// busy soon. (A lock_timeout would start again for each lock a statement waits on: a row's, then
// its holder's transaction.)
inline constexpr const char* kBeginWrite = "BEGIN; SET LOCAL statement_timeout = '1500ms'";

template <class F>
auto PgStore::write(F&& f) {
  for (int attempt = 1;; ++attempt) {
    auto c = pool_.lease();
    std::optional<PgTx> tx;
    try {
      tx.emplace(*c, kBeginWrite);
    } catch (const PgNoAnswer&) {
      throw;
    } catch (const StoreUnavailable& e) {
      // Broken while idle in the pool: nothing was sent, so a fresh connection may try. A break
      // after this leaves the write's outcome unknown, and it is never sent again.
      if (e.why == StoreUnavailable::Why::Gone && attempt == 1) continue;
      throw;
    }
    try {
      auto result = f(*c);
      tx->commit();
      return result;
    } catch (const PgRetry&) {
      if (attempt >= 3) throw StoreUnavailable(StoreUnavailable::Why::Busy, "the database gave the write up");
    }
  }
}

template <class F>
auto PgStore::read(F&& f) {
  for (int attempt = 1;; ++attempt) {
    auto c = pool_.lease();
    try {
      return f(*c);
    } catch (const PgNoAnswer&) {
      throw;
    } catch (const StoreUnavailable& e) {
      if (e.why != StoreUnavailable::Why::Gone || attempt > 1) throw;
    }
  }
}
