// The rigid body as the logic sees it. With a body in the world the change goes to Bullet at
// once; without one (the object is inactive) only the settings change, and the body built
// later takes them. Velocities and forces need a dynamic body: kinematic ones are moved by
// their transform and static ones not at all, so those calls do nothing then.
#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics_body.h"
#include "platform/components.h"

namespace kelso {
namespace {

// The Bullet body if it is dynamic, woken up: Bullet ignores forces on a sleeping body.
btRigidBody* awakeDynamic(PhysicsBody* b) {
  if (!b || b->kind != BodyKind::Dynamic) return nullptr;
  b->main->activate(true);
  return b->main.get();
}

btVector3 worldInertiaTimes(const btRigidBody& rb, const btVector3& v) {
  const btMatrix3x3& basis = rb.getWorldTransform().getBasis();
  btVector3 local = basis.transpose() * v;
  return basis * (local * rb.getLocalInertia());
}

}  // namespace

Vec3 RigidBody::velocity() const {
  return body ? fromBt(body->main->getLinearVelocity()) : Vec3{};
}

void RigidBody::setVelocity(const Vec3& v) {
  if (btRigidBody* rb = awakeDynamic(body)) rb->setLinearVelocity(toBt(v) * rb->getLinearFactor());
}

Vec3 RigidBody::angularVelocity() const {
  return body ? fromBt(body->main->getAngularVelocity()) : Vec3{};
}

void RigidBody::setAngularVelocity(const Vec3& v) {
  if (btRigidBody* rb = awakeDynamic(body)) rb->setAngularVelocity(toBt(v) * rb->getAngularFactor());
}

// Force and acceleration act over the next step; impulse and velocity change at once.
void RigidBody::addForce(const Vec3& f, ForceMode mode) {
  btRigidBody* rb = awakeDynamic(body);
  if (!rb) return;
  btVector3 v = toBt(f);
  switch (mode) {
    case ForceMode::Force:
      rb->applyCentralForce(v);
      break;
    case ForceMode::Acceleration:
      rb->applyCentralForce(v / rb->getInvMass());
      break;
    case ForceMode::Impulse:
      rb->applyCentralImpulse(v);
      break;
    case ForceMode::VelocityChange:
      rb->setLinearVelocity(rb->getLinearVelocity() + v * rb->getLinearFactor());
      break;
  }
}

void RigidBody::addTorque(const Vec3& t, ForceMode mode) {
  btRigidBody* rb = awakeDynamic(body);
  if (!rb) return;
  btVector3 v = toBt(t);
  switch (mode) {
    case ForceMode::Force:
      rb->applyTorque(v);
      break;
    case ForceMode::Acceleration:
      rb->applyTorque(worldInertiaTimes(*rb, v));
      break;
    case ForceMode::Impulse:
      rb->applyTorqueImpulse(v);
      break;
    case ForceMode::VelocityChange:
      rb->setAngularVelocity(rb->getAngularVelocity() + v * rb->getAngularFactor());
      break;
  }
}

void RigidBody::setMass(float m) {
  settings_.mass = m;
  if (body && body->kind == BodyKind::Dynamic) applyMass(*body);
}

void RigidBody::setDrag(float d) {
  settings_.drag = d;
  if (body) applyDamping(*body);
}

void RigidBody::setAngularDrag(float d) {
  settings_.angularDrag = d;
  if (body) applyDamping(*body);
}

void RigidBody::setUseGravity(bool on) {
  settings_.useGravity = on;
  if (!body) return;
  applyGravity(*body);
  awakeDynamic(body);  // a body asleep on nothing must start falling
}

void RigidBody::setKinematic(bool on) {
  settings_.kinematic = on;
  if (body) body->world->setKinematic(body, on);
}

void RigidBody::setFreeze(unsigned mask) {
  settings_.freeze = mask;
  if (!body) return;
  applyFreeze(*body);
  maskVelocity(*body);
}

bool RigidBody::sleeping() const {
  return body && body->kind == BodyKind::Dynamic && !body->main->isActive();
}

void RigidBody::wakeUp() {
  awakeDynamic(body);
}

}  // namespace kelso
