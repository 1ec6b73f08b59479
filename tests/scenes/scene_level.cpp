/*
 * Turns a scene's JSON into rooms with ground heights, and a built scene's colliders into
 * world-space boxes that can be probed along vertical lines. The two halves meet only in the
 * caller: room queries work on the parsed description, while the ground probe filters the
 * collected boxes by tag and intersects each with a vertical line. Parsed levels are cached for
 * the life of the process.
 */
#include "scenes/scene_level.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/components.h"
#include "state/names.h"

namespace kelso::testing {

// On a ramp, t is the fraction of the way from the low side to the side it climbs toward. With
// 'w', x at the room's western edge gives t = 1, hence `high`.
float LevelRoom::floorAt(float x, float z) const {
  if (!up) return floor;
  float t = 0;
  switch (up) {
    case 'e':
      t = (x - x0()) / kRoomWidth;
      break;
    case 'w':
      t = (x0() + kRoomWidth - x) / kRoomWidth;
      break;
    case 'n':
      t = (z - z0()) / kRoomDepth;
      break;
    default:
      t = (z0() + kRoomDepth - z) / kRoomDepth;
  }
  // The clamp keeps points outside the room at the height of the nearer end instead of extending
  // the slope.
  return floor + (high - floor) * std::clamp(t, 0.0f, 1.0f);
}

bool LevelRoom::reachesLayer(int y) const {
  float lo = static_cast<float>(y * kRoomHeight), hi = lo + kRoomHeight;
  // The band is half-open: a flat floor exactly at `hi` belongs to the layer above only.
  return std::max(floor, high) >= lo && floor < hi;
}

const LevelRoom* Level::room(const Cell& c) const {
  for (const LevelRoom& r : rooms)
    if (r.cell == c) return &r;
  return nullptr;
}

const LevelRoom* Level::roomUnder(const Vec3& p, float tolerance) const {
  const LevelRoom* best = nullptr;
  float bestGap = tolerance;
  for (const LevelRoom& r : rooms) {
    if (!r.covers(p.x, p.z)) continue;
    float gap = std::fabs(p.y - r.floorAt(p.x, p.z));
    // Starting from `tolerance`, a gap equal to it still counts; on a tie the later room wins.
    if (gap <= bestGap) {
      best = &r;
      bestGap = gap;
    }
  }
  return best;
}

Level readLevel(const std::string& scene) {
  const std::string path = std::string(KELSO_DATA_DIR) + "/scenes/" + scene + ".json";
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The route comes back to an area many times, and the scene is large: its text read again, its
  // level parsed once.
  static std::map<std::string, std::pair<std::string, Level>> parsed;
  // Comparing the whole text means an edited file is parsed again, not served stale.
  if (auto it = parsed.find(path); it != parsed.end() && it->second.first == text) return it->second.second;
  try {
    Level level = parseLevel(nlohmann::json::parse(text));
    parsed[path] = {text, level};
    return level;
  } catch (const std::exception& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
}

Level parseLevel(const nlohmann::json& j) {
  Level level;
  if (!j.contains("level") || !j["level"].contains("rooms")) return level;
  for (const auto& r : j["level"]["rooms"]) {
    LevelRoom room;
    const auto& c = r.at("cell");
    room.cell = {c.at(0).get<int>(), c.at(1).get<int>(), c.at(2).get<int>()};
    // Without a "floor", the ground lies at the bottom of the cell's layer.
    room.floor = r.value("floor", static_cast<float>(room.cell.y * kRoomHeight));
    room.high = room.floor;
    if (r.contains("ramp")) {
      // Only the first letter is kept, and an empty string throws.
      room.up = r["ramp"].at("up").get<std::string>().at(0);
      room.high = r["ramp"].at("to").get<float>();
    }
    level.rooms.push_back(room);
  }
  return level;
}

namespace {

// Multiplies scales up the parent chain axis by axis. Signs are dropped so that mirrored objects
// still get non-negative half extents.
Vec3 worldScale(GameObject o) {
  Vec3 s = o.localScale();
  for (GameObject p = o.parent(); p; p = p.parent()) s = scaleEach(s, p.localScale());
  return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

Vec3 halfExtents(const Collider& c, const Vec3& scale) {
  switch (c.shape) {
    case ColliderShape::Box:
      return scaleEach(c.size, scale) * 0.5f;
    case ColliderShape::Sphere: {
      float r = c.radius * std::max({scale.x, scale.y, scale.z});
      return {r, r, r};
    }
    default: {
      Vec3 h{c.radius, c.radius, c.radius};
      // `height` spans the whole capsule, caps included: height 2 and radius 0.5 give 1 along the
      // axis. A height below the diameter leaves a sphere.
      float along = std::max(c.height / 2, c.radius);
      (c.axis == 0 ? h.x : c.axis == 1 ? h.y : h.z) = along;
      return scaleEach(h, scale);
    }
  }
}

}  // namespace

std::vector<SolidBox> solidBoxes(Engine& engine) {
  std::vector<SolidBox> out;
  for (GameObject o : engine.allObjects()) {
    if (!o.active()) continue;
    Vec3 scale = worldScale(o);
    for (const Collider& c : o.colliders()) {
      if (c.trigger) continue;
      // The centre offset is scaled before it is rotated, since it is given in the object's own
      // axes; the half extents stay in those axes too.
      out.push_back({o, o.position() + o.rotation() * scaleEach(c.center, scale), o.rotation(), halfExtents(c, scale)});
    }
  }
  return out;
}

std::optional<std::pair<float, float>> verticalSpan(const SolidBox& b, float x, float z) {
  // Most boxes stand square to the world: the line meets them over their whole height or not.
  if (b.rotation == Quat::identity()) {
    if (std::fabs(x - b.center.x) > b.half.x || std::fabs(z - b.center.z) > b.half.z) return std::nullopt;
    return std::pair{b.center.y - b.half.y, b.center.y + b.half.y};
  }
  Quat inv = b.rotation.inverse();
  // The line is moved into the box's frame, starting at world height 0 with a unit direction, so
  // the parameter t is itself a world height.
  Vec3 o = inv * (Vec3{x, 0, z} - b.center);
  Vec3 d = inv * Vec3::up();
  float lo = -std::numeric_limits<float>::infinity(), hi = std::numeric_limits<float>::infinity();
  const float oc[3] = {o.x, o.y, o.z}, dc[3] = {d.x, d.y, d.z}, hc[3] = {b.half.x, b.half.y, b.half.z};
  for (int i = 0; i < 3; ++i) {
    // A line almost parallel to this pair of faces is either between them for its whole length or
    // misses the box; dividing would blow up.
    if (std::fabs(dc[i]) < 1e-6f) {
      if (std::fabs(oc[i]) > hc[i]) return std::nullopt;
      continue;
    }
    float t1 = (-hc[i] - oc[i]) / dc[i], t2 = (hc[i] - oc[i]) / dc[i];
    // Each axis narrows the interval to where the line is between its two faces. A box with half.x
    // 2, turned upright about z and centred at height 5, gives 3 to 7.
    lo = std::max(lo, std::min(t1, t2));
    hi = std::min(hi, std::max(t1, t2));
  }
  if (lo > hi) return std::nullopt;
  return std::pair{lo, hi};
}

std::optional<float> groundTopBelow(const std::vector<SolidBox>& boxes, const Vec3& p, float above, float below) {
  std::optional<float> best;
  for (const SolidBox& b : boxes) {
    if (b.object.tag() != tags::kGraundTag) continue;
    auto span = verticalSpan(b, p.x, p.z);
    if (!span) continue;
    // The ray starts `above` over p: a top above that start is a ceiling, not his ground.
    float top = std::min(span->second, p.y + above);
    // With p.y = 1 and `above` = 0.3, a box from 2 to 3 is skipped, while one from 0 to 1.5
    // contains the start and counts as ground at 1.3.
    if (span->second > p.y + above && span->first > p.y + above) continue;
    if (top < p.y - below) continue;
    if (!best || top > *best) best = top;
  }
  return best;
}

}  // namespace kelso::testing
