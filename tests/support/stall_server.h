#pragma once
// A loopback site that answers the save, the payload and the generation as told: a status, late,
// never, or one byte at a time. For the failures the real service cannot be made to show.
#include <httplib.h>

#include <QString>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

class StallServer {
 public:
  enum class Kind { status, hang, trickle };
  struct Answer {
    Kind kind = Kind::status;
    int status = 200;
    int delay_ms = 0;
  };

  StallServer() {
    svr_.Put(R"(/api/projects/(.*))", [this](const httplib::Request&, httplib::Response& res) {
      ++puts_;
      serve(put_answer, res);
    });
    svr_.Get(R"(/api/editor/(.*))", [this](const httplib::Request&, httplib::Response& res) { serve(get_answer, res); });
    svr_.Post(R"(/api/projects/(.*)/assets)", [this](const httplib::Request&, httplib::Response& res) {
      ++posts_;
      serve(post_answer, res);
    });
    port_ = svr_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { svr_.listen_after_bind(); });
    while (!svr_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~StallServer() {
    stopping_ = true;
    svr_.stop();
    thread_.join();
  }

  QString site() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
  int puts() const { return puts_; }
  int posts() const { return posts_; }

  // Set before requests arrive.
  Answer put_answer, get_answer, post_answer;

 private:
  void serve(Answer a, httplib::Response& res) {
    if (a.delay_ms) pause(a.delay_ms);
    if (a.kind == Kind::hang) {
      pause(60000);
      return;
    }
    res.status = a.status;
    if (a.kind == Kind::status) return res.set_content("{}", "application/json");
    // Steady bytes, so only a limit on the whole request ends it.
    res.set_chunked_content_provider("application/json", [this](size_t off, httplib::DataSink& sink) {
      if (stopping_ || off >= 4000) return sink.done(), true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      return sink.write(" ", 1);
    });
  }
  void pause(int ms) {
    for (int i = 0; i < ms / 10 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

  httplib::Server svr_;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> puts_{0}, posts_{0};
};
