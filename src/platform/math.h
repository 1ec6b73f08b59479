#pragma once
// Vectors, rotations and the small numeric helpers the logic uses.
// Coordinates are y-up and left-handed; a yaw turns clockwise seen from above.
#include <cmath>

namespace kelso {

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(const Vec3& o) { return *this = *this + o; }
  Vec3& operator-=(const Vec3& o) { return *this = *this - o; }
  Vec3& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vec3&) const = default;
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec3 normalized() const;
  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 up() { return {0, 1, 0}; }
  static constexpr Vec3 forward() { return {0, 0, 1}; }
  static constexpr Vec3 right() { return {1, 0, 0}; }
};

constexpr Vec3 scaleEach(const Vec3& a, const Vec3& b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr float dot(const Vec3& a, const Vec3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Left-handed cross product, so that cross(up, forward) = right.
constexpr Vec3 cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float distance(const Vec3& a, const Vec3& b);
// Moves from `from` toward `to` by at most `maxStep`, never past it.
Vec3 moveTowards(const Vec3& from, const Vec3& to, float maxStep);

// Unit quaternion. Euler angles are degrees applied z, then x, then y (roll, pitch, yaw),
// all about world-fixed axes in that order, so the yaw is the last turn.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quat identity() { return {}; }
  static Quat euler(float xDeg, float yDeg, float zDeg);
  static Quat euler(const Vec3& deg) { return euler(deg.x, deg.y, deg.z); }
  static Quat yaw(float deg) { return euler(0, deg, 0); }
  static Quat angleAxis(float deg, const Vec3& axis);
  // The rotation whose forward is `forward` and whose up is as close to `up` as it can be.
  static Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3::up());
  Quat operator*(const Quat& o) const;
  // Inline: every step of every moving object turns a vector.
  constexpr Vec3 operator*(const Vec3& v) const {
    Vec3 q{x, y, z};
    Vec3 t = cross(q, v) * 2.0f;
    return v + t * w + cross(q, t);
  }
  Quat inverse() const { return {-x, -y, -z, w}; }
  Quat normalized() const;
  // Euler angles in degrees, each in [0, 360).
  Vec3 eulerAngles() const;
  bool operator==(const Quat&) const = default;
};

// Wraps an angle in degrees into [0, 360).
float wrapDegrees(float deg);
// The smallest integer not below f (the game's float-to-integer ceiling).
int ceilToInt(float f);

}  // namespace kelso
