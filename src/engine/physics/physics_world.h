#pragma once
// Our physics layer over Bullet: bodies for objects with colliders, one fixed step at a time,
// and contact and trigger begin/end events derived by comparing touching pairs step to step.
#include <functional>
#include <memory>
#include <vector>

#include "platform/components.h"
#include "platform/object.h"

class btDiscreteDynamicsWorld;

namespace kelso {

struct ContactEvent {
  GameObject a;  // lower creation serial first, so the order repeats between runs
  GameObject b;
  bool trigger = false;  // either side is a trigger
  bool begin = true;     // false: the pair stopped touching (or a side was removed)
};

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Adds a body for `owner` built from its colliders, scaled by `scale`. `rb` null makes a
  // static body (fixed walls and ground; may still be moved by setPose); a kinematic rigid
  // body is moved by its transform; otherwise the body is dynamic. Call between steps only.
  // Null when there is nothing to add (no colliders and no rigid body). Sets `rb->body`.
  PhysicsBody* addBody(GameObject owner, uint64_t serial, const std::vector<Collider>& colliders, RigidBody* rb, const Vec3& pos,
                       const Quat& rot, const Vec3& scale);
  // Removes the body; every pair it was in gets an end event appended to `out` first.
  // Clears the rigid body's `body`.
  void removeBody(PhysicsBody* body, std::vector<ContactEvent>& out);
  // The logic set the object's transform: the body follows at once (interpolation too).
  void setPose(PhysicsBody* body, const Vec3& pos, const Quat& rot);
  void pose(const PhysicsBody* body, Vec3& pos, Quat& rot) const;
  bool dynamic(const PhysicsBody* body) const;
  // Switches a rigid body between kinematic and dynamic (RigidBody::setKinematic calls it): the
  // body leaves the world, changes flags, mass and inertia, and comes back. Between steps only.
  void setKinematic(PhysicsBody* body, bool on);

  // One fixed step: stepSimulation(dt, 1, dt), the axis freezes masked, then begin and end
  // events appended to `out` in a fixed order: all ends, then all begins, each sorted by
  // (lower serial, higher serial, solid before trigger).
  void step(float dt, std::vector<ContactEvent>& out);
  // Each dynamic, awake body after the last step, to copy its pose back into its object.
  void forEachDynamic(const std::function<void(GameObject owner, const Vec3& pos, const Quat& rot)>& fn) const;

  // While on, each call into Bullet (the step, whose bookkeeping over every body lies outside
  // Bullet's own zones; a moved body's bounds and the search for sleepers to wake; a body joining
  // or leaving the world) runs inside one of Bullet's profile zones, so that a benchmark timing
  // those zones counts all of Bullet's time. Off in the game.
  void markBulletCalls(bool on);

  size_t bodyCount() const;
  btDiscreteDynamicsWorld& raw();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kelso
