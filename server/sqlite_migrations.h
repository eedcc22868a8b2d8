#pragma once
// The SQLite schema as numbered migrations: migration n takes a database from version n-1 to n.
// The version lives in the file's user_version.
#include "server/sqlite_db.h"

/// The newest schema version this program makes.
int sqlite_latest_schema();
/// The file's schema version; files made before versions were kept are recognised by their tables.
int sqlite_schema_of(Db& db);
/// Applies the migrations after the file's version up to target, each in its own transaction;
/// throws a one-line std::runtime_error for a file newer than this program knows.
void sqlite_migrate(Db& db, int target = sqlite_latest_schema());
