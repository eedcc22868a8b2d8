#pragma once
// A loopback relay in front of the real service that passes every request and answer on as they
// are, and notes the secrets that went through it while recording: the bearer tokens sent, and the
// identity and refresh tokens answered. So a test knows the tokens an app it started really held.
#include "common/json_read.h"

#include <httplib.h>

#include <QString>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <string>
#include <thread>

class TokenRelay {
 public:
  explicit TokenRelay(int service_port) : service_port_(service_port) {
    const auto pass = [this](const httplib::Request& req, httplib::Response& res) { relay(req, res); };
    svr_.Get(".*", pass);
    svr_.Post(".*", pass);
    svr_.Put(".*", pass);
    svr_.Delete(".*", pass);
    port_ = svr_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { svr_.listen_after_bind(); });
    while (!svr_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~TokenRelay() {
    svr_.stop();
    thread_.join();
  }

  QString site() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
  /// Notes secrets from now on, or stops noting them.
  void record(bool on) { recording_ = on; }
  /// Every secret noted so far.
  std::set<std::string> secrets() const {
    std::lock_guard<std::mutex> hold(lock_);
    return secrets_;
  }
  /// How many bearer tokens were sent while recording.
  int bearers() const { return bearers_; }

 private:
  void note(const std::string& secret) {
    if (secret.empty()) return;
    std::lock_guard<std::mutex> hold(lock_);
    secrets_.insert(secret);
  }

  void relay(const httplib::Request& req, httplib::Response& res) {
    httplib::Request out;
    out.method = req.method;
    out.path = req.target.empty() ? req.path : req.target;
    out.body = req.body;
    for (const auto& [name, value] : req.headers)
      if (name != "Host" && name != "Content-Length" && name != "REMOTE_ADDR" && name != "REMOTE_PORT" &&
          name != "LOCAL_ADDR" && name != "LOCAL_PORT")
        out.headers.emplace(name, value);
    if (recording_) {
      const std::string auth = req.get_header_value("Authorization");
      if (auth.rfind("Bearer ", 0) == 0) {
        ++bearers_;
        note(auth.substr(7));
      }
    }
    httplib::Client cli("127.0.0.1", service_port_);
    cli.set_read_timeout(30, 0);
    auto answer = cli.send(out);
    if (!answer) {
      res.status = 502;
      return;
    }
    if (recording_) {
      const Json body = jr::parse(answer->body);
      note(jr::str(body, "idToken"));
      note(jr::str(body, "refreshToken"));
    }
    res.status = answer->status;
    for (const char* name : {"ETag", "Retry-After"})
      if (answer->has_header(name)) res.set_header(name, answer->get_header_value(name));
    res.set_content(answer->body, answer->get_header_value("Content-Type").c_str());
  }

  httplib::Server svr_;
  int service_port_;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> recording_{false};
  std::atomic<int> bearers_{0};
  mutable std::mutex lock_;
  std::set<std::string> secrets_;
};
