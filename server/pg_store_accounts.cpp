// Accounts, sessions and link codes of the PostgreSQL store.
#include "server/pg_store.h"

namespace {
// Any fixed number: the lock under which link codes are counted and added, across instances.
constexpr const char* kDeviceLock = "SELECT pg_advisory_xact_lock(7239002)";
}  // namespace

std::optional<int64_t> PgStore::add_user(const std::string& email, const std::string& pw_hash, int64_t coins) {
  return write([&](PgConn& c) -> std::optional<int64_t> {
    PgResult r = c.run("INSERT INTO users(email, pw_hash, coins) VALUES ($1, $2, $3) "
                       "ON CONFLICT (email) DO NOTHING RETURNING id",
                       PgParams().add(email).add(pw_hash).add(coins));
    // DO NOTHING returns no row on a conflict, so nullopt means the email is already taken.
    if (r.rows() == 0) return std::nullopt;
    return r.whole(0, 0);
  });
}

std::optional<Credentials> PgStore::credentials(const std::string& email) {
  return read([&](PgConn& c) -> std::optional<Credentials> {
    PgResult r = c.run("SELECT id, pw_hash FROM users WHERE email = $1", PgParams().add(email));
    if (r.rows() == 0) return std::nullopt;
    return Credentials{r.whole(0, 0), r.text(0, 1)};
  });
}

void PgStore::set_password(int64_t user_id, const std::string& pw_hash) {
  write([&](PgConn& c) {
    // write() stores the lambda's result in a variable before it commits, so the lambda must
    // return some value. The count itself is dropped here: an unknown user_id changes no row and
    // raises nothing.
    return c.run("UPDATE users SET pw_hash = $1 WHERE id = $2", PgParams().add(pw_hash).add(user_id)).changed();
  });
}

std::optional<User> PgStore::user(int64_t user_id) {
  return read([&](PgConn& c) -> std::optional<User> {
    PgResult r = c.run("SELECT id, email, coins, adult_ok FROM users WHERE id = $1", PgParams().add(user_id));
    if (r.rows() == 0) return std::nullopt;
    return User{r.whole(0, 0), r.text(0, 1), r.whole(0, 2), r.truth(0, 3)};
  });
}

void PgStore::set_adult(int64_t user_id) {
  write([&](PgConn& c) { return c.run("UPDATE users SET adult_ok = TRUE WHERE id = $1", PgParams().add(user_id)).changed(); });
}

// Both inserts run in the caller's transaction, so a session's two tokens are stored together or
// not at all. Call it only from inside write().
void PgStore::insert_session(PgConn& c, int64_t user_id, const Session& s) {
  c.run("INSERT INTO id_tokens(digest, user_id, expires) VALUES ($1, $2, $3)",
        PgParams().add(s.id_digest).add(user_id).add(s.id_expires));
  c.run("INSERT INTO refresh_tokens(digest, user_id, expires) VALUES ($1, $2, $3)",
        PgParams().add(s.refresh_digest).add(user_id).add(s.refresh_expires));
}

void PgStore::add_session(int64_t user_id, const Session& s, int64_t now) {
  write([&](PgConn& c) {
    // Clears only this account's expired id tokens; refresh tokens are left alone here.
    c.run("DELETE FROM id_tokens WHERE user_id = $1 AND expires <= $2", PgParams().add(user_id).add(now));
    insert_session(c, user_id, s);
    return true;
  });
}

std::optional<int64_t> PgStore::user_of_id_token(const std::string& digest, int64_t now) {
  return read([&](PgConn& c) -> std::optional<int64_t> {
    // The expiry instant itself is already too late: a token with expires equal to now is refused,
    // matching the expires <= now that add_session deletes.
    PgResult r = c.run("SELECT user_id FROM id_tokens WHERE digest = $1 AND expires > $2",
                       PgParams().add(digest).add(now));
    if (r.rows() == 0) return std::nullopt;
    return r.whole(0, 0);
  });
}

std::optional<int64_t> PgStore::rotate_refresh(const std::string& old_digest, int64_t now, const Session& next) {
  return write([&](PgConn& c) -> std::optional<int64_t> {
    // The row lock of the DELETE makes a second rotation of the same token find nothing.
    PgResult r = c.run("DELETE FROM refresh_tokens WHERE digest = $1 RETURNING user_id, expires",
                       PgParams().add(old_digest));
    // Returning nullopt is not a rollback: write() still commits, so an expired token that was
    // presented is gone afterwards.
    if (r.rows() == 0 || r.whole(0, 1) <= now) return std::nullopt;
    insert_session(c, r.whole(0, 0), next);
    return r.whole(0, 0);
  });
}

std::optional<int64_t> PgStore::take_attempt(const std::string& email, const std::string& address, int64_t since,
                                             int64_t now, const AttemptGate& gate) {
  return write([&](PgConn& c) -> std::optional<int64_t> {
    // The email's lock, then the address's: every attempt takes them in this order, so attempts
    // that share either are counted one after the other, on any instance, and never deadlock.
    c.run("SELECT pg_advisory_xact_lock(7239003, hashtext($1))", PgParams().add(email));
    c.run("SELECT pg_advisory_xact_lock(7239004, hashtext($1))", PgParams().add(address));
    // Drops old attempts of every email and address, so the counts below need no time filter. An
    // attempt made exactly at since still counts.
    c.run("DELETE FROM login_attempts WHERE at < $1", PgParams().add(since));
    PgResult e = c.run("SELECT COUNT(*) FILTER (WHERE address = $2), COUNT(*) FROM login_attempts WHERE email = $1",
                       PgParams().add(email).add(address));
    PgResult a = c.run("SELECT COUNT(*) FROM login_attempts WHERE address = $1", PgParams().add(address));
    // The gate gets the email's attempts from this address, the email's attempts from anywhere,
    // then the address's attempts on any email. With 5 attempts on the email, 2 of them from here,
    // and 9 from this address overall, it sees {2, 5, 9}. A refused attempt is not recorded, so it
    // does not add to later counts. The gate may run again when write() repeats the transaction
    // after a PgRetry.
    if (!gate({e.whole(0, 0), e.whole(0, 1), a.whole(0, 0)})) return std::nullopt;
    PgResult id = c.run("INSERT INTO login_attempts(email, address, at) VALUES ($1, $2, $3) RETURNING id",
                        PgParams().add(email).add(address).add(now));
    return id.whole(0, 0);
  });
}

void PgStore::give_back_attempt(int64_t id) {
  // An id that take_attempt has already cleared as too old matches nothing, which is harmless.
  write([&](PgConn& c) { return c.run("DELETE FROM login_attempts WHERE id = $1", PgParams().add(id)).changed(); });
}

DeviceStart PgStore::add_device(const NewDevice& d, const DeviceGate& gate) {
  return write([&](PgConn& c) -> DeviceStart {
    // Taken before counting and held until the transaction ends; otherwise two callers could both
    // see the last free place and both insert.
    c.exec_fixed(kDeviceLock);
    // Expired and claimed codes go first so that they do not weigh on the gate's counts.
    c.run("DELETE FROM devices WHERE expires <= $1 OR claimed", PgParams().add(d.now));
    PgResult n = c.run("SELECT COUNT(*), COALESCE(MIN(expires), 0), "
                       "COUNT(*) FILTER (WHERE address = $1), COALESCE(MIN(expires) FILTER (WHERE address = $1), 0) "
                       "FROM devices",
                       PgParams().add(d.address));
    // The gate takes both counts before both expiries, hence the column order 0, 2, 1, 3. With 40
    // codes, the earliest ending at 900, and 3 from this address, the earliest ending at 950, it
    // gets {40, 3, 900, 950}. An earliest expiry is 0 when there are no such codes. A value from
    // the gate is a refusal and is passed on as the third field.
    if (auto until = gate({n.whole(0, 0), n.whole(0, 2), n.whole(0, 1), n.whole(0, 3)})) return {false, true, *until};
    PgResult r = c.run("INSERT INTO devices(secret_digest, code, expires, address) VALUES ($1, $2, $3, $4) "
                       "ON CONFLICT DO NOTHING",
                       PgParams().add(d.secret_digest).add(d.code).add(d.expires).add(d.address));
    // A clash with an existing row inserts nothing, so the first two fields are both false; a
    // refusal by the gate sets the second.
    return {r.changed() == 1, false, 0};
  });
}

DeviceState PgStore::approve_device(const std::string& code, int64_t user_id, int64_t now) {
  return write([&](PgConn& c) {
    // The row lock makes a second approval wait and then see user_id set, so it gets Approved and
    // cannot replace the first account.
    PgResult r = c.run("SELECT expires, user_id IS NOT NULL FROM devices WHERE code = $1 FOR UPDATE",
                       PgParams().add(code));
    if (r.rows() == 0) return DeviceState::Unknown;
    if (r.whole(0, 0) <= now) return DeviceState::Expired;
    if (r.truth(0, 1)) return DeviceState::Approved;
    c.run("UPDATE devices SET user_id = $1 WHERE code = $2", PgParams().add(user_id).add(code));
    // The state returned is the one found before the update: Pending means this call did the
    // approving, Approved that an earlier one had.
    return DeviceState::Pending;
  });
}

DeviceClaim PgStore::claim_device(const std::string& secret_digest, int64_t now, const Session& next) {
  return write([&](PgConn& c) -> DeviceClaim {
    PgResult r = c.run("SELECT expires, COALESCE(user_id, 0), claimed FROM devices WHERE secret_digest = $1 FOR UPDATE",
                       PgParams().add(secret_digest));
    if (r.rows() == 0) return {DeviceState::Unknown, 0};
    // Checked before the expiry, so a claimed code keeps answering Claimed until add_device
    // deletes its row.
    if (r.truth(0, 2)) return {DeviceState::Claimed, 0};
    if (r.whole(0, 0) <= now) return {DeviceState::Expired, 0};
    const int64_t user_id = r.whole(0, 1);
    // The query turns a NULL user_id into 0, so 0 means nobody has approved the code yet.
    if (user_id == 0) return {DeviceState::Pending, 0};
    // Marking and session commit together under the row lock, so one code yields one session: a
    // parallel claim waits, then finds it claimed.
    c.run("UPDATE devices SET claimed = TRUE WHERE secret_digest = $1", PgParams().add(secret_digest));
    insert_session(c, user_id, next);
    return {DeviceState::Approved, user_id};
  });
}
