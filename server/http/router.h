#pragma once
// The service's routes by method and path pattern, what is checked before a body is read, and
// the answers for errors and for handlers that fail.
#include "server/http/message.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace http {

using Handler = std::function<void(const Request&, Response&)>;

class Router {
 public:
  /// Looks at a request's head; true when it answered and the body must not be read.
  using Screen = std::function<bool(const Request&, Response&)>;
  /// Gives an error answer its body; why is "" when only the status is known.
  using ErrorAnswer = std::function<void(Response&, const std::string& why)>;
  /// Answers a request whose handler threw.
  using FailureAnswer = std::function<void(Response&, std::exception_ptr)>;

  /// Routes GET (and HEAD, answered without its body) of paths matching the whole pattern.
  void Get(const std::string& pattern, Handler h) { add("GET", pattern, std::move(h)); }
  void Post(const std::string& pattern, Handler h) { add("POST", pattern, std::move(h)); }
  void Put(const std::string& pattern, Handler h) { add("PUT", pattern, std::move(h)); }
  void Delete(const std::string& pattern, Handler h) { add("DELETE", pattern, std::move(h)); }

  void set_screen(Screen s) { screen_ = std::move(s); }
  void set_error_answer(ErrorAnswer a) { error_ = std::move(a); }
  void set_failure_answer(FailureAnswer a) { failure_ = std::move(a); }
  /// Largest body read; a longer one is answered 413 before it is read.
  void set_payload_max_length(size_t n) { max_body_ = n; }
  size_t payload_max_length() const { return max_body_; }

  /// Runs the screen on a request whose head has arrived; true when it answered.
  bool screen(const Request& req, Response& res) const;
  /// Answers a whole request: its route, else 404; a handler that throws answers through the
  /// failure answer (503 when even that fails), so one request's failure stays its own.
  void handle(Request& req, Response& res) const;
  /// Gives an error answer (status 400 and up) that has no body yet its text.
  void complete(Response& res, const std::string& why = {}) const;

 private:
  struct Route {
    std::string method;
    std::regex pattern;
    Handler handler;
  };
  void add(std::string method, const std::string& pattern, Handler h);
  const Route* find(Request& req) const;

  std::vector<Route> routes_;
  Screen screen_;
  ErrorAnswer error_;
  FailureAnswer failure_;
  size_t max_body_ = 8u << 20;
};

}  // namespace http
