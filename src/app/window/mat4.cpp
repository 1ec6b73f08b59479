/*
 * Builds the matrices that take game poses to OpenGL clip space. modelMatrix and viewMatrix both
 * send positions and axes through toGl, so the two meet in the same right-handed space. A product
 * A * B applies B first, so a full transform reads projection, view, model from left to right.
 */
#include "app/window/mat4.h"

#include <cmath>

namespace kelso::window {

Mat4 Mat4::identity() {
  Mat4 r;
  for (int i = 0; i < 4; ++i) r.at(i, i) = 1;
  return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, col);
      r.at(row, col) = s;
    }
  return r;
}

Mat4 modelMatrix(const Vec3& pos, const Quat& rot, const Vec3& scale) {
  // Columns are the rotated, scaled axes; every row of z is flipped for OpenGL.
  const Vec3 axes[3] = {rot * Vec3{scale.x, 0, 0}, rot * Vec3{0, scale.y, 0}, rot * Vec3{0, 0, scale.z}};
  Mat4 r = Mat4::identity();
  for (int c = 0; c < 3; ++c) {
    Vec3 a = toGl(axes[c]);
    r.at(0, c) = a.x;
    r.at(1, c) = a.y;
    r.at(2, c) = a.z;
  }
  Vec3 p = toGl(pos);
  r.at(0, 3) = p.x;
  r.at(1, 3) = p.y;
  r.at(2, 3) = p.z;
  return r;
}

Mat4 viewMatrix(const Vec3& pos, const Quat& rot) {
  Vec3 f = toGl(rot * Vec3::forward());
  Vec3 u = toGl(rot * Vec3::up());
  Vec3 e = toGl(pos);
  // Right-handed look-at: the camera looks down its -z.
  Vec3 s{f.y * u.z - f.z * u.y, f.z * u.x - f.x * u.z, f.x * u.y - f.y * u.x};
  s = s.normalized();
  Vec3 t{s.y * f.z - s.z * f.y, s.z * f.x - s.x * f.z, s.x * f.y - s.y * f.x};
  Mat4 r = Mat4::identity();
  r.at(0, 0) = s.x, r.at(0, 1) = s.y, r.at(0, 2) = s.z;
  r.at(1, 0) = t.x, r.at(1, 1) = t.y, r.at(1, 2) = t.z;
  r.at(2, 0) = -f.x, r.at(2, 1) = -f.y, r.at(2, 2) = -f.z;
  // Minus each row dotted with the eye moves the eye to the origin; the third row is -f, hence the
  // plus there.
  r.at(0, 3) = -dot(s, e);
  r.at(1, 3) = -dot(t, e);
  r.at(2, 3) = dot(f, e);
  return r;
}

Mat4 perspective(float fovYDeg, float aspect, float zNear, float zFar) {
  // Dividing by 360 halves the angle and converts it to radians at once: 90 degrees gives tan(45)
  // and f = 1.
  float f = 1.0f / std::tan(fovYDeg * 3.14159265f / 360.0f);
  Mat4 r;
  r.at(0, 0) = f / aspect;
  r.at(1, 1) = f;
  // With w = -z, depth runs from -1 at zNear to 1 at zFar, so the two must differ.
  r.at(2, 2) = (zFar + zNear) / (zNear - zFar);
  r.at(2, 3) = 2 * zFar * zNear / (zNear - zFar);
  r.at(3, 2) = -1;
  return r;
}

}  // namespace kelso::window
