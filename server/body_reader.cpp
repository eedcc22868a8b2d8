#include "server/body_reader.h"

size_t utf8_length(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

void BodyReader::fail(const std::string& msg) {
  if (error_.empty()) error_ = msg;
}

std::optional<std::string> BodyReader::optional_text(const std::string& key, size_t max_chars) {
  const Json* v = jr::at(body_, key);
  if (!v) return std::nullopt;
  if (!v->is_string()) {
    fail("\"" + key + "\" must be text");
    return std::nullopt;
  }
  const std::string& s = v->get_ref<const std::string&>();
  if (utf8_length(s) > max_chars) {
    fail("\"" + key + "\" is longer than " + std::to_string(max_chars) + " characters");
    return std::nullopt;
  }
  return s;
}

std::string BodyReader::text(const std::string& key, size_t max_chars, bool required) {
  auto s = optional_text(key, max_chars);
  if (!s && required && !jr::at(body_, key)) fail("\"" + key + "\" is missing");
  return s.value_or("");
}

int64_t BodyReader::whole(const std::string& key, int64_t lo, int64_t hi) {
  const Json* v = jr::at(body_, key);
  if (!v) {
    fail("\"" + key + "\" is missing");
    return lo;
  }
  bool integral = v->is_number_integer() || v->is_number_unsigned() ||
                  (v->is_number_float() && jr::as_real(*v) == double(jr::as_whole(*v)));
  int64_t n = jr::as_whole(*v, lo);
  if (!integral || n < lo || n > hi) {
    fail("\"" + key + "\" must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
    return lo;
  }
  return n;
}

std::optional<int64_t> BodyReader::optional_whole(const std::string& key, int64_t lo, int64_t hi) {
  if (!jr::at(body_, key)) return std::nullopt;
  return whole(key, lo, hi);
}

bool BodyReader::truth(const std::string& key, bool def) {
  const Json* v = jr::at(body_, key);
  if (!v) return def;
  if (!v->is_boolean()) {
    fail("\"" + key + "\" must be true or false");
    return def;
  }
  return v->get<bool>();
}

const Json* BodyReader::optional_object(const std::string& key) {
  const Json* v = jr::at(body_, key);
  if (v && !v->is_object()) {
    fail("\"" + key + "\" must be an object");
    return nullptr;
  }
  return v;
}
