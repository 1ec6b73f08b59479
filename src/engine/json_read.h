#pragma once
// Small readers shared by the scene loader and the level expander; `bad` reports a wrong entry.
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/math.h"
#include "platform/resources.h"

namespace kelso::jsonread {

using nlohmann::json;
using Bad = std::function<void(const std::string&)>;

// A name or key as messages quote it.
inline std::string inQuotes(const std::string& s) {
  return "\"" + s + "\"";
}

// A number that stays finite as a float; 1e300 would put infinities into the physics.
inline bool finiteNumber(const json& j) {
  return j.is_number() && std::isfinite(j.get<float>());
}

inline Vec3 readVec3(const json& j, const Bad& bad) {
  if (!j.is_array() || j.size() != 3 || !finiteNumber(j[0]) || !finiteNumber(j[1]) || !finiteNumber(j[2]))
    bad("expected [x, y, z], found " + j.dump());
  return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

inline Color readColor(const json& j, const Bad& bad) {
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) bad("expected [r, g, b] or [r, g, b, a], found " + j.dump());
  for (const json& c : j)
    if (!finiteNumber(c)) bad("colour parts must be numbers, found " + j.dump());
  return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
}

// `j` is an object whose every key `allowed` holds.
template <class Allowed>
void checkKeysIn(const json& j, const Allowed& allowed, const Bad& bad) {
  if (!j.is_object()) bad("expected an object, found " + j.dump());
  for (auto it = j.begin(); it != j.end(); ++it)
    if (!allowed(it.key())) bad("unknown entry " + inQuotes(it.key()));
}
inline void checkKeys(const json& j, const std::set<std::string>& allowed, const Bad& bad) {
  checkKeysIn(
      j, [&](const std::string& k) { return allowed.count(k) > 0; }, bad);
}
// A short list written at the call builds no set: every spawned copy is read through these.
inline void checkKeys(const json& j, std::initializer_list<std::string_view> allowed, const Bad& bad) {
  checkKeysIn(
      j, [&](const std::string& k) { return std::find(allowed.begin(), allowed.end(), k) != allowed.end(); }, bad);
}

template <class T>
T get(const json& j, const char* key, T def, const Bad& bad) {
  auto it = j.find(key);
  if (it == j.end()) return def;
  try {
    // Numbers must fit the kind read: 1e300 is no float and 1e20 no int (the cast would be
    // undefined).
    if constexpr (std::is_floating_point_v<T>) {
      if (!finiteNumber(*it)) throw json::type_error::create(302, "not a finite number", nullptr);
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      if (!it->is_number_integer() || it->get<double>() < static_cast<double>(std::numeric_limits<T>::min()) ||
          it->get<double>() > static_cast<double>(std::numeric_limits<T>::max()))
        throw json::type_error::create(302, "not a whole number in range", nullptr);
    }
    return it->get<T>();
  } catch (const json::exception&) {
    bad(std::string("entry \"") + key + "\" has the wrong kind of value: " + it->dump());
  }
  return def;
}

}  // namespace kelso::jsonread
