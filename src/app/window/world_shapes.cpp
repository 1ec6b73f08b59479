#include "app/window/world_shapes.h"

#include <algorithm>

#include "app/window/sprites.h"
#include "engine/engine.h"
#include "platform/components.h"

namespace kelso::window {

namespace {

constexpr char kCanvas[] = "Canvas";

Vec3 worldScale(GameObject obj) {
  Vec3 s = Vec3::one();
  for (GameObject o = obj; o; o = o.parent()) s = scaleEach(s, o.localScale());
  return s;
}

bool underCanvas(GameObject obj) {
  for (GameObject o = obj; o; o = o.parent())
    if (!o.parent() && o.name() == kCanvas) return true;
  return false;
}

bool childHasHint(Engine& engine, GameObject obj) {
  for (GameObject c : obj.children())
    if (c.activeSelf() && !engine.shapeHint(c).shape.empty()) return true;
  return false;
}

// A capsule of `diameter` and end-to-end `height` along local `axis`, centred at `center`.
void addCapsule(std::vector<WorldShape>& out, const Vec3& pos, const Quat& rot, const Vec3& center, float diameter, float height, int axis,
                const Color& color) {
  const Quat toAxis = axis == 0 ? Quat::euler(0, 0, 90) : axis == 2 ? Quat::euler(90, 0, 0) : Quat::identity();
  const Quat r = rot * toAxis;
  const float body = std::max(height - diameter, 0.0f);
  const Vec3 c = pos + rot * center;
  out.push_back({MeshKind::Cylinder, c, r, {diameter, body, diameter}, color});
  for (float end : {-0.5f, 0.5f}) out.push_back({MeshKind::Sphere, c + r * Vec3{0, end * body, 0}, r, Vec3::one() * diameter, color});
}

void addHint(std::vector<WorldShape>& out, const ShapeHint& h, const Vec3& pos, const Quat& rot, const Vec3& scale, const Color& color) {
  const Vec3 size = scaleEach(h.size, scale);
  if (h.shape == "box") out.push_back({MeshKind::Box, pos, rot, size, color});
  if (h.shape == "sphere") out.push_back({MeshKind::Sphere, pos, rot, size, color});
  if (h.shape == "capsule") addCapsule(out, pos, rot, Vec3::zero(), std::max(size.x, size.z), size.y, 1, color);
}

void addCollider(std::vector<WorldShape>& out, const Collider& c, const Vec3& pos, const Quat& rot, const Vec3& scale, const Color& color) {
  const Vec3 center = scaleEach(c.center, scale);
  const float uniform = std::max({scale.x, scale.y, scale.z});
  switch (c.shape) {
    case ColliderShape::Box:
      out.push_back({MeshKind::Box, pos + rot * center, rot, scaleEach(c.size, scale), color});
      break;
    case ColliderShape::Sphere:
      out.push_back({MeshKind::Sphere, pos + rot * center, rot, Vec3::one() * (2 * c.radius * uniform), color});
      break;
    case ColliderShape::Capsule:
      addCapsule(out, pos, rot, center, 2 * c.radius * uniform, c.height * uniform, c.axis, color);
      break;
  }
}

}  // namespace

std::vector<WorldShape> collectWorldShapes(Engine& engine) {
  std::vector<WorldShape> out;
  for (GameObject obj : engine.allObjects()) {
    if (!obj.active() || underCanvas(obj)) continue;
    const ShapeHint& hint = engine.shapeHint(obj);
    const Vec3 pos = obj.position();
    const Quat rot = obj.rotation();
    const Vec3 scale = worldScale(obj);
    if (!hint.shape.empty()) {
      addHint(out, hint, pos, rot, scale, hint.hasColor ? hint.color : tagColor(obj.tag()));
      continue;
    }
    if (childHasHint(engine, obj)) continue;
    for (const Collider& c : obj.colliders())
      if (!c.trigger) addCollider(out, c, pos, rot, scale, tagColor(obj.tag()));
  }
  return out;
}

}  // namespace kelso::window
