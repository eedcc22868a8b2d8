#pragma once
// Talks HTTP to the service byte by byte, for requests no well-behaved client would send:
// trickled heads, chunked or encoded bodies, a chosen loopback source address.
#include <chrono>
#include <string>
#include <vector>

struct RawAnswer {
  int status = 0;        // 0 when the service closed without answering
  std::string head, body;
  double seconds = 0;    // from the first byte sent to the answer or the close
};

struct RawRequest {
  std::vector<std::string> pieces;             // sent in order
  std::chrono::milliseconds pause{0};          // between two pieces
  std::string source;                          // loopback address to send from; "" any
};

/// Connects to 127.0.0.1:port, sends the pieces and reads until the service closes or `wait` passes.
RawAnswer raw_exchange(int port, const RawRequest& r, std::chrono::milliseconds wait = std::chrono::seconds(10));
/// A connected socket to 127.0.0.1:port from source ("" any), or -1.
int raw_connect(int port, const std::string& source);
/// Reads an answer from fd until it is whole, the service closes, or until passes.
std::string raw_read(int fd, std::chrono::steady_clock::time_point until);
/// A whole request: method, path, headers ("Name: value" lines) and body with its Content-Length.
std::string raw_request(const std::string& method, const std::string& path, const std::vector<std::string>& headers,
                        const std::string& body = {});
