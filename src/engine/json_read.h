#pragma once
// Small readers shared by the scene loader and the level expander; `bad` reports a wrong entry.
#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/math.h"
#include "platform/resources.h"

namespace kelso::jsonread {

using nlohmann::json;
using Bad = std::function<void(const std::string&)>;

inline Vec3 readVec3(const json& j, const Bad& bad) {
  if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
    bad("expected [x, y, z], found " + j.dump());
  return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

inline Color readColor(const json& j, const Bad& bad) {
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) bad("expected [r, g, b] or [r, g, b, a], found " + j.dump());
  for (const json& c : j)
    if (!c.is_number()) bad("colour parts must be numbers, found " + j.dump());
  return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
}

inline void checkKeys(const json& j, const std::set<std::string>& allowed, const Bad& bad) {
  if (!j.is_object()) bad("expected an object, found " + j.dump());
  for (auto it = j.begin(); it != j.end(); ++it)
    if (!allowed.count(it.key())) bad("unknown entry \"" + it.key() + "\"");
}

template <class T>
T get(const json& j, const char* key, T def, const Bad& bad) {
  auto it = j.find(key);
  if (it == j.end()) return def;
  try {
    return it->get<T>();
  } catch (const json::exception&) {
    bad(std::string("entry \"") + key + "\" has the wrong kind of value: " + it->dump());
  }
  return def;
}

}  // namespace kelso::jsonread
