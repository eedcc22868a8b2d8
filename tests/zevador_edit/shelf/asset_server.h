#pragma once
// A loopback web site that serves /api/asset/<id>/0 from a table, for the texture fetch tests.
#include <httplib.h>

#include <QString>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class AssetServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    int delay_ms = 0;
    bool chunked = false;  // no Content-Length: the size shows only while reading
    int trickle_ms = 0;    // chunked, one byte per this many milliseconds
    std::string location;  // a redirect's target path on this site
  };

  AssetServer() {
    svr_.Get(R"(/api/asset/(.*)/0)", [this](const httplib::Request& req, httplib::Response& res) { serve(req, res); });
    port_ = svr_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { svr_.listen_after_bind(); });
    // stop() before the thread listens would be lost and join() would wait for ever
    while (!svr_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~AssetServer() {
    svr_.stop();
    thread_.join();
  }

  QString site() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
  void set(const std::string& id, Answer a) {
    std::lock_guard<std::mutex> l(mu_);
    answers_[id] = std::move(a);
  }
  int hits(const std::string& id) {
    std::lock_guard<std::mutex> l(mu_);
    return hits_[id];
  }
  std::vector<std::string> targets() {
    std::lock_guard<std::mutex> l(mu_);
    return targets_;
  }

 private:
  void serve(const httplib::Request& req, httplib::Response& res) {
    Answer a;
    {
      std::lock_guard<std::mutex> l(mu_);
      const std::string id = req.matches[1];
      targets_.push_back(req.target);
      ++hits_[id];
      const auto it = answers_.find(id);
      a = it == answers_.end() ? Answer{404, "missing"} : it->second;
    }
    if (a.delay_ms) std::this_thread::sleep_for(std::chrono::milliseconds(a.delay_ms));
    if (!a.location.empty()) res.set_redirect(site().toStdString() + a.location, a.status);
    else res.status = a.status;
    if (!a.chunked && !a.trickle_ms) return res.set_content(a.body, "image/png");
    auto body = std::make_shared<std::string>(std::move(a.body));
    const size_t step = a.trickle_ms ? 1 : 1 << 16;
    const int pause = a.trickle_ms;
    res.set_chunked_content_provider("image/png", [body, step, pause](size_t off, httplib::DataSink& sink) {
      if (off >= body->size()) return sink.done(), true;
      if (pause) std::this_thread::sleep_for(std::chrono::milliseconds(pause));
      return sink.write(body->data() + off, std::min(step, body->size() - off));
    });
  }

  httplib::Server svr_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mu_;
  std::map<std::string, Answer> answers_;
  std::map<std::string, int> hits_;
  std::vector<std::string> targets_;
};
