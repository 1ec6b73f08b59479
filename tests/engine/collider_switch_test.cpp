// Colliders changed at run time: one switched to a trigger volume ends its solid pairs, no longer
// pushes or makes solid contacts, and what it overlaps is reported as a trigger entry instead;
// one whose object is scaled (a lock box sized to the passage it closes) fills the new size.
#include <algorithm>

#include "engine/engine_fixture.h"

namespace kelso::testing {
namespace {

Collider box(const Vec3& size) {
  Collider c;
  c.size = size;
  return c;
}
RigidBodySettings movedByLogic() {
  RigidBodySettings s;
  s.useGravity = false;
  s.kinematic = true;
  return s;
}

int seen(const std::string& entry) {
  return static_cast<int>(std::count(trace().begin(), trace().end(), entry));
}

// A box at the origin whose contacts are traced, and a 2-unit box moved by logic at z 2.5.
GameObject tracedBox(Engine& engine, const char* name, const Vec3& size) {
  GameObject o = engine.createObject(name);
  engine.addCollider(o, box(size));
  engine.addBehaviour(o, "Probe");
  return o;
}
GameObject moverAt2_5(Engine& engine) {
  GameObject mover = engine.createObject("mover");
  mover.setPosition({0, 0, 2.5f});
  engine.addCollider(mover, box({2, 2, 2}));
  engine.addRigidBody(mover, movedByLogic());
  engine.addBehaviour(mover, "Probe");
  return mover;
}

TEST_F(EngineTest, ColliderSwitchedToTriggerEndsSolidContactAndEntersAsTrigger) {
  tracedBox(engine, "wall", {4, 4, 4});
  GameObject mover = moverAt2_5(engine);
  frames(3);
  ASSERT_EQ(seen("wall:enter mover"), 1);

  mover.setColliderTrigger(0, true);
  EXPECT_TRUE(mover.colliders()[0].trigger);
  EXPECT_EQ(seen("wall:exit mover"), 1);
  frames(3);
  EXPECT_EQ(seen("wall:tenter mover"), 1);
  EXPECT_EQ(seen("wall:enter mover"), 1);
  // Moving deeper into the wall makes no new solid contact.
  mover.setPosition({0, 0, 1});
  frames(3);
  EXPECT_EQ(seen("wall:enter mover"), 1);
  EXPECT_EQ(seen("wall:tenter mover"), 1);
}

TEST_F(EngineTest, ColliderSwitchOnInactiveObjectTakesEffectWhenItJoins) {
  GameObject wall = engine.createObject("wall");
  engine.addCollider(wall, box({4, 4, 4}));
  engine.addBehaviour(wall, "Probe");
  GameObject mover = engine.createObject("mover");
  mover.setActive(false);
  mover.setPosition({0, 0, 2.5f});
  engine.addCollider(mover, box({2, 2, 2}));
  engine.addRigidBody(mover, movedByLogic());
  mover.setColliderTrigger(0, true);
  mover.setColliderTrigger(5, true);  // no such collider: ignored
  mover.setActive(true);
  frames(3);
  EXPECT_EQ(seen("wall:tenter mover"), 1);
  EXPECT_EQ(seen("wall:enter mover"), 0);
}

TEST_F(EngineTest, ScalingAnObjectResizesItsColliderInTheWorld) {
  GameObject lock = tracedBox(engine, "lock", {1, 1, 1});
  moverAt2_5(engine);
  frames(3);
  ASSERT_EQ(seen("lock:enter mover"), 0);

  // Scaled to 4 along every axis, its faces stand at 2, inside the mover that reaches to 1.5.
  lock.setLocalScale({4, 4, 4});
  frames(3);
  EXPECT_EQ(seen("lock:enter mover"), 1);
  lock.setLocalScale({1, 1, 1});
  frames(3);
  EXPECT_EQ(seen("lock:exit mover"), 1);
  EXPECT_EQ(seen("lock:enter mover"), 1);
}

}  // namespace
}  // namespace kelso::testing
