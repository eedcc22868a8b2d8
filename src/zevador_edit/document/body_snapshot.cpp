#include "zevador_edit/document/body_snapshot.h"

#include <utility>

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

void BodySnapshotter::note_step(uint64_t key, uint64_t before, uint64_t after, std::shared_ptr<const LevelStep> step,
                                size_t weight) {
  if (!key || !step) return;
  Trail& t = trails_[key];
  t.weight += weight;
  // Left out, the trail no longer reaches from what the writer saw to the level: it is copied.
  if (t.weight > kStepWeightMax)
    t.steps.clear();
  else
    t.steps.push_back({before, after, std::move(step)});
}

LevelSteps BodySnapshotter::steps_from(uint64_t key, uint64_t seen, uint64_t now) {
  LevelSteps out;
  const auto it = trails_.find(key);
  if (it == trails_.end() || it->second.weight > kStepWeightMax) return out;
  uint64_t at = seen;
  for (Noted& n : it->second.steps) {
    if (n.after <= seen) continue;  // in what the writer already has
    // A change of the level that came through no step lies between: only a copy is sure.
    if (n.before != at) return {};
    out.push_back(std::move(n.step));
    at = n.after;
  }
  if (at != now) return {};
  return out;
}

void LostLevels::add(uint64_t key) {
  std::lock_guard<std::mutex> hold(m_);
  keys_.push_back(key);
}

std::vector<uint64_t> LostLevels::take() {
  std::lock_guard<std::mutex> hold(m_);
  return std::exchange(keys_, {});
}

bool LostLevels::any() const {
  std::lock_guard<std::mutex> hold(m_);
  return !keys_.empty();
}

void BodySnapshotter::forget_lost() {
  if (!lost_) return;
  for (const uint64_t k : lost_->take()) levels_seen_.erase(k);
}

BodySnapshot BodySnapshotter::take(const Document& doc) {
  forget_lost();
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
    if (!part.key || before == levels_seen_.end())
      part.copy = level;
    else if (before->second != stamp) {
      part.steps = steps_from(part.key, before->second, stamp);
      if (part.steps.empty()) part.copy = level;
    }
    if (part.key) seen[part.key] = stamp;
    s.levels.push_back(std::move(part));
  }
  levels_seen_ = std::move(seen);
  trails_.clear();  // every step noted so far is in this snapshot or in what the writer had
  return s;
}

BodySnapshot BodySnapshotter::prime(const Document& doc, std::chrono::microseconds budget, bool& done) {
  // Lost levels are left to take(): the write that follows it is what brings the file up to date.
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
    if (l.key && l.copy) {
      levels_[l.key] = jr::dump(*l.copy);
      copies_[l.key] = std::move(*l.copy);
    }
}

std::string BodyTexts::level_text(BodySnapshot::Level& l) {
  if (l.copy) {
    std::string t = jr::dump(*l.copy);
    if (l.key) copies_[l.key] = std::move(*l.copy);
    return t;
  }
  if (l.steps.empty()) return levels_[l.key];
  const auto it = copies_.find(l.key);
  bool ok = it != copies_.end();
  for (size_t i = 0; ok && i < l.steps.size(); ++i) ok = l.steps[i]->apply(it->second);
  if (ok) return jr::dump(it->second);
  // Never expected; the copy can no longer be trusted, so the next snapshot brings a whole one
  // and the store writes again at once (RecoveryStore::set_behind).
  if (it != copies_.end()) copies_.erase(it);
  lost_->add(l.key);
  return levels_[l.key];
}

std::string BodyTexts::text(BodySnapshot&& s) {
  if (s.def_rest) split_def(*s.def_rest, def_head_, def_tail_);
  if (s.studio) studio_ = jr::dump(*s.studio);
  std::unordered_map<uint64_t, std::string> kept;
  std::unordered_map<uint64_t, Json> kept_copies;
  std::string maps = "[";
  for (size_t i = 0; i < s.levels.size(); ++i) {
    BodySnapshot::Level& l = s.levels[i];
    std::string t = level_text(l);
    if (i) maps += ',';
    maps += t;
    if (!l.key) continue;
    kept[l.key] = std::move(t);
    if (auto c = copies_.find(l.key); c != copies_.end()) kept_copies[l.key] = std::move(c->second);
  }
  maps += ']';
  levels_ = std::move(kept);
  copies_ = std::move(kept_copies);
  std::string out = "{\"name\":" + jr::dump(Json(s.name)) + ",\"def\":";
  // A definition without "maps" has no tail: the levels' text is left out with the key.
  out += def_tail_.empty() && def_head_.back() == '}' ? def_head_ : def_head_ + maps + def_tail_;
  out += ",\"studio\":" + studio_;
  if (!s.template_.empty()) out += ",\"template\":" + jr::dump(Json(s.template_));
  out += '}';
  return out;
}
