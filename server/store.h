#pragma once
// What the service needs from storage: atomic queries and transfers, no rules. The rules (prices,
// shares, caps, ages, limits) live in the service and reach a transaction as a decision callback
// that the store calls with what it read, under the transaction's locks.
// Every method is safe to call from many request threads at once and is atomic on its own.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/// The database cannot take the request now: gone (file moved, server unreachable, unwritable),
/// busy (held by another writer past the wait) or full. Nothing was written.
struct StoreUnavailable : std::runtime_error {
  enum class Why { Gone, Busy, Full };
  StoreUnavailable(Why w, const std::string& what) : std::runtime_error(what), why(w) {}
  Why why;
};

/// The one line a program gives when its database was made by a newer one: it never writes into a
/// schema it does not know.
inline std::runtime_error newer_schema(int found, int known) {
  return std::runtime_error("the database has schema version " + std::to_string(found) +
                            ", newer than this program knows (" + std::to_string(known) + "); run a newer zodaro-service");
}

struct User {
  int64_t id = 0;
  std::string email;
  int64_t coins = 0;
  bool adult_ok = false;
};

struct Credentials {
  int64_t id = 0;
  std::string pw_hash;
};

/// Digests (never the tokens) of one sign-in and when they stop working, ms since the epoch.
struct Session {
  std::string id_digest, refresh_digest;
  int64_t id_expires = 0, refresh_expires = 0;
};

enum class DeviceState { Unknown, Expired, Pending, Approved, Claimed };

struct DeviceClaim {
  DeviceState state = DeviceState::Unknown;
  int64_t user_id = 0;
};

/// A link code to store, made for a client at address.
struct NewDevice {
  std::string secret_digest, code, address;
  int64_t now = 0, expires = 0;
};

/// The link codes waiting (neither spent nor expired), in all and from one address, with the
/// time the first of each runs out (0 when none waits).
struct WaitingDevices {
  int64_t total = 0, from_address = 0;
  int64_t first_expiry = 0, first_expiry_from_address = 0;
};

/// Decides on a new link code from what waits: nullopt admits it, a time refuses it until then.
using DeviceGate = std::function<std::optional<int64_t>(const WaitingDevices&)>;

/// Storing a link code: added; refused as full with when to try again; or neither, when the code
/// was taken.
struct DeviceStart {
  bool added = false, full = false;
  int64_t next_free = 0;
};

/// Sign-in attempts counted in a window: of one email from one address, of the email from anywhere,
/// and from the address for any email.
struct Attempts {
  int64_t pair = 0, email = 0, address = 0;
};

/// Decides on a new sign-in attempt from those counted: true admits it.
using AttemptGate = std::function<bool(const Attempts&)>;

struct GameSummary {
  std::string id, name;
  bool published = false;
  int64_t updated_at = 0;
};

/// A game as stored; def, studio and palette are JSON texts. A new game is at revision 1.
struct Game {
  std::string id, name, template_id, def, studio, palette;
  bool published = false;
  int64_t updated_at = 0;
  int64_t revision = 1;
};

/// The fields a save may change; an absent one keeps its stored value.
struct GameUpdate {
  std::optional<std::string> name, def, studio, template_id;
};

/// One kept version of a game: the state a save left, with its revision; size is the bytes of
/// its def and studio texts, client the saving program as it named itself.
struct VersionInfo {
  std::string id;
  int64_t revision = 0, saved_at = 0, size = 0;
  std::string client;
};

/// A kept version with its texts.
struct Version {
  VersionInfo info;
  std::string name, template_id, def, studio;
};

/// Which versions of one game to forget, given all of them newest first; the current one is
/// never forgotten, whatever the answer.
using HistoryPruning = std::function<std::vector<std::string>(const std::vector<VersionInfo>&)>;

/// How a save is made: on which revisions it may land (empty: any), when, by which client, and
/// what the history keeps afterwards. Without pruning the save forgets nothing.
struct SaveContext {
  std::vector<int64_t> base_revisions;
  int64_t now = 0;
  std::string client;
  HistoryPruning prune;
  int64_t account_quota = 0;  // bytes of versions an account keeps; 0: no bound
};

/// Whether a write on a game stored at revision may go ahead under bases (empty: any).
inline bool lands_on(const std::vector<int64_t>& bases, int64_t revision) {
  return bases.empty() || std::find(bases.begin(), bases.end(), revision) != bases.end();
}

/// A save: Ok with the new revision; NotFound; Changed with the stored revision (nothing written).
struct SaveResult {
  enum class Outcome { Ok, NotFound, Changed } outcome = Outcome::NotFound;
  int64_t revision = 0;
};

/// A copy kept in a game's history: Ok with the game's new revision and the copy's version;
/// NotFound; Changed with the stored revision (nothing written).
struct KeepResult {
  SaveResult::Outcome outcome = SaveResult::Outcome::NotFound;
  int64_t revision = 0;
  VersionInfo copy;
};

/// A sprite image held for an account; frames are PNG bytes.
struct Asset {
  std::string id, name, prompt;
  std::vector<std::string> frames;
};

/// An asset an account may place: generated by it or bought by it.
struct OwnedAsset {
  std::string id, name, prompt;
  bool from_store = false;
};

struct ListingRow {
  std::string id, asset_id, name, tag, desc;
  int64_t price = 0;
  bool adult = false, mine = false, owned = false;
};

struct ListingInput {
  std::string new_id;  // the id a new listing takes; a re-listed asset keeps its listing's id
  std::string asset_id, name, tag, desc;
  int64_t price = 0;
  bool adult = false;
};

enum class Outcome { Ok, NotFound, Short, Changed };

/// What a purchase found, read inside its transaction.
struct Sale {
  bool found = false;
  int64_t seller = 0, price = 0;
  bool adult = false;
  std::string asset_id, name;
  bool buyer_adult_ok = false, buyer_owns = false;
  int64_t buyer_coins = 0;
};

/// What to do with a sale: Ok moves charge from the buyer and credit to the seller (both may be
/// 0) and grants the asset; any other outcome changes nothing.
struct Transfer {
  Outcome outcome = Outcome::NotFound;
  int64_t charge = 0, credit = 0;
};

using SaleTerms = std::function<Transfer(const Sale&)>;

struct Charge {
  Outcome outcome = Outcome::Ok;
  int64_t price = 0;
  std::string asset_id, name;

  /// A charge that did not happen, with the price that was asked.
  static Charge refused(Outcome o, int64_t price = 0) {
    Charge c;
    c.outcome = o;
    c.price = price;
    return c;
  }
};

class Store {
 public:
  virtual ~Store() = default;

  /// Adds an account; nullopt when the email is taken.
  virtual std::optional<int64_t> add_user(const std::string& email, const std::string& pw_hash, int64_t coins) = 0;
  virtual std::optional<Credentials> credentials(const std::string& email) = 0;
  virtual void set_password(int64_t user_id, const std::string& pw_hash) = 0;
  virtual std::optional<User> user(int64_t user_id) = 0;
  virtual void set_adult(int64_t user_id) = 0;

  /// Stores a sign-in and forgets the account's identity tokens that expired before now.
  virtual void add_session(int64_t user_id, const Session& s, int64_t now) = 0;
  /// The account of an identity token digest that has not expired at now.
  virtual std::optional<int64_t> user_of_id_token(const std::string& digest, int64_t now) = 0;
  /// Replaces a live refresh token by a new session; nullopt when it is unknown or expired.
  virtual std::optional<int64_t> rotate_refresh(const std::string& old_digest, int64_t now, const Session& next) = 0;

  /// Forgets attempts made before since, counts the rest for email and address, and records one at
  /// now when the gate admits it: its id, or nullopt when refused. One step, across instances too.
  virtual std::optional<int64_t> take_attempt(const std::string& email, const std::string& address, int64_t since,
                                              int64_t now, const AttemptGate& gate) = 0;
  /// Forgets one attempt (a sign-in that succeeded).
  virtual void give_back_attempt(int64_t id) = 0;

  /// Forgets spent and expired link codes, then stores a new one unless the gate refuses it on
  /// what waits; gate and insert are one step.
  virtual DeviceStart add_device(const NewDevice& d, const DeviceGate& gate) = 0;
  /// Marks a waiting code approved by an account; gives the code's state before.
  virtual DeviceState approve_device(const std::string& code, int64_t user_id, int64_t now) = 0;
  /// Claims a device: once approved, stores the session and hands it out once.
  virtual DeviceClaim claim_device(const std::string& secret_digest, int64_t now, const Session& next) = 0;

  virtual std::vector<GameSummary> games(int64_t user_id) = 0;
  /// A game of the account; nullopt when it is missing or another account's.
  virtual std::optional<Game> game(int64_t user_id, const std::string& id) = 0;
  /// Any game by its id, for the tokenless play-test page.
  virtual std::optional<Game> public_game(const std::string& id) = 0;
  /// The stored revision of a game of the account (owner 0: of any account), without its texts.
  virtual std::optional<int64_t> game_revision(int64_t owner, const std::string& id) = 0;
  /// Stores a new game at revision 1, its first version kept.
  virtual void add_game(int64_t user_id, const Game& g) = 0;
  /// Saves the given fields of an account's game when its revision is one of the bases: sets
  /// updated_at, advances the revision by one and keeps the result as a version; then forgets the
  /// versions prune names and, while the account's versions exceed its quota, the oldest version
  /// that is no game's current one. All one step.
  virtual SaveResult save_game(int64_t user_id, const std::string& id, const GameUpdate& u, const SaveContext& c) = 0;
  /// Keeps the stored game with the given fields put over it as a version of an account's game,
  /// when its revision is one of the bases, without ever making it current: the copy takes the
  /// next revision, and the stored game, unchanged, is kept again after it as the current one, so
  /// the newest version is always the game as it is. Both versions are kept at c.now by c.client,
  /// and the game's updated_at is c.now; then pruning and the quota apply as after a save, and never forget the copy. All one step.
  virtual KeepResult keep_copy(int64_t user_id, const std::string& id, const GameUpdate& u, const SaveContext& c) = 0;
  /// The kept versions of an account's game, newest first; nullopt when the game is not the account's.
  virtual std::optional<std::vector<VersionInfo>> versions(int64_t user_id, const std::string& game_id) = 0;
  /// One kept version of an account's game.
  virtual std::optional<Version> version(int64_t user_id, const std::string& game_id, const std::string& version_id) = 0;

  /// Stores an asset owned by the account without charge.
  virtual void add_asset(int64_t user_id, const Asset& a) = 0;
  /// Takes price from the account and stores the asset in one step: NotFound when the game is not
  /// the account's, Short when its coins are fewer than price (nothing taken).
  virtual Charge generate(int64_t user_id, const std::string& project_id, int64_t price, const Asset& a) = 0;
  /// PNG bytes of frame n of an asset.
  virtual std::optional<std::string> asset_frame(const std::string& asset_id, int n) = 0;
  virtual std::vector<OwnedAsset> owned_assets(int64_t user_id) = 0;

  /// Listings seen by the account: one shelf (empty tag: all), adult ones only when allowed.
  virtual std::vector<ListingRow> listings(int64_t user_id, const std::string& tag, bool with_adult) = 0;
  /// Lists (or re-lists) an asset the account generated; nullopt when it did not.
  virtual std::optional<std::string> put_listing(int64_t user_id, const ListingInput& in) = 0;
  /// Reads the listing and the buyer, asks terms, and carries out its transfer, all in one step;
  /// the answer carries the listing's price, asset and name (or the refusal and the price). Terms
  /// may be asked more than once (a first look before the locks); the last answer counts.
  virtual Charge buy(int64_t user_id, const std::string& listing_id, const SaleTerms& terms) = 0;
  /// Removes a listing of the account's own; false otherwise.
  virtual bool remove_listing(int64_t user_id, const std::string& listing_id) = 0;
};
