// Accounts, sessions and link codes of the SQLite store.
#include "server/sqlite_store.h"

std::optional<int64_t> SqliteStore::add_user(const std::string& email, const std::string& pw_hash, int64_t coins) {
  auto lock = write_lock();
  Stmt s(db_, "INSERT OR IGNORE INTO users(email, pw_hash, coins) VALUES (?1, ?2, ?3)");
  s.bind(1, email).bind(2, pw_hash).bind(3, coins).run();
  // Tested before the rowid is read: after an ignored insert, last_insert_rowid would still give
  // the id of an earlier one.
  if (db_.changes() == 0) return std::nullopt;
  return sqlite3_last_insert_rowid(db_.handle());
}

std::optional<Credentials> SqliteStore::credentials(const std::string& email) {
  auto r = readers_.lease();
  Stmt s(*r, "SELECT id, pw_hash FROM users WHERE email = ?1");
  if (!s.bind(1, email).step()) return std::nullopt;
  return Credentials{s.whole(0), s.text(1)};
}

void SqliteStore::set_password(int64_t user_id, const std::string& pw_hash) {
  auto lock = write_lock();
  Stmt s(db_, "UPDATE users SET pw_hash = ?1 WHERE id = ?2");
  s.bind(1, pw_hash).bind(2, user_id).run();
}

std::optional<User> SqliteStore::user(int64_t user_id) {
  auto r = readers_.lease();
  Stmt s(*r, "SELECT id, email, coins, adult_ok FROM users WHERE id = ?1");
  if (!s.bind(1, user_id).step()) return std::nullopt;
  return User{s.whole(0), s.text(1), s.whole(2), s.whole(3) != 0};
}

void SqliteStore::set_adult(int64_t user_id) {
  auto lock = write_lock();
  Stmt s(db_, "UPDATE users SET adult_ok = 1 WHERE id = ?1");
  s.bind(1, user_id).run();
}

// Opens no transaction itself. Callers hold the lock and a Tx, so both tokens are stored or
// neither is.
void SqliteStore::insert_session(int64_t user_id, const Session& s) {
  Stmt a(db_, "INSERT INTO id_tokens(digest, user_id, expires) VALUES (?1, ?2, ?3)");
  a.bind(1, s.id_digest).bind(2, user_id).bind(3, s.id_expires).run();
  Stmt b(db_, "INSERT INTO refresh_tokens(digest, user_id, expires) VALUES (?1, ?2, ?3)");
  b.bind(1, s.refresh_digest).bind(2, user_id).bind(3, s.refresh_expires).run();
}

void SqliteStore::add_session(int64_t user_id, const Session& s, int64_t now) {
  auto lock = write_lock();
  Tx tx(db_);
  // Clears this user's dead id tokens only. The bound mirrors user_of_id_token: a token with
  // expires 100 still works at 99 and is dead at 100.
  Stmt old(db_, "DELETE FROM id_tokens WHERE user_id = ?1 AND expires <= ?2");
  old.bind(1, user_id).bind(2, now).run();
  insert_session(user_id, s);
  tx.commit();
}

std::optional<int64_t> SqliteStore::user_of_id_token(const std::string& digest, int64_t now) {
  auto r = readers_.lease();
  Stmt s(*r, "SELECT user_id FROM id_tokens WHERE digest = ?1 AND expires > ?2");
  if (!s.bind(1, digest).bind(2, now).step()) return std::nullopt;
  return s.whole(0);
}

std::optional<int64_t> SqliteStore::rotate_refresh(const std::string& old_digest, int64_t now, const Session& next) {
  auto lock = write_lock();
  Tx tx(db_);
  // Deleting the old token while reading it makes it good for one use: a second call with the same
  // digest finds no row. An expired one is refused too, without reaching commit().
  Stmt s(db_, "DELETE FROM refresh_tokens WHERE digest = ?1 RETURNING user_id, expires");
  if (!s.bind(1, old_digest).step() || s.whole(1) <= now) return std::nullopt;
  int64_t user_id = s.whole(0);
  // user_id is read while the statement stands on its row. The DELETE is then finished, because
  // SQLite refuses to commit while a writing statement is still pending.
  s.run();
  insert_session(user_id, next);
  tx.commit();
  return user_id;
}

std::optional<int64_t> SqliteStore::take_attempt(const std::string& email, const std::string& address, int64_t since,
                                                 int64_t now, const AttemptGate& gate) {
  // The lock is held from counting to inserting, so two logins at once cannot both pass on the
  // same count. The gate runs under it and must not call a writing method of this store, since mu_
  // is not recursive.
  auto lock = write_lock();
  Tx tx(db_);
  // An attempt made exactly at since still counts.
  Stmt old(db_, "DELETE FROM login_attempts WHERE at < ?1");
  old.bind(1, since).run();
  Stmt e(db_, "SELECT COUNT(*) FILTER (WHERE address = ?2), COUNT(*) FROM login_attempts WHERE email = ?1");
  Stmt a(db_, "SELECT COUNT(*) FROM login_attempts WHERE address = ?1");
  e.bind(1, email).bind(2, address).step();
  a.bind(1, address).step();
  // The gate gets the attempts for this email from this address, for this email from anywhere, and
  // for this address with any email. With A from X, A from Y and B from X stored, a try for A from
  // X gives 1, 2 and 2.
  if (!gate({e.whole(0), e.whole(1), a.whole(0)})) {
    tx.commit();  // the forgetting stands
    return std::nullopt;
  }
  Stmt add(db_, "INSERT INTO login_attempts(email, address, at) VALUES (?1, ?2, ?3)");
  add.bind(1, email).bind(2, address).bind(3, now).run();
  // The id lets give_back_attempt() remove exactly this attempt later.
  const int64_t id = sqlite3_last_insert_rowid(db_.handle());
  tx.commit();
  return id;
}

void SqliteStore::give_back_attempt(int64_t id) {
  auto lock = write_lock();
  Stmt s(db_, "DELETE FROM login_attempts WHERE id = ?1");
  s.bind(1, id).run();
}

DeviceStart SqliteStore::add_device(const NewDevice& d, const DeviceGate& gate) {
  auto lock = write_lock();
  Tx tx(db_);
  // Claimed rows go as well as expired ones, so claim_device() answers Claimed only until the next
  // add_device(); after that the secret is Unknown.
  Stmt prune(db_, "DELETE FROM devices WHERE expires <= ?1 OR claimed = 1");
  prune.bind(1, d.now).run();
  Stmt all(db_, "SELECT COUNT(*), COALESCE(MIN(expires), 0) FROM devices");
  Stmt mine(db_, "SELECT COUNT(*), COALESCE(MIN(expires), 0) FROM devices WHERE address = ?1");
  all.step();
  mine.bind(1, d.address).step();
  // Here a value from the gate means refusal, and it is handed on as the time in the answer. The
  // earliest expiry is 0 when there are no rows.
  if (auto until = gate({all.whole(0), mine.whole(0), all.whole(1), mine.whole(1)})) {
    tx.commit();  // the pruning stands
    return {false, true, *until};
  }
  Stmt s(db_, "INSERT OR IGNORE INTO devices(secret_digest, code, expires, address) VALUES (?1, ?2, ?3, ?4)");
  s.bind(1, d.secret_digest).bind(2, d.code).bind(3, d.expires).bind(4, d.address).run();
  // No row is added when the insert clashes with one already stored; the caller then sees added as
  // false, with no refusal by the gate.
  bool added = db_.changes() == 1;
  tx.commit();
  return {added, false, 0};
}

// Answers with the state found before the call: Pending means this call has just linked the
// account, Approved that one was linked earlier and stays, even if user_id differs.
DeviceState SqliteStore::approve_device(const std::string& code, int64_t user_id, int64_t now) {
  auto lock = write_lock();
  Stmt s(db_, "SELECT expires, user_id IS NOT NULL FROM devices WHERE code = ?1");
  if (!s.bind(1, code).step()) return DeviceState::Unknown;
  if (s.whole(0) <= now) return DeviceState::Expired;
  if (s.whole(1)) return DeviceState::Approved;
  Stmt u(db_, "UPDATE devices SET user_id = ?1 WHERE code = ?2");
  u.bind(1, user_id).bind(2, code).run();
  return DeviceState::Pending;
}

DeviceClaim SqliteStore::claim_device(const std::string& secret_digest, int64_t now, const Session& next) {
  auto lock = write_lock();
  Tx tx(db_);
  Stmt s(db_, "SELECT expires, user_id, claimed FROM devices WHERE secret_digest = ?1");
  if (!s.bind(1, secret_digest).step()) return {DeviceState::Unknown, 0};
  // Claimed is tested before expiry, so a used secret answers Claimed even when its time is also
  // over.
  if (s.whole(2)) return {DeviceState::Claimed, 0};
  if (s.whole(0) <= now) return {DeviceState::Expired, 0};
  int64_t user_id = s.whole(1);
  // A device nobody has approved holds NULL in user_id, which reads as 0 here.
  if (user_id == 0) return {DeviceState::Pending, 0};
  // Marking the claim and storing the session commit together, so one secret yields one session.
  Stmt done(db_, "UPDATE devices SET claimed = 1 WHERE secret_digest = ?1");
  done.bind(1, secret_digest).run();
  insert_session(user_id, next);
  tx.commit();
  return {DeviceState::Approved, user_id};
}
