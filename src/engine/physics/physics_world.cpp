// The Bullet world behind the engine: adding and removing bodies, one fixed step at a time,
// and the contact events of each step.
#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <cstring>

#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_body.h"

namespace kelso {
namespace {

// How near two bodies count as touching (see collectContacts).
constexpr btScalar kTouchingDistance = 1e-3f;

struct Filter {
  int group;
  int mask;
};

// Static bodies skip each other. Bodies moved by their transform get a group of their own that
// static walls accept, so that enemies, shots and locks still meet walls.
Filter filterFor(BodyKind kind) {
  switch (kind) {
    case BodyKind::Static:
      return {btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter};
    case BodyKind::Kinematic:
      return {btBroadphaseProxy::KinematicFilter, btBroadphaseProxy::AllFilter};
    case BodyKind::Dynamic:
      break;
  }
  return {btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter};
}

// Each layer's own group bit, and the bits of the layers it passes through. Bullet pairs two
// bodies when either's group shares any bit with the other's mask, so a layered body's group is
// its bit alone (walls and every other body accept it). Bullet's own filters end at 32.
struct LayerBits {
  BodyLayer layer;
  int group;
  int passes;
};
constexpr int kEnemyBit = 1 << 6, kEnemyShotBit = 1 << 7;
constexpr LayerBits kLayers[] = {
    {BodyLayer::Enemy, kEnemyBit, kEnemyShotBit},
    {BodyLayer::EnemyShot, kEnemyShotBit, kEnemyBit},
};

Filter mainFilter(const PhysicsBody& b) {
  Filter f = filterFor(b.kind);
  // A rigid body with no collider moves but meets nothing.
  if (b.mainShape->getShapeType() == EMPTY_SHAPE_PROXYTYPE) f.mask = 0;
  if (b.rb)
    for (const LayerBits& l : kLayers)
      if (l.layer == b.rb->settings().layer) {
        f.group = l.group;
        f.mask &= ~l.passes;
      }
  return f;
}

btTransform transformOf(const Vec3& pos, const Quat& rot) {
  btQuaternion q = toBt(rot);
  if (q.length2() > 0)
    q.normalize();
  else
    q = btQuaternion::getIdentity();
  return btTransform(q, toBt(pos));
}

// transformOf(pos, rot) with the basis remembered for the body's last rotation; the same bits of
// rotation give the same basis, so the result is the same.
btTransform poseOf(PhysicsBody& b, const Vec3& pos, const Quat& rot) {
  if (!b.hasLastRot || std::memcmp(&b.lastRot, &rot, sizeof rot) != 0) {
    b.lastBasis = transformOf(Vec3::zero(), rot).getBasis();
    b.lastRot = rot;
    b.hasLastRot = true;
  }
  return btTransform(b.lastBasis, toBt(pos));
}

void placeAt(btCollisionObject& o, const btTransform& t) {
  o.setWorldTransform(t);
  o.setInterpolationWorldTransform(t);
}

void growBy(btVector3& lo, btVector3& hi, const btCollisionObject* o) {
  if (!o) return;
  const btBroadphaseProxy* p = o->getBroadphaseHandle();
  lo.setMin(p->m_aabbMin);
  hi.setMax(p->m_aabbMax);
}

// Wakes every moving body in a box of the broadphase.
struct Waker : btBroadphaseAabbCallback {
  bool process(const btBroadphaseProxy* proxy) override {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!o->isStaticOrKinematicObject()) o->activate(true);
    return true;
  }
};

// One of Bullet's profile zones around a call into Bullet, when the world marks them.
class BulletCall {
 public:
  explicit BulletCall(bool marked) : marked_(marked) {
    if (marked_) btGetCurrentEnterProfileZoneFunc()("kelso: a call into Bullet between steps");
  }
  ~BulletCall() {
    if (marked_) btGetCurrentLeaveProfileZoneFunc()();
  }
  BulletCall(const BulletCall&) = delete;
  BulletCall& operator=(const BulletCall&) = delete;

 private:
  bool marked_;
};

}  // namespace

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

  std::vector<std::unique_ptr<PhysicsBody>> bodies;
  std::vector<PhysicsBody*> dynamics;  // dynamic bodies, for the step's masking and copying back
  ContactTracker contacts;
  bool markBulletCalls = false;

  Impl() {
    world.setGravity(btVector3(0, kGravityY, 0));
    // Sleeping and static bodies keep their bounds; setPose refreshes a moved one itself.
    world.setForceUpdateAllAabbs(false);
  }

  void addDynamic(PhysicsBody* b) {
    b->dynamicSlot = dynamics.size();
    dynamics.push_back(b);
  }
  void removeDynamic(PhysicsBody* b) {
    if (b->dynamicSlot == PhysicsBody::kNoSlot) return;
    PhysicsBody* last = dynamics.back();
    dynamics[b->dynamicSlot] = last;
    last->dynamicSlot = b->dynamicSlot;
    dynamics.pop_back();
    b->dynamicSlot = PhysicsBody::kNoSlot;
  }
  void addToWorld(PhysicsBody& b) {
    Filter f = mainFilter(b);
    world.addRigidBody(b.main.get(), f.group, f.mask);
  }
  void detach(PhysicsBody& b) {
    if (b.triggerPart) world.removeCollisionObject(b.triggerPart.get());
    world.removeRigidBody(b.main.get());
  }
  void addTriggerPart(PhysicsBody& b, btCollisionShape* shape, const btTransform& t);
  void collectContacts(std::vector<ContactEvent>& out);
};

// The trigger colliders of an object with solid ones too: a volume without contact response
// that goes where the body goes, and never meets its own body.
void PhysicsWorld::Impl::addTriggerPart(PhysicsBody& b, btCollisionShape* shape, const btTransform& t) {
  auto part = std::make_unique<btCollisionObject>();
  part->setCollisionShape(shape);
  part->setUserPointer(&b);
  bool isStatic = b.kind == BodyKind::Static;
  part->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                          (isStatic ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT));
  part->forceActivationState(isStatic ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
  placeAt(*part, t);
  part->setIgnoreCollisionCheck(b.main.get(), true);
  b.main->setIgnoreCollisionCheck(part.get(), true);
  Filter f = filterFor(isStatic ? BodyKind::Static : BodyKind::Kinematic);
  world.addCollisionObject(part.get(), f.group, f.mask);
  b.triggerPart = std::move(part);
}

void PhysicsWorld::Impl::collectContacts(std::vector<ContactEvent>& out) {
  contacts.beginScan();
  int n = dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    int points = m->getNumContacts();
    if (points == 0) continue;
    auto* x = static_cast<PhysicsBody*>(m->getBody0()->getUserPointer());
    auto* y = static_cast<PhysicsBody*>(m->getBody1()->getUserPointer());
    if (!x || !y || x == y) continue;
    bool trigger = !m->getBody0()->hasContactResponse() || !m->getBody1()->hasContactResponse();
    // Bullet's solver stops a body moving into a static one exactly at its face, a hair short of
    // it, so a point that near counts as touching: a body pushed against a box is in contact.
    bool penetrating = false;
    for (int j = 0; j < points && !penetrating; ++j) penetrating = m->getContactPoint(j).getDistance() <= kTouchingDistance;
    contacts.add(x, y, trigger, penetrating);
  }
  contacts.finishScan(out);
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
  for (auto& b : impl_->bodies) impl_->detach(*b);
}

PhysicsBody* PhysicsWorld::addBody(GameObject owner, uint64_t serial, const std::vector<Collider>& colliders, RigidBody* rb,
                                   const Vec3& pos, const Quat& rot, const Vec3& scale) {
  if (!rb && colliders.empty()) return nullptr;  // nothing to meet and nothing to move
  std::vector<const Collider*> solid, trigger;
  for (const Collider& c : colliders) (c.trigger ? trigger : solid).push_back(&c);

  auto body = std::make_unique<PhysicsBody>();
  PhysicsBody& b = *body;
  b.world = this;
  b.owner = owner;
  b.serial = serial;
  b.rb = rb;
  b.kind = !rb ? BodyKind::Static : rb->kinematic() ? BodyKind::Kinematic : BodyKind::Dynamic;

  // An object with only trigger colliders is a trigger body; one with both keeps its solid
  // body and carries the triggers as a second volume.
  bool triggerBody = solid.empty() && !trigger.empty();
  b.mainShape = buildShape(triggerBody ? trigger : solid, scale, b.shapes);
  b.main = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, b.mainShape));
  b.main->setUserPointer(&b);
  if (triggerBody) b.main->setCollisionFlags(b.main->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  btTransform t = transformOf(pos, rot);
  placeAt(*b.main, t);
  applyBodySettings(b);
  BulletCall call(impl_->markBulletCalls);
  impl_->addToWorld(b);
  if (!triggerBody && !trigger.empty()) impl_->addTriggerPart(b, buildShape(trigger, scale, b.shapes), t);

  if (b.kind == BodyKind::Dynamic) impl_->addDynamic(&b);
  b.slot = impl_->bodies.size();
  impl_->bodies.push_back(std::move(body));
  if (rb) rb->body = &b;
  return &b;
}

void PhysicsWorld::removeBody(PhysicsBody* body, std::vector<ContactEvent>& out) {
  if (!body) return;
  impl_->contacts.forget(body, out);
  BulletCall call(impl_->markBulletCalls);
  impl_->detach(*body);
  impl_->removeDynamic(body);
  if (body->rb && body->rb->body == body) body->rb->body = nullptr;
  auto& bodies = impl_->bodies;
  size_t slot = body->slot;
  if (slot != bodies.size() - 1) {
    std::swap(bodies[slot], bodies.back());
    bodies[slot]->slot = slot;
  }
  bodies.pop_back();  // destroys `body`
}

void PhysicsWorld::setPose(PhysicsBody* body, const Vec3& pos, const Quat& rot) {
  if (!body) return;
  btDiscreteDynamicsWorld& world = impl_->world;
  const bool isStatic = body->kind == BodyKind::Static;
  btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
  if (isStatic) {
    growBy(lo, hi, body->main.get());
    growBy(lo, hi, body->triggerPart.get());
  }
  btTransform t = poseOf(*body, pos, rot);
  BulletCall call(impl_->markBulletCalls);
  placeAt(*body->main, t);
  if (body->kind == BodyKind::Dynamic) body->main->activate(true);
  world.updateSingleAabb(body->main.get());
  if (body->triggerPart) {
    placeAt(*body->triggerPart, t);
    world.updateSingleAabb(body->triggerPart.get());
  }
  if (!isStatic) return;
  // Bullet never looks again at a sleeping body touching a static one, so a moved wall would
  // leave it floating (or sunk in): wake what it left and what it reached.
  growBy(lo, hi, body->main.get());
  growBy(lo, hi, body->triggerPart.get());
  Waker waker;
  world.getBroadphase()->aabbTest(lo, hi, waker);
}

void PhysicsWorld::pose(const PhysicsBody* body, Vec3& pos, Quat& rot) const {
  const btTransform& t = body->main->getWorldTransform();
  pos = fromBt(t.getOrigin());
  rot = fromBt(t.getRotation());
}

bool PhysicsWorld::dynamic(const PhysicsBody* body) const {
  return body && body->kind == BodyKind::Dynamic;
}

void PhysicsWorld::setKinematic(PhysicsBody* body, bool on) {
  if (!body || body->kind == BodyKind::Static) return;
  BodyKind want = on ? BodyKind::Kinematic : BodyKind::Dynamic;
  if (body->kind == want) return;
  btRigidBody& rb = *body->main;
  impl_->world.removeRigidBody(&rb);
  body->kind = want;
  if (want == BodyKind::Dynamic)
    impl_->addDynamic(body);
  else
    impl_->removeDynamic(body);
  rb.setLinearVelocity(btVector3(0, 0, 0));
  rb.setAngularVelocity(btVector3(0, 0, 0));
  rb.clearForces();
  applyBodySettings(*body);
  impl_->addToWorld(*body);
  rb.activate(true);
}

void PhysicsWorld::step(float dt, std::vector<ContactEvent>& out) {
  if (!(dt > 0)) return;
  auto& dynamics = impl_->dynamics;
  for (PhysicsBody* b : dynamics)
    if (b->rb->settings().freeze) maskVelocity(*b);
  {
    // The whole call: its bookkeeping outside Bullet's own zones (kinematic states, gravity and
    // forces over every body) is Bullet's time too.
    BulletCall call(impl_->markBulletCalls);
    impl_->world.stepSimulation(dt, 1, dt);
  }
  for (PhysicsBody* b : dynamics) {
    if (b->rb->settings().freeze) maskVelocity(*b);
    if (b->triggerPart && b->main->isActive()) placeAt(*b->triggerPart, b->main->getWorldTransform());
  }
  impl_->collectContacts(out);
}

void PhysicsWorld::forEachDynamic(const std::function<void(GameObject owner, const Vec3& pos, const Quat& rot)>& fn) const {
  for (const PhysicsBody* b : impl_->dynamics) {
    if (!b->main->isActive()) continue;
    const btTransform& t = b->main->getWorldTransform();
    fn(b->owner, fromBt(t.getOrigin()), fromBt(t.getRotation()));
  }
}

void PhysicsWorld::markBulletCalls(bool on) {
  impl_->markBulletCalls = on;
}

size_t PhysicsWorld::bodyCount() const {
  return impl_->bodies.size();
}

btDiscreteDynamicsWorld& PhysicsWorld::raw() {
  return impl_->world;
}

}  // namespace kelso
