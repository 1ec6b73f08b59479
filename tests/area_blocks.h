#pragma once
// The "area" blocks of the field scenes in the data folder, read as a scene load reads them, so
// tests and scene checks use the rules the game plays by.
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "area/area_data.h"
#include "engine/loader.h"

namespace kelso::testing {

inline constexpr int kLastFieldArea = 18;

// The raw block of area N's scene, or null when the scene has none.
inline const nlohmann::json& areaBlockJson(int area) {
  static std::map<int, nlohmann::json> cache;
  auto it = cache.find(area);
  if (it == cache.end()) {
    nlohmann::json block;
    std::ifstream in(std::string(KELSO_DATA_DIR) + "/scenes/MainField" + std::to_string(area) + ".json");
    if (in) {
      nlohmann::json scene = nlohmann::json::parse(in, nullptr, true, /*ignore_comments=*/true);
      if (scene.contains(AreaData::kKey)) block = scene[AreaData::kKey];
    }
    it = cache.emplace(area, std::move(block)).first;
  }
  return it->second;
}

// Area N's rules, or null when its scene gives none.
inline const AreaData* areaData(int area) {
  static std::map<int, std::unique_ptr<SceneBlock>> cache;
  auto it = cache.find(area);
  if (it == cache.end()) {
    std::unique_ptr<SceneBlock> block;
    if (const nlohmann::json& j = areaBlockJson(area); !j.is_null())
      block = readSceneBlock({AreaData::kKey, &AreaData::read}, j, "MainField" + std::to_string(area) + ".json");
    it = cache.emplace(area, std::move(block)).first;
  }
  return dynamic_cast<const AreaData*>(it->second.get());
}

// The start of area N, or null for an area without one (17, 18).
inline const AreaStart* areaStart(int area) {
  const AreaData* a = areaData(area);
  return a && a->start ? &*a->start : nullptr;
}

}  // namespace kelso::testing
