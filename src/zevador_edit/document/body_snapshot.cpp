#include "zevador_edit/document/body_snapshot.h"

namespace {
// The definition's text around its "maps" list, which the levels' own texts fill.
void split_def(const Json& def_rest, std::string& head, std::string& tail) {
  head = "{";
  tail.clear();
  std::string* out = &head;
  bool first = true;
  for (auto it = def_rest.begin(); it != def_rest.end(); ++it) {
    if (!first) *out += ',';
    first = false;
    *out += jr::dump(Json(it.key())) + ':';
    if (it.key() == "maps") {
      out = &tail;
      continue;
    }
    *out += jr::dump(*it);
  }
  *out += '}';
}
}  // namespace

BodySnapshot BodySnapshotter::take(const Document& doc) {
  BodySnapshot s;
  s.name = jr::text(doc.def, "title", QStringLiteral("My game")).toStdString();
  s.template_ = jr::text(doc.def, "template").toStdString();
  if (doc.rest_stamp() != rest_seen_) {
    rest_seen_ = doc.rest_stamp();
    Json rest = Json::object();
    for (auto it = doc.def.begin(); it != doc.def.end(); ++it) rest[it.key()] = it.key() == "maps" ? Json() : *it;
    s.def_rest = std::move(rest);
    s.studio = doc.studio;
  }
  std::unordered_map<uint64_t, uint64_t> seen;
  for (const Json& level : jr::list(doc.def, "maps")) {
    BodySnapshot::Level part{doc.level_key(level), std::nullopt};
    const uint64_t stamp = doc.level_stamp(level);
    const auto before = levels_seen_.find(part.key);
    // A level that is no record has no key: it is copied every time (it is never large).
    if (!part.key || before == levels_seen_.end() || before->second != stamp) part.copy = level;
    if (part.key) seen[part.key] = stamp;
    s.levels.push_back(std::move(part));
  }
  levels_seen_ = std::move(seen);
  return s;
}

BodySnapshot BodySnapshotter::prime(const Document& doc, std::chrono::microseconds budget, bool& done) {
  const auto start = std::chrono::steady_clock::now();
  BodySnapshot s;
  done = true;
  for (const Json& level : jr::list(doc.def, "maps")) {
    const uint64_t key = doc.level_key(level), stamp = doc.level_stamp(level);
    const auto before = levels_seen_.find(key);
    if (!key || (before != levels_seen_.end() && before->second == stamp)) continue;
    if (!s.levels.empty() && std::chrono::steady_clock::now() - start >= budget) {
      done = false;
      break;
    }
    s.levels.push_back({key, level});
    levels_seen_[key] = stamp;
  }
  return s;
}

void BodyTexts::learn(BodySnapshot&& s) {
  for (BodySnapshot::Level& l : s.levels)
    if (l.key && l.copy) levels_[l.key] = jr::dump(*l.copy);
}

std::string BodyTexts::text(BodySnapshot&& s) {
  if (s.def_rest) split_def(*s.def_rest, def_head_, def_tail_);
  if (s.studio) studio_ = jr::dump(*s.studio);
  std::unordered_map<uint64_t, std::string> kept;
  std::string maps = "[";
  for (size_t i = 0; i < s.levels.size(); ++i) {
    BodySnapshot::Level& l = s.levels[i];
    std::string t = l.copy ? jr::dump(*l.copy) : levels_[l.key];
    if (i) maps += ',';
    maps += t;
    if (l.key) kept[l.key] = std::move(t);
  }
  maps += ']';
  levels_ = std::move(kept);
  std::string out = "{\"name\":" + jr::dump(Json(s.name)) + ",\"def\":";
  // A definition without "maps" has no tail: the levels' text is left out with the key.
  out += def_tail_.empty() && def_head_.back() == '}' ? def_head_ : def_head_ + maps + def_tail_;
  out += ",\"studio\":" + studio_;
  if (!s.template_.empty()) out += ",\"template\":" + jr::dump(Json(s.template_));
  out += '}';
  return out;
}
