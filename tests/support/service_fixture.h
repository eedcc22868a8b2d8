#pragma once
// Runs the real zodaro-service for a test: a free loopback port, a temporary database (a SQLite
// file, or a fresh database on the tests' PostgreSQL server when ZODARO_TEST_STORE=postgresql or
// the options ask for it), cheap password hashing, stopped and cleaned up in the destructor.
//
//   ServiceFixture svc;                       // or ServiceFixture svc({.demo = true});
//   ASSERT_TRUE(svc.ok());
//   svc.add_user("ann@example.com", "secret");
//   std::string token = svc.login("ann@example.com", "secret");
//   ServiceReply r = svc.call("GET", "/api/me", {}, token);   // r.status, r.body
//   set_site(svc.site());                     // point the app at it
#include "common/json_read.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

enum class Engine { FromEnvironment, Sqlite, Postgres };

/// How to start the service.
struct ServiceOptions {
  Engine engine = Engine::FromEnvironment;  // ZODARO_TEST_STORE=postgresql picks PostgreSQL
  bool demo = false;         // --demo: demo account, its two games, 200 coins and the stocked store
  int64_t token_ttl = -1;    // --token-ttl: identity token lifetime in seconds (service default 3600)
  int64_t device_ttl = -1;   // --device-ttl: link code lifetime in seconds (service default 600)
  int64_t request_deadline_ms = -1;  // --request-deadline-ms: head and body of a request (default 20000)
  int64_t history_quota_mb = -1;     // --history-quota-mb: kept versions per account (default 256)
  int64_t max_file_bytes = 0;        // the largest file the service may write (RLIMIT_FSIZE); 0: no bound
  std::string database;              // PostgreSQL: this database (another instance's) instead of a fresh one
  std::string store;                 // PostgreSQL: this connection string instead of the tests' server
  QStringList more_args;     // further flags, e.g. {"--idle-ms", "500"}
};

/// Extra request header lines, in order.
using HeaderLines = std::vector<std::pair<std::string, std::string>>;

/// One answer: status (0 when none came), the body text and, when it is JSON, the parsed body
/// (a discarded value otherwise).
struct ServiceReply {
  int status = 0;
  std::string raw;
  std::string content_type;
  Json body;
  std::map<std::string, std::string> headers;  // by lower-case name; the last line of each

  /// A header of the answer, "" when it has none.
  std::string header(const std::string& lower_case_name) const;
};

class ServiceFixture {
 public:
  /// Starts the service and waits (up to 15 s) until it listens; check ok() afterwards.
  explicit ServiceFixture(const ServiceOptions& options = {});
  /// Stops the service (SIGTERM, then SIGKILL after 3 s) and deletes its database.
  ~ServiceFixture();
  ServiceFixture(const ServiceFixture&) = delete;
  ServiceFixture& operator=(const ServiceFixture&) = delete;

  /// Whether the service started and is listening.
  bool ok() const { return port_ > 0; }
  /// The loopback port it listens on.
  int port() const { return port_; }
  /// SITE of the service, "http://127.0.0.1:<port>" (GAPI is this followed by "/api").
  QString site() const;
  /// The SQLite database file ("" on PostgreSQL).
  QString db_path() const;
  /// Whether it runs on PostgreSQL.
  bool on_postgres() const { return !store_.empty(); }
  /// The PostgreSQL database's name on the tests' server ("" on SQLite or another server).
  const std::string& database() const { return database_; }
  /// The program's argument that names its database: --db FILE or --store=...
  QStringList store_args() const;
  /// The demo account's password printed at start (empty without demo).
  QString demo_password() const { return demo_password_; }
  /// Whether the service process is still running.
  bool running() const;
  /// The service's process id (0 when it is not running).
  qint64 pid() const;
  /// Stops the service, keeping its database (the destructor still cleans up).
  void stop();
  /// Ends the service at once (SIGKILL), as a crash would.
  void kill();
  /// Starts it again on the same port and database; false when it does not listen there.
  bool restart();

  /// Adds an account (through `zodaro-service --add-user`) with the given coins and that many blank
  /// games ("My first game", "My game 2", ...); false when the account exists.
  bool add_user(const QString& email, const QString& password, int64_t coins = 200, int games = 1) const;
  /// Signs in by email and password; the identity token, or "" when refused.
  std::string login(const QString& email, const QString& password) const;
  /// One JSON request (GET, POST, PUT or DELETE) to SITE + path, e.g. "/api/me"; a null body sends
  /// none, an empty token no bearer.
  ServiceReply call(const std::string& method, const std::string& path, const Json& body = Json(),
                    const std::string& token = {}) const;
  /// The same with a body of any text and content type, and extra header lines.
  ServiceReply call_raw(const std::string& method, const std::string& path, const std::string& body,
                        const std::string& content_type, const std::string& token = {},
                        const HeaderLines& extra = {}) const;
  /// A JSON request with extra header lines.
  ServiceReply call_with(const std::string& method, const std::string& path, const Json& body,
                         const std::string& token, const HeaderLines& extra) const;

  /// Path of the zodaro-service program the fixture runs.
  static QString program();

 private:
  bool wait_until_listening();
  QTemporaryDir dir_;
  std::string database_, store_;
  bool own_database_ = false;
  std::unique_ptr<QProcess> proc_;
  int port_ = 0;
  QString demo_password_;
  QStringList args_;
};
