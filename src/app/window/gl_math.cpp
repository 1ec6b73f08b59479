#include "app/window/gl_math.h"

#include <glm/gtc/matrix_transform.hpp>

namespace kelso::window {

glm::mat4 modelMatrix(const Vec3& pos, const Quat& rot, const Vec3& scale) {
  // Columns are the rotated, scaled axes, each carried over to OpenGL's axes.
  glm::mat4 m(1.0f);
  m[0] = glm::vec4(toGl(rot * Vec3{scale.x, 0, 0}), 0);
  m[1] = glm::vec4(toGl(rot * Vec3{0, scale.y, 0}), 0);
  m[2] = glm::vec4(toGl(rot * Vec3{0, 0, scale.z}), 0);
  m[3] = glm::vec4(toGl(pos), 1);
  return m;
}

glm::mat4 viewMatrix(const Vec3& pos, const Quat& rot) {
  const glm::vec3 eye = toGl(pos);
  return glm::lookAt(eye, eye + toGl(rot * Vec3::forward()), toGl(rot * Vec3::up()));
}

}  // namespace kelso::window
