#pragma once
// A loopback HTTP service whose answers a test writes: for answers the real service never gives
// (garbage bodies, lists, 500s, silence). Records every request it receives.
#include <httplib.h>

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SeenRequest {
  std::string method, target, body;
  httplib::Headers headers;
  bool has_header(const std::string& k) const { return headers.find(k) != headers.end(); }
  std::string header(const std::string& k) const {
    auto it = headers.find(k);
    return it == headers.end() ? std::string() : it->second;
  }
};

class ScriptedService {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  explicit ScriptedService(Handler handler) : handler_(std::move(handler)) {
    auto route = [this](const httplib::Request& req, httplib::Response& res) { answer(req, res); };
    svr_.Get(".*", route);
    svr_.Post(".*", route);
    svr_.Put(".*", route);
    svr_.Delete(".*", route);
    port_ = svr_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { svr_.listen_after_bind(); });
    // stop() before the accept loop runs would be lost and join() would wait for ever.
    for (int i = 0; i < 2000 && !svr_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~ScriptedService() {
    release();
    svr_.stop();
    thread_.join();
  }

  /// The base address to use as SITE.
  QString site() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
  std::vector<SeenRequest> seen() const {
    std::lock_guard lock(mu_);
    return seen_;
  }
  /// How many requests reached a path (the target without its query).
  int count(const std::string& path) const {
    int n = 0;
    for (const SeenRequest& s : seen()) n += s.target.substr(0, s.target.find('?')) == path;
    return n;
  }
  /// Holds the answer back until release() (or at most 20 s): a service that accepts and never answers.
  void stall() {
    std::unique_lock lock(mu_);
    cv_.wait_for(lock, std::chrono::seconds(20), [this] { return released_; });
  }
  void release() {
    {
      std::lock_guard lock(mu_);
      released_ = true;
    }
    cv_.notify_all();
  }

 private:
  void answer(const httplib::Request& req, httplib::Response& res) {
    {
      std::lock_guard lock(mu_);
      seen_.push_back({req.method, req.target, req.body, req.headers});
    }
    handler_(req, res);
  }

  Handler handler_;
  httplib::Server svr_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mu_;
  std::condition_variable cv_;
  bool released_ = false;
  std::vector<SeenRequest> seen_;
};

/// An answer with a JSON (or any) body.
inline void reply(httplib::Response& res, int status, const std::string& body) {
  res.status = status;
  res.set_content(body, "application/json");
}
