#pragma once
// One object's presence in the physics world: its Bullet bodies, the shapes they own and the
// settings that decide how Bullet treats them. Private to src/engine/physics.
#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/physics/physics_world.h"

namespace kelso {

enum class BodyKind { Static, Kinematic, Dynamic };

inline constexpr float kGravityY = -9.81f;

struct PhysicsBody {
  static constexpr size_t kNoSlot = static_cast<size_t>(-1);

  PhysicsWorld* world = nullptr;
  GameObject owner;
  uint64_t serial = 0;
  RigidBody* rb = nullptr;  // null: a static body
  BodyKind kind = BodyKind::Static;

  // Declared before the bodies so that the bodies, which point at them, go first.
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  btCollisionShape* mainShape = nullptr;
  // The simulated body: the solid colliders, or the trigger colliders if there are no solid ones.
  std::unique_ptr<btRigidBody> main;
  // The trigger colliders of an object that has solid ones too; it follows `main`.
  std::unique_ptr<btCollisionObject> triggerPart;

  // The last rotation set by the logic and the basis made of it: a shot or an enemy moved along
  // its heading sets the same rotation step after step.
  Quat lastRot;
  btMatrix3x3 lastBasis = btMatrix3x3::getIdentity();
  bool hasLastRot = false;

  size_t slot = kNoSlot;         // in the world's list of all bodies
  size_t dynamicSlot = kNoSlot;  // in the world's list of dynamic bodies
};

inline btVector3 toBt(const Vec3& v) {
  return {v.x, v.y, v.z};
}
inline Vec3 fromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
// Both are x, y, z, w Hamilton quaternions.
inline btQuaternion toBt(const Quat& q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quat fromBt(const btQuaternion& q) {
  return {q.x(), q.y(), q.z(), q.w()};
}

// Builds the shape for `colliders` at object scale `scale`; the shapes made go to `owned`.
btCollisionShape* buildShape(const std::vector<const Collider*>& colliders, const Vec3& scale,
                             std::vector<std::unique_ptr<btCollisionShape>>& owned);

// Mass, inertia, damping, gravity, material, sleeping and freezes from the rigid body's
// settings, for the body's current kind. The body may be in the world or out of it.
void applyBodySettings(PhysicsBody& b);
void applyMass(PhysicsBody& b);
void applyDamping(PhysicsBody& b);
void applyGravity(PhysicsBody& b);
void applySleeping(PhysicsBody& b);
void applyFreeze(PhysicsBody& b);
// Zeroes the frozen parts of the body's linear and angular velocity.
void maskVelocity(PhysicsBody& b);

}  // namespace kelso
