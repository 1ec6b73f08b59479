// Shapes from colliders, and the Bullet side of a rigid body's settings.
#include <algorithm>
#include <cmath>

#include "engine/physics/physics_body.h"

namespace kelso {
namespace {

// Smallest half extent or radius Bullet gets; a collider scaled to nothing stays a tiny solid.
constexpr float kMinExtent = 1e-3f;
// Bullet reads mass 0 as static, so a dynamic body never gets less than this.
constexpr float kMinMass = 1e-6f;

float component(const Vec3& v, int i) {
  return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

float extent(float v) {
  return std::max(std::fabs(v), kMinExtent);
}

std::unique_ptr<btCollisionShape> makeBox(const Collider& c, const Vec3& s) {
  btVector3 half(extent(c.size.x * s.x) / 2, extent(c.size.y * s.y) / 2, extent(c.size.z * s.z) / 2);
  auto box = std::make_unique<btBoxShape>(half);
  // The margin lies inside the box; keep it inside a thin one.
  btScalar thinnest = std::min({half.x(), half.y(), half.z()});
  if (thinnest < box->getMargin()) box->setMargin(thinnest);
  return box;
}

std::unique_ptr<btCollisionShape> makeSphere(const Collider& c, const Vec3& s) {
  float k = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return std::make_unique<btSphereShape>(extent(c.radius * k));
}

// Height is end to end along the axis; Bullet wants the straight part between the caps.
std::unique_ptr<btCollisionShape> makeCapsule(const Collider& c, const Vec3& s) {
  int axis = c.axis >= 0 && c.axis <= 2 ? c.axis : 1;
  float across = std::max(std::fabs(component(s, (axis + 1) % 3)), std::fabs(component(s, (axis + 2) % 3)));
  float r = extent(c.radius * across);
  float straight = std::max(0.0f, std::fabs(c.height * component(s, axis)) - 2 * r);
  if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, straight);
  if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, straight);
  return std::make_unique<btCapsuleShape>(r, straight);
}

std::unique_ptr<btCollisionShape> makeChild(const Collider& c, const Vec3& s) {
  switch (c.shape) {
    case ColliderShape::Box:
      return makeBox(c, s);
    case ColliderShape::Sphere:
      return makeSphere(c, s);
    case ColliderShape::Capsule:
      return makeCapsule(c, s);
  }
  return makeBox(c, s);
}

float dampingFor(float drag) {
  // Bullet keeps damping as a float: past drag ~16.6 it would round to 1 and stop the body dead
  // every step, so it stays at the largest value below 1 (drag above that acts as ~16.6).
  constexpr float kMaxDamping = 1.0f - 1.0f / (1 << 24);
  return drag > 0 ? std::min(kMaxDamping, static_cast<float>(1.0 - std::exp(-static_cast<double>(drag)))) : 0;
}

const RigidBodySettings& settingsOf(const PhysicsBody& b) {
  static const RigidBodySettings kStatic;
  return b.rb ? b.rb->settings() : kStatic;
}

}  // namespace

btCollisionShape* buildShape(const std::vector<const Collider*>& colliders, const Vec3& scale,
                             std::vector<std::unique_ptr<btCollisionShape>>& owned) {
  if (colliders.empty()) return owned.emplace_back(std::make_unique<btEmptyShape>()).get();
  // A lone centred collider needs no compound; Bullet's direct shape pairs are faster.
  if (colliders.size() == 1 && colliders[0]->center == Vec3::zero()) return owned.emplace_back(makeChild(*colliders[0], scale)).get();
  auto compound = std::make_unique<btCompoundShape>();
  for (const Collider* c : colliders) {
    btCollisionShape* child = owned.emplace_back(makeChild(*c, scale)).get();
    btTransform at(btQuaternion::getIdentity(), toBt(scaleEach(c->center, scale)));
    compound->addChildShape(at, child);
  }
  return owned.emplace_back(std::move(compound)).get();
}

void applyMass(PhysicsBody& b) {
  btRigidBody& body = *b.main;
  int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (b.kind == BodyKind::Dynamic) {
    float m = settingsOf(b).mass;
    if (!(m >= kMinMass)) m = kMinMass;  // also catches NaN
    btVector3 inertia(0, 0, 0);
    if (b.mainShape->getShapeType() == EMPTY_SHAPE_PROXYTYPE)
      inertia.setValue(m * 0.1f, m * 0.1f, m * 0.1f);  // as a ball of radius 0.5
    else
      b.mainShape->calculateLocalInertia(m, inertia);
    body.setMassProps(m, inertia);
    body.setCollisionFlags(flags);
  } else {
    body.setMassProps(0, btVector3(0, 0, 0));
    body.setCollisionFlags(flags |
                           (b.kind == BodyKind::Kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT));
  }
  body.updateInertiaTensor();
}

// Drag works like a linear damping coefficient: with no other force, speed decays as
// exp(-drag * t). Bullet's damping d scales velocity by (1 - d)^dt, so d = 1 - exp(-drag).
void applyDamping(PhysicsBody& b) {
  const RigidBodySettings& s = settingsOf(b);
  b.main->setDamping(dampingFor(s.drag), dampingFor(s.angularDrag));
}

void applyGravity(PhysicsBody& b) {
  btRigidBody& body = *b.main;
  bool on = b.kind == BodyKind::Dynamic && settingsOf(b).useGravity;
  // The flag keeps the world from handing its gravity back when the body is re-added.
  int flags = body.getFlags();
  body.setFlags(on ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
  body.setGravity(on ? btVector3(0, kGravityY, 0) : btVector3(0, 0, 0));
}

void applySleeping(PhysicsBody& b) {
  btRigidBody& body = *b.main;
  if (b.kind == BodyKind::Static) return;
  bool neverSleeps = b.kind == BodyKind::Kinematic || !settingsOf(b).canSleep;
  if (neverSleeps)
    body.forceActivationState(DISABLE_DEACTIVATION);
  else if (body.getActivationState() == DISABLE_DEACTIVATION)
    body.forceActivationState(ACTIVE_TAG);
}

void applyFreeze(PhysicsBody& b) {
  unsigned f = b.kind == BodyKind::Dynamic ? settingsOf(b).freeze : FreezeNone;
  auto factor = [f](unsigned bit) { return (f & bit) ? btScalar(0) : btScalar(1); };
  b.main->setLinearFactor(btVector3(factor(FreezePosX), factor(FreezePosY), factor(FreezePosZ)));
  b.main->setAngularFactor(btVector3(factor(FreezeRotX), factor(FreezeRotY), factor(FreezeRotZ)));
}

void maskVelocity(PhysicsBody& b) {
  btRigidBody& body = *b.main;
  body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
  body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
}

void applyBodySettings(PhysicsBody& b) {
  const RigidBodySettings& s = settingsOf(b);
  // Bullet multiplies the two sides' friction and restitution; walls and floors give 1, so
  // the moving body's own material decides how it slides and bounces on them.
  b.main->setFriction(b.rb ? s.friction : 1);
  b.main->setRestitution(b.rb ? s.restitution : 1);
  applyFreeze(b);
  applyMass(b);
  applyDamping(b);
  applyGravity(b);
  applySleeping(b);
}

}  // namespace kelso
