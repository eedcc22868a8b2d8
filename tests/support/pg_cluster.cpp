/*
 * Runs throwaway PostgreSQL servers and hands out databases on them. start_cluster goes in a fixed
 * order: folder, initdb, pg_ctl start, then the migrated template that fresh_database later
 * clones. shared_cluster settles once per process which server is used, and run_sql, and through
 * it fresh_database and drop_database, reaches that server over a new connection for each call.
 */
#include "support/pg_cluster.h"

#include "server/pg_conn.h"
#include "server/pg_migrations.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace pg_test {
namespace {
constexpr const char* kUser = "zodaro_test";
constexpr int kNobody = 65534;

// The server's programs: from pg_config, where Debian keeps them, unless they are on the PATH.
QString tool(const QString& name) {
  const QString found = QStandardPaths::findExecutable(name);
  if (!found.isEmpty()) return found;
  QProcess p;
  p.start("pg_config", {"--bindir"});
  p.waitForFinished(5000);
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed() + "/" + name;
}

// Runs a server program as an ordinary user: PostgreSQL refuses to run as root.
bool run_tool(const QString& folder, const QString& name, QStringList args, QString& out) {
  QString program = tool(name);
  // setpriv switches user and group, then executes what follows "--", giving for example: setpriv
  // --reuid=65534 --regid=65534 --clear-groups -- initdb -D ... The folder must already belong to
  // that user, which make_folder sees to.
  if (::geteuid() == 0) {
    args.prepend(program);
    args = QStringList{"--reuid=" + QString::number(kNobody), "--regid=" + QString::number(kNobody), "--clear-groups",
                       "--"} + args;
    program = "setpriv";
  }
  QProcess p;
  p.setWorkingDirectory(folder);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  // A program still running after 60 seconds counts as failed. Its output and errors arrive merged
  // in out, from which start_cluster takes the last line as the reason.
  const bool done = p.waitForFinished(60000);
  out = QString::fromUtf8(p.readAll());
  return done && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString make_folder() {
  // mkdtemp overwrites the X's in place, so templ holds the real name afterwards. The server's
  // socket lives in this folder and Unix socket paths are limited to roughly 100 bytes, so the
  // name has to stay short.
  QByteArray templ = QDir::tempPath().toUtf8() + "/zpg-XXXXXX";
  if (!::mkdtemp(templ.data())) return {};
  if (::geteuid() == 0 && ::chown(templ.constData(), kNobody, kNobody) != 0) return {};
  return QString::fromUtf8(templ);
}

QString run_file() { return QStringLiteral(GL_BUILD_DIR "/pg-test.dir"); }

bool make_template(const QString& folder, QString& error) {
  try {
    {
      PgConn admin(conninfo(folder, "postgres"));
      admin.exec_fixed("CREATE DATABASE zodaro_template");
    }
    // This connection ends with the function: CREATE DATABASE refuses to copy a template while
    // another session is connected to it.
    PgConn t(conninfo(folder, kTemplate));
    pg_migrate(t);
    return true;
  } catch (const std::exception& e) {
    error = QString::fromUtf8(e.what());
    return false;
  }
}

// Held as a static by shared_cluster, so its destructor runs at process exit. The folder stays
// empty when the run's server is used, and that server is then left running.
struct Own {
  QString folder;
  ~Own() {
    if (!folder.isEmpty()) stop_cluster(folder);
  }
};
}  // namespace

std::string conninfo(const QString& folder, const std::string& db) {
  // A host that starts with a slash is taken by libpq as a socket directory; the port then only
  // selects the socket's file name in it, so servers in different folders can all use 5432.
  return "host=" + folder.toStdString() + " port=5432 user=" + kUser + " dbname=" + db;
}

QString start_cluster(QString& error) {
  const QString folder = make_folder();
  if (folder.isEmpty()) return error = "cannot make a folder for the test server", QString();
  QString out;
  const QString data = folder + "/data";
  if (!run_tool(folder, "initdb", {"-D", data, "-U", kUser, "-A", "trust", "-E", "UTF8", "--locale=C", "--no-sync"}, out)) {
    error = "initdb failed: " + out.trimmed().section('\n', -1);
    return QString();
  }
  // Durability is not what these tests are about: without fsync a server starts and writes faster.
  const QString settings = "-k " + folder + " -p 5432 -c listen_addresses='' -F -c full_page_writes=off "
                           "-c synchronous_commit=off -c max_connections=400 -c shared_buffers=32MB";
  if (!run_tool(folder, "pg_ctl", {"-D", data, "-l", folder + "/log", "-w", "-t", "30", "-o", settings, "start"}, out)) {
    error = "pg_ctl start failed: " + out.trimmed().section('\n', -1);
    return QString();
  }
  if (!make_template(folder, error)) return QString();
  return folder;
}

void stop_cluster(const QString& folder) {
  QString out;
  // Immediate mode skips the shutdown checkpoint, which is no loss as the data is deleted next.
  // The result is ignored, so the folder is removed even if no server was running.
  run_tool(folder, "pg_ctl", {"-D", folder + "/data", "-m", "immediate", "-w", "stop"}, out);
  QDir(folder).removeRecursively();
}

bool answers(const QString& folder) {
  const std::string info = conninfo(folder, "postgres") + " connect_timeout=2";
  return !folder.isEmpty() && PQping(info.c_str()) == PQPING_OK;
}

QString shared_cluster() {
  static std::once_flag once;
  static QString folder;
  static Own own;
  // Threads arriving together wait here for the first to finish. The outcome is final either way:
  // after a failed start, later calls return the empty folder without trying again.
  std::call_once(once, [] {
    QFile f(run_file());
    if (f.open(QIODevice::ReadOnly)) folder = QString::fromUtf8(f.readAll()).trimmed();
    // The file may name a server that has since stopped, so it counts only if it answers;
    // otherwise this process starts its own.
    if (answers(folder)) return;
    QString error;
    folder = own.folder = start_cluster(error);
    if (folder.isEmpty()) qWarning("no PostgreSQL server for the tests: %s", qPrintable(error));
  });
  return folder;
}

std::string fresh_database(bool empty) {
  static std::atomic<int> next{0};
  // Process 4711 gets t4711_0, t4711_1 and so on: the process id keeps test processes sharing a
  // server apart, the atomic counter keeps threads apart.
  const std::string db = "t" + std::to_string(::getpid()) + "_" + std::to_string(next++);
  // The name is ours, made of digits; identifiers cannot be bound as parameters.
  const std::string from = empty ? "template0" : kTemplate;
  return run_sql("postgres", "CREATE DATABASE " + db + " TEMPLATE " + from) ? db : std::string();
}

void drop_database(const std::string& db) { run_sql("postgres", "DROP DATABASE IF EXISTS " + db + " WITH (FORCE)"); }

bool run_sql(const std::string& db, const std::string& sql, std::string* error) {
  try {
    PgConn c(conninfo(shared_cluster(), db));
    c.exec_fixed(sql.c_str());
    return true;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
}
}  // namespace pg_test
