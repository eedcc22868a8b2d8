#include "zevador_edit/document/level_stamps.h"

uint64_t LevelStamps::key_of(const Json& level) {
  if (!level.is_object()) return 0;
  const void* storage = &level.get_ref<const Json::object_t&>();
  auto [it, added] = keys_.try_emplace(storage, next_key_);
  if (added) {
    ++next_key_;
    level_[it->second] = ++clock_;  // a level seen for the first time is news to every writer
  }
  return it->second;
}

void LevelStamps::reset() {
  keys_.clear();
  level_.clear();
  all_ = ++clock_;
}

uint64_t LevelStamps::level_stamp(uint64_t key) const {
  const auto it = level_.find(key);
  return std::max(it == level_.end() ? uint64_t(0) : it->second, all_);
}
