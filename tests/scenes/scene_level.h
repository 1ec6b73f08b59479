#pragma once
// What the scene checks and the walking bot read about a field scene: the rooms of its level
// description, and the solid boxes of the built scene with the ground under a point.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "area/cell.h"
#include "engine/engine.h"

namespace kelso::testing {

// A room of the "level" block: its cell and its ground, flat or a ramp.
struct LevelRoom {
  Cell cell;
  float floor = 0;  // ground height, of the low side for a ramp
  float high = 0;   // ground height of a ramp's high side; = floor when flat
  char up = 0;      // the side a ramp climbs toward ('n', 's', 'e', 'w'), 0 when flat

  float x0() const { return static_cast<float>(cell.x * kRoomWidth); }
  float z0() const { return static_cast<float>(cell.z * kRoomDepth); }
  bool covers(float x, float z) const { return x >= x0() && x <= x0() + kRoomWidth && z >= z0() && z <= z0() + kRoomDepth; }
  float floorAt(float x, float z) const;
  // Whether the ground of the room passes through the height band of cell layer `y`.
  bool reachesLayer(int y) const;
  bool operator==(const LevelRoom&) const = default;
};

struct Level {
  std::vector<LevelRoom> rooms;
  const LevelRoom* room(const Cell& c) const;
  // The room whose ground at (x, z) lies closest to y, within `tolerance`; null if none.
  const LevelRoom* roomUnder(const Vec3& p, float tolerance) const;
};

// The level block of data/scenes/NAME.json (an empty level when the scene has none). Throws
// std::runtime_error naming the file when it cannot be read.
Level readLevel(const std::string& scene);
// The level block of a scene's JSON.
Level parseLevel(const nlohmann::json& scene);

// A solid box collider of the built scene, in world space (spheres and capsules by their
// bounding box).
struct SolidBox {
  GameObject object;
  Vec3 center;
  Quat rotation;
  Vec3 half;
};
std::vector<SolidBox> solidBoxes(Engine& engine);
// The height band of the box along the vertical line through (x, z), if the line meets it.
std::optional<std::pair<float, float>> verticalSpan(const SolidBox& b, float x, float z);

// The top of the highest "GraundTag" box that a downward ray from `above` above p meets within
// `below` under p.
std::optional<float> groundTopBelow(const std::vector<SolidBox>& boxes, const Vec3& p, float above = 0.3f, float below = 3);

}  // namespace kelso::testing
