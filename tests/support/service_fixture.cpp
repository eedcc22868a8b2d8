/*
 * Starts the service as a child process on SQLite or PostgreSQL, learns its port from its standard
 * output, and sends it HTTP requests. The constructor builds the argument list once and keeps it,
 * so that restart() can reuse it with the port filled in. A failed start leaves the port at 0,
 * which is what ok() looks at. The request helpers funnel into call_raw(), while accounts are
 * added by a second, short-lived run of the same program on the same store.
 */
#include "support/service_fixture.h"

#include "support/pg_cluster.h"

#include <httplib.h>

#include <QDeadlineTimer>

#include <sys/prctl.h>
#include <sys/resource.h>

#include <csignal>

QString ServiceFixture::program() { return QStringLiteral(GL_SERVICE_BIN); }

namespace {
// The service dies with the test: a crashed test would otherwise leave it holding ctest's output
// pipe, and ctest would wait for it to the end of its time-out.
void tie_to_test(QProcess& p, rlim_t max_file_bytes) {
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Runs in the child between fork and exec, so the kill signal and the file limit bind the
  // service and not the test. Only async-signal-safe calls belong here.
  p.setChildProcessModifier([max_file_bytes] {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (max_file_bytes) {
      // As if the disk were full past that size: a write that would grow a file beyond it fails.
      const rlimit r{max_file_bytes, max_file_bytes};
      setrlimit(RLIMIT_FSIZE, &r);
    }
  });
}

// An engine named in the options wins; the environment variable counts only for FromEnvironment.
bool wants_postgres(Engine e) {
  if (e != Engine::FromEnvironment) return e == Engine::Postgres;
  return qEnvironmentVariable("ZODARO_TEST_STORE") == QStringLiteral("postgresql");
}
}  // namespace

ServiceFixture::ServiceFixture(const ServiceOptions& o) : proc_(std::make_unique<QProcess>()) {
  // Naming a database or a connection string selects PostgreSQL whatever the engine option says.
  // Only a database made here is marked as owned, and the destructor drops no other.
  if (wants_postgres(o.engine) || !o.database.empty() || !o.store.empty()) {
    own_database_ = o.database.empty() && o.store.empty();
    database_ = own_database_ ? pg_test::fresh_database() : o.database;
    if (own_database_ && database_.empty()) return;
    store_ = o.store.empty() ? pg_test::conninfo(pg_test::shared_cluster(), database_) : o.store;
  }
  // Keep "--port" first: restart() overwrites args[1]. Port 0 lets the system choose a free port,
  // which the service then prints.
  QStringList args = QStringList{"--port", "0"} + store_args() + QStringList{"--cheap-hash"};
  if (o.demo) args << "--demo";
  // A negative value leaves the flag out, so the service's own default holds; 0 is passed on as a
  // real setting.
  if (o.token_ttl >= 0) args << "--token-ttl" << QString::number(o.token_ttl);
  if (o.device_ttl >= 0) args << "--device-ttl" << QString::number(o.device_ttl);
  if (o.request_deadline_ms >= 0) args << "--request-deadline-ms" << QString::number(o.request_deadline_ms);
  if (o.history_quota_mb >= 0) args << "--history-quota-mb" << QString::number(o.history_quota_mb);
  args << o.more_args;
  args_ = args;
  tie_to_test(*proc_, rlim_t(o.max_file_bytes));
  proc_->start(program(), args);
  if (!proc_->waitForStarted(5000) || !wait_until_listening()) port_ = 0;
}

ServiceFixture::~ServiceFixture() {
  // The service goes first, so that its pooled connections are closed before its database is
  // dropped.
  stop();
  if (own_database_) pg_test::drop_database(database_);
}

QStringList ServiceFixture::store_args() const {
  if (on_postgres()) return {QString::fromStdString("--store=" + store_), "--pg-pool", "8"};
  return {"--db", db_path()};
}

void ServiceFixture::kill() {
  proc_->kill();
  proc_->waitForFinished(3000);
}

void ServiceFixture::stop() {
  if (proc_->state() == QProcess::NotRunning) return;
  proc_->terminate();
  if (!proc_->waitForFinished(3000)) {
    proc_->kill();
    proc_->waitForFinished(3000);
  }
}

// Uses a new QProcess with the stored arguments, so the store and the flags stay the same. The
// file size limit is not applied again: a service started with max_file_bytes runs without it
// after a restart.
bool ServiceFixture::restart() {
  stop();
  QStringList args = args_;
  args[1] = QString::number(port_);  // after "--port"
  proc_ = std::make_unique<QProcess>();
  tie_to_test(*proc_, 0);
  proc_->start(program(), args);
  // wait_until_listening() overwrites port_ with the port it reads, so the old one is kept here to
  // compare.
  const int port = port_;
  if (!proc_->waitForStarted(5000) || !wait_until_listening() || port_ != port) return false;
  return true;
}

bool ServiceFixture::wait_until_listening() {
  const QString prefix = QStringLiteral("listening on 127.0.0.1:");
  const QString demo = QStringLiteral("demo account: demo@example.com password: ");
  QDeadlineTimer deadline(15000);
  while (!deadline.hasExpired()) {
    while (proc_->canReadLine()) {
      const QString line = QString::fromUtf8(proc_->readLine()).trimmed();
      if (line.startsWith(demo)) demo_password_ = line.mid(demo.size());
      if (line.startsWith(prefix)) return (port_ = line.mid(prefix.size()).toInt()) > 0;
    }
    // At least 1 ms, because a negative time-out would make Qt wait without end. False here means
    // that time ran out or the process ended.
    if (!proc_->waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))) return false;
  }
  return false;
}

QString ServiceFixture::site() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

QString ServiceFixture::db_path() const { return on_postgres() ? QString() : dir_.filePath(QStringLiteral("service.db")); }

bool ServiceFixture::running() const { return proc_->state() == QProcess::Running; }

qint64 ServiceFixture::pid() const { return proc_->processId(); }

bool ServiceFixture::add_user(const QString& email, const QString& password, int64_t coins, int games) const {
  QProcess p;
  tie_to_test(p, 0);
  p.start(program(), store_args() + QStringList{"--cheap-hash", "--add-user", email, "--coins",
                                               QString::number(coins), "--games", QString::number(games)});
  if (!p.waitForStarted(5000)) return false;
  // The password goes through standard input, which keeps it out of the process's argument list;
  // closing the channel then marks the end of input.
  p.write((password + "\n").toUtf8());
  p.closeWriteChannel();
  // The exit code means something only after a normal exit, so a crash is ruled out first.
  return p.waitForFinished(15000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

std::string ServiceFixture::login(const QString& email, const QString& password) const {
  ServiceReply r = call("POST", "/api/editor/auth/login",
                        {{"email", email.toStdString()}, {"password", password.toStdString()}});
  return r.status == 200 ? jr::str(r.body, "idToken") : std::string();
}

// The lookup is exact and the keys were lower-cased by call_raw(), so "ETag" finds nothing where
// "etag" does.
std::string ServiceReply::header(const std::string& lower_case_name) const {
  auto it = headers.find(lower_case_name);
  return it == headers.end() ? std::string() : it->second;
}

ServiceReply ServiceFixture::call(const std::string& method, const std::string& path, const Json& body,
                                  const std::string& token) const {
  return call_with(method, path, body, token, {});
}

ServiceReply ServiceFixture::call_with(const std::string& method, const std::string& path, const Json& body,
                                       const std::string& token, const HeaderLines& extra) const {
  const bool none = body.is_null() || body.is_discarded();
  // The service takes POST and PUT only as JSON, also when they carry no body, as the app sends them.
  const bool typed = !none || method == "POST" || method == "PUT";
  return call_raw(method, path, none ? std::string() : jr::dump(body), typed ? "application/json" : std::string(),
                  token, extra);
}

ServiceReply ServiceFixture::call_raw(const std::string& method, const std::string& path, const std::string& body,
                                      const std::string& content_type, const std::string& token,
                                      const HeaderLines& extra) const {
  httplib::Client cli("127.0.0.1", port_);
  cli.set_connection_timeout(5);
  cli.set_read_timeout(30);
  httplib::Headers headers;
  if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
  for (const auto& [name, value] : extra) headers.emplace(name, value);
  // A method other than GET, POST or PUT is sent as DELETE; GET drops the body and the content
  // type.
  httplib::Result res = method == "GET"    ? cli.Get(path, headers)
                        : method == "POST" ? cli.Post(path, headers, body, content_type)
                        : method == "PUT"  ? cli.Put(path, headers, body, content_type)
                                           : cli.Delete(path, headers, body, content_type);
  ServiceReply r;
  // Without an answer, such as on a refused connection or a time-out, the status stays 0.
  if (!res) return r;
  r.status = res->status;
  r.raw = res->body;
  r.content_type = res->get_header_value("Content-Type");
  for (const auto& [name, value] : res->headers) r.headers[QString::fromStdString(name).toLower().toStdString()] = value;
  r.body = jr::parse(r.raw);
  return r;
}
