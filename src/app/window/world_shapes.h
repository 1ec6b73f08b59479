#pragma once
// What the world looks like: every active object that has a shape hint, or solid colliders,
// as unit meshes placed in the world. A shape hint wins over colliders, and an object whose
// child carries a hint (the swordsman and his body model) is drawn by that child alone.
// Trigger volumes are not drawn, nor anything under the canvas.
#include <vector>

#include "app/window/meshes.h"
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
};

std::vector<WorldShape> collectWorldShapes(Engine& engine);

}  // namespace kelso::window
