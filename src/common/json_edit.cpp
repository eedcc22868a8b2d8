#include "common/json_edit.h"

#include <algorithm>

namespace jr {

Json& member(Json& object, const std::string& key) {
  if (!object.is_object()) object = Json::object();
  auto& entries = object.get_ref<Json::object_t&>();
  for (auto& [k, v] : entries)
    if (k == key) return v;
  if (entries.size() == entries.capacity()) {
    Json::object_t grown;
    grown.reserve(std::max<size_t>(4, entries.capacity() * 2));
    // Each key is copied (it is const), each value moved.
    for (auto& [k, v] : entries) grown.emplace_back(k, std::move(v));
    entries.swap(grown);
  }
  entries.emplace_back(key, Json());
  return entries.back().second;
}

void release(Json& v) {
  // Depth-first: as deep as the tree, which a parse bounds.
  if (v.is_array()) {
    auto& items = v.get_ref<Json::array_t&>();
    for (Json& item : items)
      if (item.is_structured()) release(item);
    items.clear();
  } else if (v.is_object()) {
    auto& entries = v.get_ref<Json::object_t&>();
    for (auto& entry : entries)
      if (entry.second.is_structured()) release(entry.second);
    entries.clear();
  }
}

}  // namespace jr
