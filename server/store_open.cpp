/*
 * Builds the one storage engine that the options select.
 */
#include "server/store_open.h"

#include "server/pg_store.h"
#include "server/sqlite_store.h"

std::unique_ptr<Store> open_store(const Options& o) {
  // A non-empty postgres wins, and o.db is then ignored.
  if (!o.postgres.empty())
    return std::make_unique<PgStore>(o.postgres, size_t(o.pg_pool), std::chrono::milliseconds(o.db_wait_ms));
  return std::make_unique<SqliteStore>(o.db);
}
