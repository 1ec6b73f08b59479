/*
 * Vector and quaternion arithmetic for object poses, with angles in degrees outside and radians
 * inside. Rotations come from an axis and angle, from Euler angles or from a look direction, and
 * in a product the right-hand one acts first. euler and eulerAngles have to agree on the order y *
 * x * z, or angles would not survive the round trip. Lengths near zero get a fixed fallback, a
 * zero vector or the identity, because dividing by them would spread NaN or huge values.
 */
#include <algorithm>
#include <cmath>

#include "platform/math.h"

namespace kelso {
namespace {
constexpr float kDeg = 3.14159265358979323846f / 180.0f;
}

Vec3 Vec3::normalized() const {
  float l = length();
  return l > 1e-12f ? *this / l : Vec3{};
}

float distance(const Vec3& a, const Vec3& b) {
  return (a - b).length();
}

Vec3 moveTowards(const Vec3& from, const Vec3& to, float maxStep) {
  Vec3 d = to - from;
  float l = d.length();
  // Landing exactly on `to` prevents overshoot: with a step of 3, going from 0 to 10 gives 3,
  // while from 8 it gives 10. The zero test keeps a negative step from dividing by zero.
  if (l <= maxStep || l == 0) return to;
  return from + d / l * maxStep;
}

Quat Quat::angleAxis(float deg, const Vec3& axis) {
  Vec3 n = axis.normalized();
  // Quaternions hold half the angle: 90 degrees about y gives roughly (0, 0.707, 0, 0.707).
  float h = deg * kDeg * 0.5f;
  float s = std::sin(h);
  return Quat{n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
  // z first, then x, then y, about the world axes.
  return angleAxis(yDeg, Vec3::up()) * angleAxis(xDeg, Vec3::right()) * angleAxis(zDeg, Vec3::forward());
}

Quat Quat::operator*(const Quat& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w,
          w * o.w - x * o.x - y * o.y - z * o.z};
}

Quat Quat::normalized() const {
  float l = std::sqrt(x * x + y * y + z * z + w * w);
  if (l < 1e-12f) return identity();
  return {x / l, y / l, z / l, w / l};
}

namespace {
Quat fromBasis(const Vec3& c0, const Vec3& c1, const Vec3& c2) {
  // Columns are the rotated x, y and z axes.
  float m00 = c0.x, m10 = c0.y, m20 = c0.z;
  float m01 = c1.x, m11 = c1.y, m21 = c1.z;
  float m02 = c2.x, m12 = c2.y, m22 = c2.z;
  float tr = m00 + m11 + m22;
  Quat q;
  // Each branch divides by a component known to be large, since a small divisor would magnify
  // rounding. A half turn about y has diagonal -1, 1, -1 and trace -1, so the y branch runs with s
  // = 4 and gives (0, 1, 0, 0).
  if (tr > 0) {
    float s = std::sqrt(tr + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}
}  // namespace

Quat Quat::lookRotation(const Vec3& forward, const Vec3& up) {
  Vec3 f = forward.normalized();
  if (f.length() == 0) return identity();
  Vec3 r = cross(up, f);
  // `up` is parallel to the view, so another axis stands in. Looking straight down, f.y is -1 and
  // world up would fail too, hence forward.
  if (r.length() < 1e-6f) r = cross(std::fabs(f.y) < 0.9f ? Vec3::up() : Vec3::forward(), f);
  r = r.normalized();
  Vec3 u = cross(f, r);
  return fromBasis(r, u, f);
}

Vec3 Quat::eulerAngles() const {
  Quat q = normalized();
  // Rotation matrix entries needed for R = Ry * Rx * Rz.
  float m02 = 2 * (q.x * q.z + q.w * q.y);
  float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
  float m12 = 2 * (q.y * q.z - q.w * q.x);
  float m10 = 2 * (q.x * q.y + q.w * q.z);
  float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
  float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
  float m20 = 2 * (q.x * q.z - q.w * q.y);
  // Rounding can push the sine just past 1, where asin returns NaN.
  float sx = std::clamp(-m12, -1.0f, 1.0f);
  float ax = std::asin(sx);
  float ay, az;
  if (std::fabs(sx) < 0.99999f) {
    ay = std::atan2(m02, m22);
    az = std::atan2(m10, m11);
  } else {
    // Near 90 degrees of pitch, y and z turn about the same line and cannot be told apart, so the
    // whole turn goes to y.
    ay = std::atan2(-m20, m00);
    az = 0;
  }
  return {wrapDegrees(ax / kDeg), wrapDegrees(ay / kDeg), wrapDegrees(az / kDeg)};
}

float wrapDegrees(float deg) {
  // fmod keeps the sign, so -90 stays -90 and becomes 270 below. The result lies in [0, 360).
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  // Rounding can turn a tiny negative angle into exactly 360.
  if (r >= 360.0f) r -= 360.0f;
  // Readings within float noise of a whole degree snap to it, so 90 reads back as 90.
  float nearest = std::round(r);
  if (std::fabs(r - nearest) < 1e-3f) r = nearest == 360.0f ? 0.0f : nearest;
  return r;
}

int ceilToInt(float f) {
  return static_cast<int>(std::ceil(f));
}

}  // namespace kelso
