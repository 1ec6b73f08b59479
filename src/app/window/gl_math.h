#pragma once
// The step from the game's left-handed axes to OpenGL's right-handed ones (z is flipped), and
// the model, view and projection matrices of game poses, as GLM matrices.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/math.h"

namespace kelso::window {

// Game point to OpenGL point.
inline glm::vec3 toGl(const Vec3& v) {
  return {v.x, v.y, -v.z};
}

// Position, rotation, scale, then the z flip.
glm::mat4 modelMatrix(const Vec3& pos, const Quat& rot, const Vec3& scale);
// A camera at a game pose looking along its forward.
glm::mat4 viewMatrix(const Vec3& pos, const Quat& rot);

// Corner `i` (its bits 1, 2, 4 choosing the high side in x, y, z) of the unit box that every mesh
// fits, carried by `mvp`.
inline glm::vec4 unitBoxCorner(const glm::mat4& mvp, int i) {
  return mvp * glm::vec4(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f, 1);
}

}  // namespace kelso::window
