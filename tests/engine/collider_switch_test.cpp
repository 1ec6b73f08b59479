// A collider switched to a trigger volume at run time: its solid pairs end, it no longer pushes
// or makes solid contacts, and what it overlaps is reported as a trigger entry instead.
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

TEST_F(EngineTest, ColliderSwitchedToTriggerEndsSolidContactAndEntersAsTrigger) {
  GameObject wall = engine.createObject("wall");
  engine.addCollider(wall, box({4, 4, 4}));
  engine.addBehaviour(wall, "Probe");
  GameObject mover = engine.createObject("mover");
  mover.setPosition({0, 0, 2.5f});
  engine.addCollider(mover, box({2, 2, 2}));
  engine.addRigidBody(mover, movedByLogic());
  engine.addBehaviour(mover, "Probe");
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

}  // namespace
}  // namespace kelso::testing
