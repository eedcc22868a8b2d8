#pragma once
// A loopback TCP relay in front of the tests' PostgreSQL socket, so a test can make the server go
// away for a service (every connection cut, new ones closed at once), stop answering (nothing
// relayed, connections kept open), and come back.
#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>

class PgRelay {
 public:
  /// Listens on a free loopback port and relays each connection to the Unix socket at socket_path.
  explicit PgRelay(std::string socket_path);
  ~PgRelay();
  PgRelay(const PgRelay&) = delete;
  PgRelay& operator=(const PgRelay&) = delete;

  int port() const { return port_; }
  /// Cuts every relayed connection and closes new ones as they come.
  void cut();
  /// Relays nothing either way, as a server that stopped would, until restore().
  void hold() { held_ = true; }
  /// Relays new connections again, and what was held.
  void restore() {
    open_ = true;
    held_ = false;
  }

 private:
  void accept_loop();
  void relay(int client);
  std::string socket_path_;
  int listener_ = -1, port_ = 0;
  std::atomic<bool> open_{true}, held_{false}, stopping_{false};
  std::atomic<int> running_{0};  // relaying threads
  std::mutex mu_;
  std::set<int> live_;
  std::thread acceptor_;
};
