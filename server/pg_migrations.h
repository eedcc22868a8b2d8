#pragma once
// The PostgreSQL schema as numbered migrations: migration n takes a database from version n-1 to
// n. The version lives in the table schema_version.
#include "server/pg_conn.h"

/// The newest schema version this program makes.
int pg_latest_schema();
/// The database's schema version (0 when it holds none of ours).
int pg_schema_of(PgConn& c);
/// Applies the migrations after the database's version up to target, each in its own transaction
/// under a lock, so instances starting at once apply each one once; throws a one-line
/// std::runtime_error for a database newer than this program knows.
void pg_migrate(PgConn& c, int target = pg_latest_schema());
