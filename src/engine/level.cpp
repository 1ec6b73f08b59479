// Compact level geometry: rooms of the 50 x 23 x 50 grid expanded into ground, walls with door
// gaps, shallow-water walls, ramps between floor heights, free-standing blocks, and slopes that
// join two heights inside a room.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/json_read.h"
#include "engine/loader.h"

namespace kelso {

using namespace jsonread;

namespace {

constexpr float kW = 50, kH = 23, kT = 1;  // room width and height, wall and floor thickness
constexpr float kDefaultDoorWidth = 10;
constexpr char kSides[] = "nsew";

std::string number(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

const Color kGroundColor{0.35f, 0.55f, 0.3f, 1};
const Color kWallColor{0.55f, 0.5f, 0.45f, 1};
const Color kWaterColor{0.2f, 0.45f, 0.9f, 0.6f};

// A side of a room's cell: n = +z, s = -z, e = +x, w = -x.
struct Side {
  bool alongX;   // the side runs along x (n, s) or along z (e, w)
  float fixed;   // its x (e, w) or z (n, s), wall thickness inside the cell
  float from;    // where it starts along its run
  Vec3 outward;  // unit vector out of the room
};

Side sideOf(char s, float x0, float z0) {
  switch (s) {
    case 'n':
      return {true, z0 + kW - kT / 2, x0, {0, 0, 1}};
    case 's':
      return {true, z0 + kT / 2, x0, {0, 0, -1}};
    case 'e':
      return {false, x0 + kW - kT / 2, z0, {1, 0, 0}};
    default:
      return {false, x0 + kT / 2, z0, {-1, 0, 0}};
  }
}

struct Room {
  std::string cell;  // "(i,j,k)", used in object names and messages
  float x0 = 0, z0 = 0;
  float floor = 0;  // ground height (of the low side, for a ramp)
  float high = 0;   // ground height of the ramp's high side; = floor when flat
  char up = 0;      // side the ramp climbs toward, 0 when flat
  float wallHeight = kH;
  float doorWidth = kDefaultDoorWidth;
  Color color = kGroundColor;
  std::vector<std::pair<char, std::string>> kind;  // side and "wall", "door" or "water", in the order given
  std::map<char, float> doorAt;                    // side -> offset of the door's middle from the side's middle
};

class Expander {
 public:
  Expander(Engine& e, std::vector<GameObject>& made, const Bad& fail) : engine_(e), made_(made), fail_(fail) {}

  void room(const json& j, const std::string& where, float levelDoorWidth);
  void block(const json& j, const std::string& where, size_t index);
  void slope(const json& j, const std::string& where, size_t index);

 private:
  GameObject box(const std::string& name, const std::string& tag, const Vec3& center, const Vec3& size, const Color& col,
                 const Quat& rot = Quat::identity());
  void sides(const Room& r);
  void ground(Room& r, const json& j, const Bad& bad);
  void readSides(Room& r, const json& j, const Bad& bad);

  Engine& engine_;
  std::vector<GameObject>& made_;
  const Bad& fail_;
  std::set<std::tuple<int, int, int>> cells_;
};

GameObject Expander::box(const std::string& name, const std::string& tag, const Vec3& center, const Vec3& size, const Color& col,
                         const Quat& rot) {
  GameObject o = engine_.createObject(name, tag);
  o.setPosition(center);
  o.setRotation(rot);
  o.record()->hint = ShapeHint{"box", size, true, col};
  Collider k;
  k.size = size;
  engine_.addCollider(o, k);
  made_.push_back(o);
  return o;
}

void Expander::readSides(Room& r, const json& j, const Bad& bad) {
  auto take = [&](char s, const std::string& what) {
    if (std::string(kSides).find(s) == std::string::npos) bad(std::string("unknown side '") + s + "' for a " + what + " (use n, s, e, w)");
    for (const auto& [side, given] : r.kind)
      if (side == s) bad(std::string("side '") + s + "' is given both as " + given + " and as " + what);
    r.kind.emplace_back(s, what);
  };
  for (auto [what, key] : {std::pair{"wall", "walls"}, std::pair{"water", "water"}})
    for (char side : get<std::string>(j, key, "", bad)) take(side, what);

  // "doors": "ne" puts each door in the middle of its side; {"e": 12.9} moves it along the
  // side (toward +x on n and s, toward +z on e and w).
  if (!j.contains("doors")) return;
  const json& d = j["doors"];
  if (d.is_string()) {
    for (char s : d.get<std::string>()) take(s, "door");
  } else if (d.is_object()) {
    for (auto it = d.begin(); it != d.end(); ++it) {
      if (it.key().size() != 1) bad("\"doors\" keys are single sides (n, s, e, w), not \"" + it.key() + "\"");
      if (!finiteNumber(it.value())) bad("door offset of side '" + it.key() + "' must be a number, found " + it.value().dump());
      take(it.key()[0], "door");
      r.doorAt[it.key()[0]] = it.value().get<float>();
    }
  } else {
    bad("\"doors\" must be sides (\"ne\") or offsets by side ({\"e\": 12.9}), found " + d.dump());
  }
}

void Expander::room(const json& j, const std::string& where, float levelDoorWidth) {
  std::string at = where;
  auto bad = [&](const std::string& w) { fail_(at + ": " + w); };
  checkKeys(j, {"cell", "floor", "walls", "doors", "water", "ramp", "base", "wallHeight", "doorWidth", "color", "note"}, bad);
  if (!j.contains("cell")) bad("a room needs a \"cell\"");
  Vec3 c = readVec3(j["cell"], bad);
  if (c.x != std::floor(c.x) || c.y != std::floor(c.y) || c.z != std::floor(c.z)) bad("cell indices must be whole numbers");
  Room r;
  r.cell = "(" + std::to_string(int(c.x)) + "," + std::to_string(int(c.y)) + "," + std::to_string(int(c.z)) + ")";
  at += " " + r.cell;
  if (!cells_.insert({int(c.x), int(c.y), int(c.z)}).second) bad("this cell is listed twice");
  r.x0 = c.x * kW;
  r.z0 = c.z * kW;
  r.floor = r.high = get<float>(j, "floor", c.y * kH, bad);
  r.wallHeight = get<float>(j, "wallHeight", kH, bad);
  r.doorWidth = get<float>(j, "doorWidth", levelDoorWidth, bad);
  if (r.wallHeight <= 0) bad("\"wallHeight\" must be above 0");
  if (r.doorWidth <= 0 || r.doorWidth > kW - 2 * kT) bad("\"doorWidth\" must lie above 0 and at most " + std::to_string(int(kW - 2 * kT)));
  if (j.contains("color")) r.color = readColor(j["color"], bad);
  readSides(r, j, bad);
  for (const auto& [s, off] : r.doorAt)
    if (std::fabs(off) + r.doorWidth / 2 > kW / 2)
      bad(std::string("the door of side '") + s + "' at offset " + number(off) + " does not fit in the side");
  ground(r, j, bad);
  sides(r);
}

// The ground: a slab under a flat room (down to "base" when given, so a raised room stands on
// solid ground), or a tilted slab climbing toward the ramp's high side.
void Expander::ground(Room& r, const json& j, const Bad& bad) {
  std::string name = "Ground" + r.cell;
  if (!j.contains("ramp")) {
    float base = get<float>(j, "base", r.floor - kT, bad);
    if (base >= r.floor) bad("\"base\" must lie below the floor");
    box(name, "GraundTag", {r.x0 + kW / 2, (r.floor + base) / 2, r.z0 + kW / 2}, {kW, r.floor - base, kW}, r.color);
    return;
  }
  const json& ramp = j["ramp"];
  auto rBad = [&](const std::string& w) { bad("ramp: " + w); };
  checkKeys(ramp, {"up", "to", "note"}, rBad);
  if (j.contains("base")) bad("a ramp room takes no \"base\"");
  std::string up = get<std::string>(ramp, "up", "", rBad);
  if (up.size() != 1 || std::string(kSides).find(up[0]) == std::string::npos) rBad("\"up\" must be one side: n, s, e or w");
  if (!ramp.contains("to")) rBad("a ramp needs \"to\", the ground height at its high side");
  r.up = up[0];
  r.high = get<float>(ramp, "to", r.floor, rBad);
  if (r.high <= r.floor) rBad("\"to\" must lie above the room's floor");
  // Climbing direction: along the run toward the high side, rising by the height difference.
  Vec3 out = sideOf(r.up, r.x0, r.z0).outward;
  Vec3 climb = Vec3{out.x * kW, r.high - r.floor, out.z * kW};
  float length = climb.length();
  Vec3 along = climb / length;
  Vec3 normal = Vec3{-out.x * (r.high - r.floor), kW, -out.z * (r.high - r.floor)} / length;
  Vec3 topMiddle{r.x0 + kW / 2, (r.floor + r.high) / 2, r.z0 + kW / 2};
  box(name, "GraundTag", topMiddle - normal * (kT / 2), {kW, kT, length}, r.color, Quat::lookRotation(along, normal));
}

// Each closed side is a wall from the lowest ground of the room up by the wall height; a door
// side leaves a gap, a water side is a "WaterTag" wall that the bracelet takes away.
void Expander::sides(const Room& r) {
  float bottom = r.floor;
  float top = std::max(r.floor, r.high) + r.wallHeight;
  for (const auto& [s, what] : r.kind) {
    Side side = sideOf(s, r.x0, r.z0);
    auto piece = [&](const std::string& name, const std::string& tag, float from, float to, const Color& col) {
      float mid = (from + to) / 2, len = to - from;
      Vec3 center = side.alongX ? Vec3{mid, (bottom + top) / 2, side.fixed} : Vec3{side.fixed, (bottom + top) / 2, mid};
      Vec3 size = side.alongX ? Vec3{len, top - bottom, kT} : Vec3{kT, top - bottom, len};
      box(name, tag, center, size, col);
    };
    std::string name = (what == "water" ? "Water" : "Wall") + r.cell + s;
    if (what == "wall") piece(name, "ConstTag", side.from, side.from + kW, kWallColor);
    if (what == "water") piece(name, "WaterTag", side.from, side.from + kW, kWaterColor);
    if (what != "door") continue;
    auto at = r.doorAt.find(s);
    float mid = side.from + kW / 2 + (at == r.doorAt.end() ? 0 : at->second);
    float g0 = mid - r.doorWidth / 2, g1 = mid + r.doorWidth / 2;
    if (g0 > side.from) piece(name + "1", "ConstTag", side.from, g0, kWallColor);
    if (g1 < side.from + kW) piece(name + "2", "ConstTag", g1, side.from + kW, kWallColor);
  }
}

// A free-standing box: a pillar, a hedge, an inner wall, a prop, a pool's rim.
void Expander::block(const json& j, const std::string& where, size_t index) {
  auto bad = [&](const std::string& w) { fail_(where + ": " + w); };
  checkKeys(j, {"name", "center", "size", "rotation", "tag", "color", "note"}, bad);
  if (!j.contains("center") || !j.contains("size")) bad("a block needs \"center\" and \"size\"");
  Vec3 center = readVec3(j["center"], bad), size = readVec3(j["size"], bad);
  if (size.x <= 0 || size.y <= 0 || size.z <= 0) bad("a block's size must be above 0 on every axis");
  std::string tag = get<std::string>(j, "tag", "ConstTag", bad);
  static const std::set<std::string> kTags = {"ConstTag", "GraundTag", "WaterTag", "Untagged"};
  if (!kTags.count(tag)) bad("a block's tag must be ConstTag, GraundTag, WaterTag or Untagged, not \"" + tag + "\"");
  Quat rot = j.contains("rotation") ? Quat::euler(readVec3(j["rotation"], bad)) : Quat::identity();
  Color col = j.contains("color") ? readColor(j["color"], bad) : tag == "WaterTag" ? kWaterColor : kWallColor;
  box(get<std::string>(j, "name", "Block" + std::to_string(index), bad), tag, center, size, col, rot);
}

// A walkable slab whose top runs straight from "from" to "to" (both on its middle line), "width"
// across: a ramp up to a raised doorway, or down into a sunken room, inside one cell.
void Expander::slope(const json& j, const std::string& where, size_t index) {
  auto bad = [&](const std::string& w) { fail_(where + ": " + w); };
  checkKeys(j, {"name", "from", "to", "width", "color", "note"}, bad);
  if (!j.contains("from") || !j.contains("to") || !j.contains("width")) bad("a slope needs \"from\", \"to\" and \"width\"");
  Vec3 from = readVec3(j["from"], bad), to = readVec3(j["to"], bad);
  float width = get<float>(j, "width", 0, bad);
  if (width <= 0) bad("a slope's width must be above 0");
  Vec3 run = to - from;
  float flat = std::sqrt(run.x * run.x + run.z * run.z);
  if (flat < 1e-3f) bad("a slope's ends must lie apart on the ground plane");
  float length = run.length();
  Vec3 along = run / length;
  // Perpendicular to the run, in the vertical plane through it, pointing up.
  Vec3 horizontal{run.x / flat, 0, run.z / flat};
  Vec3 normal = Vec3{-horizontal.x * run.y, flat, -horizontal.z * run.y} / length;
  Color col = j.contains("color") ? readColor(j["color"], bad) : kGroundColor;
  box(get<std::string>(j, "name", "Slope" + std::to_string(index), bad), "GraundTag", (from + to) * 0.5f - normal * (kT / 2),
      {width, kT, length}, col, Quat::lookRotation(along, normal));
}

}  // namespace

void Loader::expandLevel(const json& level, std::vector<GameObject>& made) {
  Bad fail = [&](const std::string& w) { this->fail("level", w); };
  checkKeys(level, {"rooms", "blocks", "slopes", "doorWidth", "note"}, fail);
  float doorWidth = get<float>(level, "doorWidth", kDefaultDoorWidth, fail);
  if (doorWidth <= 0 || doorWidth > kW - 2 * kT) fail("\"doorWidth\" must lie above 0 and at most " + std::to_string(int(kW - 2 * kT)));
  Expander x(engine, made, fail);
  for (const char* list : {"rooms", "blocks", "slopes"}) {
    if (!level.contains(list)) continue;
    if (!level[list].is_array()) fail(std::string("\"") + list + "\" must be a list");
    for (size_t i = 0; i < level[list].size(); ++i) {
      std::string where = std::string(list) + "[" + std::to_string(i) + "]";
      if (list[0] == 'r')
        x.room(level[list][i], where, doorWidth);
      else if (list[0] == 'b')
        x.block(level[list][i], where, i);
      else
        x.slope(level[list][i], where, i);
    }
  }
}

}  // namespace kelso
