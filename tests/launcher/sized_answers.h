#pragma once
// Answers of a chosen size for the answer-cap tests, served in pieces so the server holds one copy.
#include <httplib.h>

#include <QtGlobal>

#include <algorithm>
#include <memory>
#include <string>

inline constexpr qint64 MB = qint64(1) << 20;

// A JSON object of exactly n bytes: {"pad":"xxx…"}.
inline std::shared_ptr<const std::string> object_of(qint64 n) {
  const std::string head = R"({"pad":")", tail = R"("})";
  return std::make_shared<const std::string>(head + std::string(size_t(n) - head.size() - tail.size(), 'x') + tail);
}

// Serves body from memory in pieces, with or without a Content-Length, so the server holds one copy.
inline void stream(httplib::Response& res, std::shared_ptr<const std::string> body, bool chunked) {
  res.status = 200;
  auto piece = [body](size_t off, httplib::DataSink& sink) {
    if (off >= body->size()) return sink.done(), true;
    return sink.write(body->data() + off, std::min<size_t>(1 << 16, body->size() - off));
  };
  if (chunked) return res.set_chunked_content_provider("application/json", piece);
  res.set_content_provider(body->size(), "application/json",
                           [piece](size_t off, size_t, httplib::DataSink& sink) { return piece(off, sink); });
}
