/*
 * Fills a Request through the callbacks Beast makes while it parses: the request line first, then
 * each header line, then the body in pieces. The Request is held by reference and must outlive the
 * parser. mask_controls() changes the head in place beforehand, and on_field_impl() undoes that in
 * the copies it stores.
 */
#include "server/http/request_parser.h"

#include <boost/beast/http/error.hpp>

#include <algorithm>

namespace http {
namespace bh = boost::beast::http;

RequestParser::RequestParser(Request& req, size_t max_lines, size_t max_bytes, size_t max_body)
    : req_(req), lines_left_(max_lines), max_body_(max_body) {
  header_limit(std::uint32_t(max_bytes));
  // The server checks the declared length itself, after the screen, so refusals keep their order.
  body_limit(boost::none);
}

bool RequestParser::too_large(const error_code& ec) { return ec == bh::error::header_limit; }

namespace {
// The test c > 0 leaves out NUL and, where char is signed, the bytes from 0x80 up.
bool kept_control(char c) { return (c > 0 && c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7f; }
}  // namespace

void RequestParser::mask_controls(char* head, size_t size) {
  char* const end = head + size;
  char* line = std::find(head, end, '\n');  // the request line keeps its bytes: Beast judges it
  while (line != end) {
    char* next = std::find(line + 1, end, '\n');
    // Masking starts at the colon, so a control character in a header's name still reaches Beast.
    for (char* c = std::find(line, next, ':'); c < next; ++c) {
      if (!kept_control(*c)) continue;
      // The address is kept, not an offset, so the buffer must stay where it is until the header
      // lines are parsed.
      masked_.emplace_back(c, *c);
      *c = 'x';
    }
    line = next;
  }
}

void RequestParser::on_request_impl(bh::verb, boost::beast::string_view method, boost::beast::string_view target,
                                    int version, error_code&) {
  req_.method.assign(method.data(), method.size());
  req_.target.assign(target.data(), target.size());
  req_.version = version;
  // The raw target is split before decoding: "/a%3Fb?x=1" gives the path "/a?b" and the field x=1.
  const size_t query = target.find('?');
  req_.path = url_decode(std::string_view(target.data(), std::min(query, target.size())), false);
  if (query != boost::beast::string_view::npos)
    http::parse_fields(std::string_view(target.data() + query + 1, target.size() - query - 1), req_.params);
}

// The base class requires this override, though a parser of requests reads no status line.
void RequestParser::on_response_impl(int, boost::beast::string_view, int, error_code& ec) {
  ec = bh::error::bad_method;
}

void RequestParser::on_field_impl(bh::field, boost::beast::string_view name, boost::beast::string_view value,
                                  error_code& ec) {
  // With max_lines at 100, the 101st line fails with the same error as too many bytes, so
  // too_large() covers both caps.
  if (lines_left_ == 0) {
    ec = bh::error::header_limit;
    return;
  }
  --lines_left_;
  std::string text(value.data(), value.size());
  // Value is a view into the masked buffer, so a recorded address inside it gives the index to
  // restore in the copy.
  for (const auto& [at, c] : masked_)
    if (at >= value.data() && at < value.data() + value.size()) text[size_t(at - value.data())] = c;
  req_.headers.emplace(std::string(name.data(), name.size()), std::move(text));
}

size_t RequestParser::on_body_impl(boost::beast::string_view body, error_code&) {
  req_.body.append(body.data(), body.size());
  // The count tells Beast how many bytes were taken.
  return body.size();
}

size_t RequestParser::on_chunk_body_impl(std::uint64_t, boost::beast::string_view body, error_code& ec) {
  // Chunked bodies are refused before they are read; should one be read, it stays under the cap.
  if (req_.body.size() + body.size() > max_body_) {
    ec = bh::error::body_limit;
    return 0;
  }
  return on_body_impl(body, ec);
}

}  // namespace http
