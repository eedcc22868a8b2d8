#pragma once
// Throwaway PostgreSQL servers for tests: initdb into a folder of their own, pg_ctl on a Unix socket
// in that folder (no TCP port to clash), as an ordinary user when the tests run as root; nothing of
// the system's own PostgreSQL service is used.
//
// ctest starts one server for the whole run (the `pg` fixture: pg_test_cluster start/stop) and
// names its folder in <build>/pg-test.dir; a test process run by hand starts its own. Each test
// takes a fresh database, copied from a template that holds the latest schema.
#include <QString>

#include <string>

namespace pg_test {
/// Makes and starts a server in a new folder under /tmp, with the template database; the folder,
/// or "" with a one-line reason in error.
QString start_cluster(QString& error);
/// Stops the server in folder and removes the folder.
void stop_cluster(const QString& folder);
/// Whether a server answers in folder.
bool answers(const QString& folder);
/// The shared server's folder: the run's (from pg-test.dir), else one of this process's own,
/// started once and stopped when the process ends. Empty when none can run.
QString shared_cluster();

/// A libpq connection string for database db on the server in folder.
std::string conninfo(const QString& folder, const std::string& db);
/// A fresh database from the template on the shared server (or an empty one), its name; "" on failure.
std::string fresh_database(bool empty = false);
/// Drops a database of the shared server, closing its connections.
void drop_database(const std::string& db);
/// Runs fixed SQL of a test on a database of the shared server; false (and the reason) on failure.
bool run_sql(const std::string& db, const std::string& sql, std::string* error = nullptr);
/// The template every fresh database is copied from.
constexpr const char* kTemplate = "zodaro_template";
}  // namespace pg_test
