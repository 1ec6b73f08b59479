#pragma once
// What the world looks like: every active object that has a shape hint, or solid colliders,
// as unit meshes placed in the world, and a blob shadow on the ground under every actor. A
// shape hint wins over colliders, and an object whose child carries a hint (the swordsman and
// his body model) is drawn by that child alone. Trigger volumes are not drawn, nor anything
// under the canvas. An object with a composed model (models.h) is drawn as its parts.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/window/meshes.h"
#include "app/window/world_looks.h"
#include "platform/math.h"
#include "platform/resources.h"

namespace kelso {
class Engine;
}

namespace kelso::window {

struct WorldShape {
  MeshKind mesh = MeshKind::Box;
  Vec3 position;
  Quat rotation;
  Vec3 scale = Vec3::one();
  Color color;
  Surface surface = Surface::Lit;
  bool scenery = false;   // may be faded out of the camera's way
  float flash = 0;        // 0 to 1: how far it is whitened (hit feedback)
  uint64_t owner = 0;     // the serial of the object it draws, 0 for none
  bool heroPart = false;  // part of the swordsman

  bool blended() const { return surface == Surface::Glow || surface == Surface::Shadow || color.a < 0.999f; }
};

class ModelTable;

// `models`, when given, draws the objects it has a model for as that model.
std::vector<WorldShape> collectWorldShapes(Engine& engine, const ModelTable* models = nullptr);

// The order shapes are drawn in: the opaque ones near to far from `eye`, then the see-through
// ones far to near.
std::vector<const WorldShape*> drawOrder(const std::vector<WorldShape>& shapes, const Vec3& eye);

// Where the segment from `from` to `to` first enters the shape (boxes, cylinders and cones by
// their box, spheres as the ellipsoid), as a fraction of the way; 0 when it starts inside.
std::optional<float> segmentHit(const WorldShape& s, const Vec3& from, const Vec3& to);

// Blob shadows for actors at `feet` points of the given radii, laid on the highest floor shape
// below each point (none where no floor lies below).
struct ShadowCaster {
  Vec3 center;
  float radius = 0.5f;
};
void addShadows(std::vector<WorldShape>& shapes, const std::vector<ShadowCaster>& casters);

}  // namespace kelso::window
