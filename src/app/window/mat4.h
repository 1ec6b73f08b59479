#pragma once
// Column-major 4 x 4 matrices for OpenGL, and the step from the game's left-handed axes to
// OpenGL's right-handed ones: z is flipped.
#include <array>

#include "platform/math.h"

namespace kelso::window {

struct Mat4 {
  std::array<float, 16> m{};  // m[col * 4 + row]
  static Mat4 identity();
  float& at(int row, int col) { return m[static_cast<size_t>(col * 4 + row)]; }
  float at(int row, int col) const { return m[static_cast<size_t>(col * 4 + row)]; }
  Mat4 operator*(const Mat4& o) const;
  const float* data() const { return m.data(); }
};

// Game point to OpenGL point.
inline Vec3 toGl(const Vec3& v) {
  return {v.x, v.y, -v.z};
}

// The OpenGL model matrix of a game pose: position, rotation, scale, then the z flip.
Mat4 modelMatrix(const Vec3& pos, const Quat& rot, const Vec3& scale);
// The view matrix of a camera at a game pose looking along its forward.
Mat4 viewMatrix(const Vec3& pos, const Quat& rot);
Mat4 perspective(float fovYDeg, float aspect, float zNear, float zFar);

}  // namespace kelso::window
