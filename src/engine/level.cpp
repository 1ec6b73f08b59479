// Compact level geometry: rooms of the 50 x 23 x 50 grid expanded into ground and wall objects.
#include <string>

#include "engine/engine.h"
#include "engine/json_read.h"
#include "engine/loader.h"

namespace kelso {

using namespace jsonread;

void Loader::expandLevel(const json& level, std::vector<Fields>& fields, std::vector<GameObject>& made) {
  (void)fields;
  auto bad = [&](const std::string& w) { fail("level", w); };
  checkKeys(level, {"rooms", "note"}, bad);
  if (!level.contains("rooms")) return;
  if (!level["rooms"].is_array()) bad("\"rooms\" must be a list");
  constexpr float kW = 50, kH = 23, kT = 1;
  for (size_t i = 0; i < level["rooms"].size(); ++i) {
    const json& room = level["rooms"][i];
    auto rBad = [&](const std::string& w) { fail("level: rooms[" + std::to_string(i) + "]", w); };
    checkKeys(room, {"cell", "floor", "walls", "color", "note"}, rBad);
    if (!room.contains("cell")) rBad("a room needs a \"cell\"");
    Vec3 c = readVec3(room["cell"], rBad);
    float floor = get<float>(room, "floor", c.y * kH, rBad);
    std::string walls = get<std::string>(room, "walls", "", rBad);
    Color color = room.contains("color") ? readColor(room["color"], rBad) : Color{0.35f, 0.55f, 0.3f, 1};
    std::string cell = "(" + std::to_string(int(c.x)) + "," + std::to_string(int(c.y)) + "," + std::to_string(int(c.z)) + ")";
    auto box = [&](const std::string& name, const std::string& tag, Vec3 center, Vec3 size, Color col) {
      GameObject o = engine.createObject(name, tag);
      o.setPosition(center);
      o.record()->hint = ShapeHint{"box", size, true, col};
      Collider k;
      k.size = size;
      engine.addCollider(o, k);
      made.push_back(o);
    };
    float x0 = c.x * kW, z0 = c.z * kW;
    box("Ground" + cell, "GraundTag", {x0 + kW / 2, floor - kT / 2, z0 + kW / 2}, {kW, kT, kW}, color);
    Color wallColor{0.55f, 0.5f, 0.45f, 1};
    for (char side : walls) {
      Vec3 center, size;
      switch (side) {
        case 'n': center = {x0 + kW / 2, floor + kH / 2, z0 + kW - kT / 2}, size = {kW, kH, kT}; break;
        case 's': center = {x0 + kW / 2, floor + kH / 2, z0 + kT / 2}, size = {kW, kH, kT}; break;
        case 'e': center = {x0 + kW - kT / 2, floor + kH / 2, z0 + kW / 2}, size = {kT, kH, kW}; break;
        case 'w': center = {x0 + kT / 2, floor + kH / 2, z0 + kW / 2}, size = {kT, kH, kW}; break;
        default: rBad(std::string("unknown wall side '") + side + "' (use n, s, e, w)");
      }
      box("Wall" + cell + side, "ConstTag", center, size, wallColor);
    }
  }
}

}  // namespace kelso
