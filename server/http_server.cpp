#include "server/http_server.h"

#include "server/deadline_stream.h"

#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr size_t kKeepAliveMax = 100;
constexpr std::chrono::milliseconds kIdleSlice{50};

constexpr int kBacklog = 1024;
}  // namespace

ServiceServer::ServiceServer(const ServerLimits& limits) : limits_(limits) {
  // SO_REUSEADDR only: the library's default SO_REUSEPORT lets a second service share the port.
  set_socket_options([fd = listen_fd_](int sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    fd->store(sock);
  });
  const size_t workers = limits_.workers;
  new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
}

void ServiceServer::widen_backlog() {
  // listen() again on a listening socket only changes the length of its queue.
  if (const int fd = listen_fd_->load(); fd >= 0) ::listen(fd, kBacklog);
}

void ServiceServer::track(int sock) {
  std::lock_guard lock(mu_);
  open_.insert(sock);
}

void ServiceServer::untrack(int sock) {
  {
    std::lock_guard lock(mu_);
    open_.erase(sock);
  }
  drained_.notify_all();
}

// Waits in short slices so a stop ends idle connections at once.
bool ServiceServer::wait_idle(DeadlineStream& strm) const {
  for (auto waited = std::chrono::milliseconds(0); waited < limits_.keep_alive; waited += kIdleSlice) {
    if (stopping_) return false;
    if (strm.wait_for_request(kIdleSlice)) return !stopping_;
  }
  return false;
}

bool ServiceServer::process_and_close_socket(int sock) {
  track(sock);
  bool ok = false;
  {
    DeadlineStream strm(sock, limits_.io);
    for (size_t left = kKeepAliveMax; left > 0 && wait_idle(strm); --left) {
      strm.start_request(limits_.request);
      bool closed = false;
      ok = process_request(strm, left == 1 || stopping_, closed, [](httplib::Request&) {});
      // What follows a request cut off at its deadline is no request of its own.
      if (!ok || closed || strm.expired()) break;
    }
  }
  // Forgotten before it is closed, so shutdown() never touches a number reused by a new socket.
  untrack(sock);
  ::shutdown(sock, SHUT_RDWR);
  ::close(sock);
  return ok;
}

void ServiceServer::shutdown() {
  stopping_ = true;
  stop();
  std::unique_lock lock(mu_);
  drained_.wait_for(lock, limits_.grace, [this] { return open_.empty(); });
  for (int sock : open_) ::shutdown(sock, SHUT_RDWR);
}
