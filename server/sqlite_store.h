#pragma once
// The Store on one SQLite file. One writing connection, guarded by a mutex: each write is one
// transaction, so concurrent purchases and generations serialise and coins always add up. Reads
// take connections of their own and never wait for a write. A write waits at most 1.5 s in all
// (for the mutex and for a lock another process holds), then answers busy.
#include "server/sqlite_db.h"
#include "server/sqlite_readers.h"
#include "server/store.h"

#include <mutex>

class SqliteStore final : public Store {
 public:
  /// Opens or creates the database and brings its schema up to date; throws when the file cannot
  /// be used or is newer than this program.
  explicit SqliteStore(const std::string& path);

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
  /// Takes the writer, once the file is known to be still the one opened, within one bound for
  /// the wait behind this process's writes and another process's lock together; else
  /// StoreUnavailable (gone or busy), so no write waits long behind another that waits.
  std::unique_lock<std::timed_mutex> write_lock();
  void insert_session(int64_t user_id, const Session& s);
  /// Keeps the game's current state as a version (inside a write).
  void keep_version(const std::string& game_id, int64_t now, const std::string& client);
  std::vector<VersionInfo> version_list(Db& db, const std::string& game_id);
  /// The game's revision while a write holds it; nullopt when it is not the account's.
  std::optional<int64_t> stored_revision(int64_t user_id, const std::string& id);
  /// What the history keeps after a save (c's pruning and quota), never forgetting spare.
  void apply_history_rules(int64_t user_id, const std::string& game_id, const SaveContext& c, const std::string& spare);
  void forget_versions(const std::string& game_id, const HistoryPruning& prune, const std::string& spare);
  void trim_history(int64_t user_id, int64_t quota, const std::string& spare);
  void insert_asset(int64_t user_id, const Asset& a);
  bool owns_game(int64_t user_id, const std::string& id);
  bool owns_asset(int64_t user_id, const std::string& asset_id);
  void grant(int64_t user_id, const std::string& asset_id, bool from_store);
  void add_coins(int64_t user_id, int64_t delta);
  int64_t coins(int64_t user_id);

  Db db_;
  ReaderPool readers_;
  std::timed_mutex mu_;
};
