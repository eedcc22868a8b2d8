/*
 * Generates the JSON texts that benchmarks parse. Each text is a function-local static, built on
 * the first call and returned by reference afterwards, so a caller that wants to time only parsing
 * should fetch it before its timed loop.
 */
#include "json_inputs.h"

#include "sample/sample_project.h"
#include "support/colliding_keys.h"

Json big_payload(size_t bytes) {
  Json p = sample::_smoke_data(true);
  Json level = p["def"]["maps"][0];
  level["w"] = 64;
  level["h"] = 64;
  level["ground"] = Json::array();
  level["objects"] = Json::array();
  for (int i = 0; i < 64 * 64; ++i) {
    level["ground"].push_back("grass");
    level["objects"].push_back(i % 8 == 0 ? Json{{"obj", "house"}, {"rot", i % 4}} : Json(nullptr));
  }
  // The size is added up instead of dumping the growing payload on each turn; the 1 is the comma
  // before each added level. A payload already at bytes gains none.
  const size_t level_bytes = jr::dump(level).size() + 1;
  for (size_t size = jr::dump(p).size(); size < bytes; size += level_bytes) p["def"]["maps"].push_back(level);
  return p;
}

const std::string& game_text() {
  static const std::string text = jr::dump(big_payload());
  return text;
}

const std::string& many_keys_text() {
  static const std::string text = [] {
    std::string body = "{";
    // The 32 bytes held back leave room for the last entry and the closing brace, so the text
    // stays under 8 MiB.
    for (int i = 0; body.size() < (8u << 20) - 32; ++i) body += (i ? ",\"" : "\"") + std::to_string(i) + "\":0";
    return body + "}";
  }();
  return text;
}

const std::string& std_hash_collisions_text() {
  static const std::string text = object_of_keys(std_hash_colliding_keys(15));
  return text;
}

const std::string& known_key_collisions_text() {
  static const std::string text = object_of_keys(slot_colliding_keys(4096, 13, HashKey{}));
  return text;
}

const std::string& deep_lists_text() {
  static const std::string text = [] {
    // One level short of the limit, because the outer list around all of them supplies the last.
    const std::string one = std::string(jr::kMaxDepth - 1, '[') + std::string(jr::kMaxDepth - 1, ']');
    std::string all = "[";
    for (int i = 0; i < 4096; ++i) all += (i ? "," : "") + one;
    return all + "]";
  }();
  return text;
}

const std::string& too_deep_text() {
  static const std::string text = std::string(100000, '[') + std::string(100000, ']');
  return text;
}
