#include "server/pg_store.h"

#include "server/pg_migrations.h"

namespace {
// A connection waits this long for a free one before the request is answered busy.
constexpr std::chrono::milliseconds kPoolWait{1500};
}  // namespace

PgStore::PgStore(const std::string& conninfo, size_t pool_size, std::chrono::milliseconds answer_wait)
    : pool_(conninfo, pool_size, kPoolWait, answer_wait) {
  auto c = pool_.lease();
  pg_migrate(*c);
}

void PgStore::grant(PgConn& c, int64_t user_id, const std::string& asset_id, bool from_store) {
  c.run("INSERT INTO owned(user_id, asset_id, from_store) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING",
        PgParams().add(user_id).add(asset_id).add(from_store));
}
