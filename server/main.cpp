// zodaro-service: the local platform service of the Game Launcher.
#include "server/crypto.h"
#include "server/demo.h"
#include "server/editor_payload.h"
#include "server/http/server.h"
#include "server/http_util.h"
#include "server/options.h"
#include "server/service.h"
#include "server/store_open.h"

#include <algorithm>
#include <csignal>
#include <iostream>
#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <thread>

namespace {
int add_account(Store& store, const Options& o) {
  const std::string email = normal_email(o.add_user);
  if (email.empty()) return std::cerr << "not an email address: " << o.add_user << "\n", 2;
  std::string password;
  std::getline(std::cin, password);
  if (!password.empty() && password.back() == '\r') password.pop_back();
  if (password.empty()) return std::cerr << "no password on standard input\n", 2;
  auto user = store.add_user(email, hash_password(password), o.coins);
  if (!user) return std::cerr << "account exists: " << email << "\n", 1;
  for (long long i = 0; i < o.games; ++i) {
    const std::string name = i == 0 ? "My first game" : "My game " + std::to_string(i + 1);
    store.add_game(*user, new_game(name, {{"title", name}, {"template", "iso"}}, false, now_ms() - i));
  }
  std::cout << "added " << email << std::endl;
  return 0;
}

std::string default_site(const Options& o, int port) {
  std::string host = (o.bind == "0.0.0.0" || o.bind == "::") ? "127.0.0.1" : o.bind;
  if (host.find(':') != std::string::npos) host = "[" + host + "]";
  return "http://" + host + ":" + std::to_string(port);
}

// Every connection is a file: take what the system allows, and keep the cap within it.
size_t connection_cap(size_t wanted) {
  constexpr rlim_t kSpare = 64;  // the database, the log files and the listening socket
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return wanted;
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
  getrlimit(RLIMIT_NOFILE, &files);
  return files.rlim_cur > 2 * kSpare ? std::min<size_t>(wanted, size_t(files.rlim_cur - kSpare)) : wanted;
}

http::Limits limits_of(const Options& o) {
  using ms = std::chrono::milliseconds;
  http::Limits l;
  l.header_lines = size_t(o.max_header_lines);
  l.header_bytes = size_t(o.max_header_bytes);
  l.connections = connection_cap(size_t(o.max_connections));
  l.per_address = size_t(o.max_connections_per_address);
  l.head = ms(std::min(o.head_deadline_ms, o.request_deadline_ms));
  l.request = ms(o.request_deadline_ms);
  l.idle = ms(o.idle_ms);
  l.threads = size_t(o.threads);
  l.body_bytes = size_t(o.body_memory_mb) << 20;
  // A PostgreSQL read waits on the network: it must not hold up the other connections of its loop.
  l.reads_may_wait = !o.postgres.empty();
  return l;
}

// Binds before seeding the demo, so the app's first requests wait in the backlog instead of failing.
// SIGINT and SIGTERM are taken by a thread of our own, where stopping is safe.
int serve(Store& store, const Options& o) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  http::Router router;
  http::Server svr(router, limits_of(o));
  const int port = svr.listen(o.bind, o.port);
  if (port <= 0) return std::cerr << "cannot listen on " << o.bind << ":" << o.port << " (in use, or not an address here?)\n", 1;
  if (o.demo) std::cout << "demo account: " << kDemoEmail << " password: " << seed_demo(store) << std::endl;
  ServiceConfig cfg{o.site.empty() ? default_site(o, port) : o.site, o.token_ttl, o.device_ttl};
  cfg.history_quota_bytes = o.history_quota_mb << 20;
  cfg.game_cache_bytes = size_t(o.game_cache_mb) << 20;
  cfg.trusted_proxies = o.trusted_proxies;
  while (!cfg.site.empty() && cfg.site.back() == '/') cfg.site.pop_back();
  cfg.port = port;
  Service service(store, cfg);
  service.install(router);
  std::thread stopper([&svr, set] {
    int sig = 0;
    sigwait(&set, &sig);
    svr.shutdown();
  });
  burn_password_check({});  // makes the decoy hash now, so the first unknown email costs what later ones do
  std::cout << "listening on " << o.bind << ":" << port << std::endl;
  svr.run();
  pthread_kill(stopper.native_handle(), SIGTERM);  // wakes the stopper when the server ended on its own
  stopper.join();
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);
  // A file grown past the size the system allows fails its write (answered as full storage)
  // instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  // A large game's answer takes a few buffers of a megabyte or more. Above glibc's default threshold
  // each one is a fresh mapping, faulted in and zeroed page by page on every answer (more than half
  // of its time); kept on the heap they are reused.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  std::string error;
  auto opts = parse_options(argc, argv, error);
  if (!opts) return std::cerr << error << "\n" << usage_text(), 2;
  if (!crypto_start(opts->cheap_hash)) return std::cerr << "libsodium failed to start\n", 1;
  try {
    std::unique_ptr<Store> store = open_store(*opts);
    return opts->add_user.empty() ? serve(*store, *opts) : add_account(*store, *opts);
  } catch (const std::exception& e) {
    std::cerr << "zodaro-service: " << e.what() << "\n";
    return 1;
  }
}
