#pragma once
// Strict reading of request fields: a field of the wrong kind is an error that names it.
#include "common/json_read.h"

#include <optional>
#include <string>

class BodyReader {
 public:
  explicit BodyReader(const Json& body) : body_(body) {}

  /// A text field of at most max_chars characters; "" when absent and not required.
  std::string text(const std::string& key, size_t max_chars, bool required = true);
  /// A text field that may be absent (nullopt).
  std::optional<std::string> optional_text(const std::string& key, size_t max_chars);
  /// A whole number within [lo, hi]; a fraction or text is an error.
  int64_t whole(const std::string& key, int64_t lo, int64_t hi);
  /// A whole number within [lo, hi] that may be absent (nullopt).
  std::optional<int64_t> optional_whole(const std::string& key, int64_t lo, int64_t hi);
  /// A truth value; def when absent.
  bool truth(const std::string& key, bool def);
  /// An object field that may be absent (nullptr).
  const Json* optional_object(const std::string& key);

  /// Whether every read so far was sound.
  bool ok() const { return error_.empty(); }
  /// The first problem found.
  const std::string& error() const { return error_; }

 private:
  void fail(const std::string& msg);
  const Json& body_;
  std::string error_;
};

/// Number of code points of UTF-8 text.
size_t utf8_length(const std::string& s);
