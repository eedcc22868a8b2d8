/*
 * Keeps one token in the OS credential store through QtKeychain jobs, which answer later by
 * signal. read_token() holds its caller in a nested event loop until the answer or the time limit;
 * write_token() starts a job and returns, counting it in g_pending until it finishes.
 * wait_for_writes() runs a loop until that count is zero, and writing hooks it to the
 * application's quit.
 */
#include "launcher/credential_store.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <utility>

namespace cred {
namespace {
const QString kKey = QStringLiteral("refresh-token");
constexpr int kQuitWaitMs = 3000;
int g_pending = 0;
QEventLoop* g_waiter = nullptr;  // wait_for_writes' loop while it runs

template <class J>
J* make_job() {
  auto* j = new J(service_name());
  j->setAutoDelete(true);
  j->setInsecureFallback(false);
  j->setKey(kKey);
  return j;
}

// Stored tokens must reach the store before the process ends.
void finish_writes_on_quit() {
  static bool hooked = false;
  if (hooked || !QCoreApplication::instance()) return;
  hooked = true;
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { wait_for_writes(kQuitWaitMs); });
}

Stored stored_from(QKeychain::Job* done) {
  Stored s;
  // No entry is an answer too: the store works and the token is simply empty.
  s.answered = done->error() == QKeychain::NoError || done->error() == QKeychain::EntryNotFound;
  if (done->error() == QKeychain::NoError) s.token = static_cast<QKeychain::ReadPasswordJob*>(done)->textData();
  return s;
}
}  // namespace

QString service_name() { return QCoreApplication::applicationName(); }

Stored read_token(int timeout_ms) {
  auto* job = make_job<QKeychain::ReadPasswordJob>();
  Stored out;
  bool done = false;
  QEventLoop loop;
  // The loop is the context: an answer after the time limit finds no one to tell.
  QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* j) {
    out = stored_from(j);
    done = true;
    loop.quit();
  });
  QTimer::singleShot(timeout_ms, &loop, &QEventLoop::quit);
  job->start();
  // Quitting a loop that is not yet running has no effect, so after an answer within start()
  // exec() would wait out the whole limit.
  if (!done) loop.exec();
  return out;
}

void write_token(const QString& token) {
  finish_writes_on_quit();
  QKeychain::Job* job = nullptr;
  if (token.isEmpty()) {
    job = make_job<QKeychain::DeletePasswordJob>();
  } else {
    auto* w = make_job<QKeychain::WritePasswordJob>();
    w->setTextData(token);
    job = w;
  }
  // Counted before start(), so the handler's decrement always follows its own increment.
  ++g_pending;
  QObject::connect(job, &QKeychain::Job::finished, [] {
    if (--g_pending == 0 && g_waiter) g_waiter->quit();
  });
  job->start();
}

bool wait_for_writes(int timeout_ms) {
  if (g_pending == 0) return true;
  QEventLoop loop;
  QEventLoop* outer = std::exchange(g_waiter, &loop);
  QTimer::singleShot(timeout_ms, &loop, &QEventLoop::quit);
  loop.exec();
  g_waiter = outer;
  // A failed write also counts as answered, so true does not mean stored.
  return g_pending == 0;
}

}  // namespace cred
