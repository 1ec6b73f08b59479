// Transforms on the real object model: world and local values through parents, own-axis moves,
// turns and the readings the logic relies on.
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace kelso::testing {
namespace {

void expectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, YawConventionsAndReadback) {
  struct Case {
    float yaw;
    Vec3 forward;
    Vec3 right;
    float readBack;
  };
  const Case cases[] = {{0, {0, 0, 1}, {1, 0, 0}, 0},      {90, {1, 0, 0}, {0, 0, -1}, 90},   {180, {0, 0, -1}, {-1, 0, 0}, 180},
                        {270, {-1, 0, 0}, {0, 0, 1}, 270}, {-90, {-1, 0, 0}, {0, 0, 1}, 270}, {450, {1, 0, 0}, {0, 0, -1}, 90}};
  for (const Case& c : cases) {
    Quat q = Quat::yaw(c.yaw);
    SCOPED_TRACE(c.yaw);
    expectNear(q * Vec3::forward(), c.forward);
    expectNear(q * Vec3::right(), c.right);
    EXPECT_FLOAT_EQ(q.eulerAngles().y, c.readBack);
  }
}

TEST(MathTest, EulerRoundTripAndOrder) {
  Vec3 e{30, 200, 10};
  Vec3 back = Quat::euler(e).eulerAngles();
  expectNear(back, e, 1e-2f);
  // The yaw is applied last, about the world's vertical axis.
  Quat q = Quat::euler(90, 90, 0);
  expectNear(q * Vec3::forward(), Quat::yaw(90) * (Quat::euler(90, 0, 0) * Vec3::forward()));
}

TEST(MathTest, MoveTowardsStopsAtTarget) {
  expectNear(moveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
  expectNear(moveTowards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0});
  expectNear(moveTowards({5, 5, 5}, {5, 5, 5}, 0), {5, 5, 5});
  EXPECT_EQ(ceilToInt(2.1f), 3);
  EXPECT_EQ(ceilToInt(-2.9f), -2);
  EXPECT_EQ(ceilToInt(4.0f), 4);
}

TEST_F(EngineTest, ParentedWorldAndLocalValues) {
  GameObject parent = engine.createObject("parent");
  GameObject child = engine.createObject("child", "Untagged", parent);
  parent.setPosition({10, 0, 0});
  parent.setRotation(Quat::yaw(90));
  parent.setLocalScale({2, 2, 2});
  child.setLocalPosition({0, 0, 1});
  // Local +z of a parent turned to +x, scaled by 2.
  expectNear(child.position(), {12, 0, 0});
  EXPECT_FLOAT_EQ(child.yaw(), 90);
  child.setPosition({10, 0, -4});
  expectNear(child.localPosition(), {2, 0, 0});
  EXPECT_EQ(parent.firstChild(), child);
  EXPECT_EQ(child.parent(), parent);
  // Re-parenting keeps the world pose.
  child.setParent({});
  expectNear(child.position(), {10, 0, -4});
  EXPECT_FALSE(parent.firstChild());
}

TEST_F(EngineTest, OwnAxisMovesAndTurns) {
  GameObject o = engine.createObject("o");
  o.setRotation(Quat::yaw(90));
  o.translate({0, 0, 2});  // forward is +x
  expectNear(o.position(), {2, 0, 0});
  o.rotate({0, 90, 0});
  EXPECT_FLOAT_EQ(o.yaw(), 180);
  o.rotate({0, 270, 0});
  EXPECT_FLOAT_EQ(o.yaw(), 90);

  GameObject r = engine.createObject("r");
  r.setPosition({1, 0, 0});
  r.rotateAround({0, 0, 0}, Vec3::up(), 90);
  expectNear(r.position(), {0, 0, -1});
  EXPECT_FLOAT_EQ(r.yaw(), 90);

  GameObject l = engine.createObject("l");
  l.lookAt({-5, 0, 0});
  EXPECT_FLOAT_EQ(l.yaw(), 270);
  l.lookAt({0, 5, 0.0001f});  // straight up: pitch -90 reads as 270
  EXPECT_NEAR(l.eulerAngles().x, 270, 0.1);
}

}  // namespace
}  // namespace kelso::testing
