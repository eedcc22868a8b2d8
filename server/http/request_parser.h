#pragma once
// Reads one request off the wire into a Request: Beast's parser, with a cap on the number of
// header lines beside its cap on the head's bytes.
#include "server/http/message.h"

#include <boost/beast/http/basic_parser.hpp>

#include <cstddef>
#include <utility>
#include <vector>

namespace http {

class RequestParser final : public boost::beast::http::basic_parser<true> {
 public:
  using error_code = boost::beast::error_code;

  /// A parser for one request whose head has at most max_lines header lines and max_bytes bytes,
  /// and whose chunked body (should one be read) at most max_body bytes.
  RequestParser(Request& req, size_t max_lines, size_t max_bytes, size_t max_body);

  /// Whether the head broke a cap (the answer is 431, not 400).
  static bool too_large(const error_code& ec);
  /// Beast's parser refuses control characters in header values, which HTTP lets a server keep
  /// (all but NUL, CR and LF). Call once on the whole head, before it is parsed: they are swapped
  /// for a letter there and put back in the values the request gets.
  void mask_controls(char* head, size_t size);

 private:
  void on_request_impl(boost::beast::http::verb, boost::beast::string_view method, boost::beast::string_view target,
                       int version, error_code& ec) override;
  void on_response_impl(int, boost::beast::string_view, int, error_code& ec) override;
  void on_field_impl(boost::beast::http::field, boost::beast::string_view name, boost::beast::string_view value,
                     error_code& ec) override;
  void on_header_impl(error_code&) override {}
  void on_body_init_impl(const boost::optional<std::uint64_t>&, error_code&) override {}
  size_t on_body_impl(boost::beast::string_view body, error_code& ec) override;
  void on_chunk_header_impl(std::uint64_t, boost::beast::string_view, error_code&) override {}
  size_t on_chunk_body_impl(std::uint64_t, boost::beast::string_view body, error_code& ec) override;
  void on_finish_impl(error_code&) override {}

  Request& req_;
  std::vector<std::pair<const char*, char>> masked_;  // where a control character was, and which
  size_t lines_left_;
  size_t max_body_;
};

}  // namespace http
