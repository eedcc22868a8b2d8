/*
 * Builds the status line and headers of an answer as one string; the body is only measured, not
 * included. Status, headers, type and length all come from the Response, so it must be final
 * before its head is built.
 */
#include "server/http/wire.h"

namespace http {
namespace {
const char* reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 402: return "Payment Required";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 415: return "Unsupported Media Type";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    case 507: return "Insufficient Storage";
    // A status without its own case borrows a phrase by range: 418 goes out as "Bad Request", 502
    // as "Internal Server Error".
    default: return status < 400 ? "OK" : status < 500 ? "Bad Request" : "Internal Server Error";
  }
}
// A line break inside a header would start a header (or a body) of its own.
bool one_line(const Field& f) {
  return f.first.find_first_of("\r\n") == std::string::npos && f.second.find_first_of("\r\n") == std::string::npos;
}
}  // namespace

std::string answer_head(const Response& res, bool keep_alive, int version) {
  std::string head;
  head.reserve(256);
  head += "HTTP/1.1 ";
  head += std::to_string(res.status);
  head += ' ';
  head += reason(res.status);
  head += "\r\n";
  // A field that fails one_line is left out whole, without an error, and the rest of the head is
  // still built.
  for (const Field& f : res.headers)
    if (one_line(f)) head += f.first + ": " + f.second + "\r\n";
  if (!res.content_type.empty()) head += "Content-Type: " + res.content_type + "\r\n";
  // These answers have no body, and may not say how long it is.
  if (!(res.status == 204 || res.status == 304 || res.status < 200))
    head += "Content-Length: " + std::to_string(res.body.size()) + "\r\n";
  // HTTP/1.1 connections persist unless told otherwise, so only an older client, such as version
  // 10 for HTTP/1.0, needs the explicit keep-alive.
  if (!keep_alive) head += "Connection: close\r\n";
  else if (version < 11) head += "Connection: keep-alive\r\n";
  head += "\r\n";
  return head;
}

}  // namespace http
