#pragma once
// The head of an answer as it goes on the wire.
#include "server/http/message.h"

#include <string>

namespace http {

/// "HTTP/1.1 <status> <reason>", the answer's headers, its type and length (none for 1xx, 204 and
/// 304, which have no body), and the connection's fate for a client of that HTTP version; ends with
/// the blank line.
std::string answer_head(const Response& res, bool keep_alive, int version);

}  // namespace http
