// An object scaled after its body has joined the world (a lock box spawned and then stretched
// over the passage it closes): the body takes the new scale, its own and its children's.
#include "engine/engine_fixture.h"

namespace kelso::testing {
namespace {

TEST_F(EngineTest, AScaleSetAfterTheBodyJoinedReshapesIt) {
  struct Case {
    const char* name;
    bool child;  // the collider is on a child of the scaled object
    Vec3 scale;
    bool caught;
  };
  const Case cases[] = {{"its own scale, stretched", false, {8, 1, 8}, true},
                        {"its own scale, left as it was", false, {1, 1, 1}, false},
                        {"its parent's scale, stretched", true, {8, 1, 8}, true}};
  float x = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    x += 100;  // each case far from the others
    GameObject lock = engine.createObject("lock");
    lock.setPosition({x, 0, 0});
    GameObject solid = lock;
    if (k.child) {
      solid = engine.createObject("lock-part");
      solid.setParent(lock, false);
    }
    Collider unit;
    unit.size = {1, 1, 1};
    engine.addCollider(solid, unit);
    frames(2);  // the body joins at the unit size
    lock.setLocalScale(k.scale);

    // Dropped 3 beside the box's centre: only the stretched box catches it.
    GameObject ball = engine.createObject("ball");
    ball.setPosition({x + 3, 2, 0});
    Collider sphere;
    sphere.shape = ColliderShape::Sphere;
    sphere.radius = 0.5f;
    engine.addCollider(ball, sphere);
    engine.addRigidBody(ball, RigidBodySettings{});
    frames(60);
    if (k.caught)
      EXPECT_NEAR(ball.position().y, 1, 0.1f) << "it rests on the stretched box";
    else
      EXPECT_LT(ball.position().y, -1) << "it falls past the unit box";
  }
}

}  // namespace
}  // namespace kelso::testing
