// Walking under the direction buttons and the arrow keys, the extra gravity and the push when
// he leaves the ground.
#include <string>

#include "player_fixture.h"

namespace kelso::testing {
namespace {

using Movement = PlayerTest;

constexpr float kPush = 1000 * kStep / kMass;  // velocity one step of the walking force adds
constexpr float kFall = 100 * kStep;           // and one step of the extra gravity

struct Direction {
  const char* press;
  const char* release;
  Key arrow;
  int dist;
  float yaw;  // as read back
  Vec3 facing;
  bool alongX;
};
const Direction kDirections[] = {
    {"Lon", "Loff", Key::Left, 1, 270, {-1, 0, 0}, true},
    {"Ron", "Roff", Key::Right, 2, 90, {1, 0, 0}, true},
    {"Uon", "Uoff", Key::Up, 3, 0, {0, 0, 1}, false},
    {"Don", "Doff", Key::Down, 4, 180, {0, 0, -1}, false},
};

TEST_F(Movement, EachButtonFacesAndPushesItsWay) {
  for (const Direction& d : kDirections) {
    SCOPED_TRACE(d.press);
    load();
    engine->pressHandler(d.press);
    steps(2);
    MyMove& m = me();
    EXPECT_EQ(m.DIST, d.dist);
    EXPECT_NEAR(body().yaw(), d.yaw, 0.01f);
    // Two steps of the force, nothing more: the arrow-key step adds no second push.
    expectClose(velocity(), d.facing * (2 * kPush) + Vec3(0, -2 * kFall, 0));
    EXPECT_EQ(d.alongX ? m.key : m.keyZ, 1);
    EXPECT_EQ(m.runFlg, 1);
    EXPECT_EQ(anim().triggerCount(names::anim::kRunTrigger), 1);
    EXPECT_FALSE(anim().getBool(names::anim::kRunEndBooler));

    engine->pressHandler(d.release);
    engine->frame(0);  // the handler alone, before any step
    EXPECT_EQ(velocity(), Vec3::zero());
    EXPECT_EQ(m.key, 0);
    EXPECT_EQ(m.keyZ, 0);
    EXPECT_EQ(m.runFlg, 3);
    EXPECT_TRUE(anim().getBool(names::anim::kRunEndBooler));
  }
}

TEST_F(Movement, LeftAndRightHeldEndEveryStepFacingRight) {
  load();
  MyMove& m = me();
  m.Lon();
  m.Ron();
  for (int i = 1; i <= 3; ++i) {
    steps(1);
    EXPECT_EQ(m.DIST, 2);
    EXPECT_NEAR(body().yaw(), 90, 0.01f);
    EXPECT_NEAR(velocity().x, i * kPush, 1e-3f);
  }
}

TEST_F(Movement, ReleasingOneButtonStopsAllUntilTheNextStep) {
  load();
  MyMove& m = me();
  m.Uon();
  m.Ron();
  steps(3);
  // Turning every step between the axes, he is pushed along both.
  EXPECT_GT(velocity().x, 0);
  EXPECT_GT(velocity().z, 0);
  m.Uoff();
  EXPECT_EQ(velocity(), Vec3::zero());
  EXPECT_EQ(m.key, 0);
  EXPECT_EQ(m.keyZ, 0);
  steps(1);
  // Right is still held: he turns back to +x and walks on along x only.
  EXPECT_EQ(m.DIST, 2);
  expectClose(velocity(), {kPush, -kFall, 0});
}

TEST_F(Movement, FacingIsOnlySetWhenTheCodeChanges) {
  load();
  MyMove& m = me();
  m.Ron();
  steps(1);
  // Turned by something else while right is held: the heading stays, and so does the push
  // along whatever way he now faces.
  body().setRotation(Quat::yaw(45));
  body().rigidBody()->setVelocity(Vec3::zero());
  steps(1);
  EXPECT_NEAR(body().yaw(), 45, 0.01f);
  const float s = kPush * 0.70710678f;
  expectClose(velocity(), {s, -kFall, s});
}

TEST_F(Movement, NoPushAtTheSpeedCap) {
  load();
  MyMove& m = me();
  m.maxSpeed = 1.5f * kPush;
  m.Ron();
  steps(3);
  // Pushed while below the cap: twice, then no more.
  EXPECT_NEAR(velocity().x, 2 * kPush, 1e-3f);
}

TEST_F(Movement, ArrowKeysSteerPerAxis) {
  for (const Direction& d : kDirections) {
    SCOPED_TRACE(d.press);
    load();
    MyMove& m = me();
    engine->setKey(d.arrow, true);
    steps(3);
    EXPECT_EQ(m.DIST, d.dist);
    EXPECT_NEAR(body().yaw(), d.yaw, 0.01f);
    EXPECT_EQ(d.alongX ? m.key : m.keyZ, 1);
    EXPECT_GT(dot(velocity(), d.facing), 0);
    // The keys leave the run animation alone.
    EXPECT_EQ(m.runFlg, 0);
    EXPECT_EQ(anim().triggerCount(names::anim::kRunTrigger), 0);

    // A release stops him and clears the drive flag of its own axis only.
    (d.alongX ? m.keyZ : m.key) = 1;
    engine->setKey(d.arrow, false);
    engine->frame(0);  // a frame without a physics step still sees the release
    EXPECT_EQ(velocity(), Vec3::zero());
    EXPECT_EQ(d.alongX ? m.key : m.keyZ, 0);
    EXPECT_EQ(d.alongX ? m.keyZ : m.key, 1);
  }
}

TEST_F(Movement, RightArrowWinsOverLeft) {
  load();
  engine->setKey(Key::Left, true);
  engine->setKey(Key::Right, true);
  steps(2);
  // The arrows test right first, so left is the heading that stays.
  EXPECT_EQ(me().DIST, 1);
  EXPECT_LT(velocity().x, 0);
}

TEST_F(Movement, LeavingTheGroundPushesDownOnce) {
  struct Case {
    const char* tag;
    float extra;  // velocity change from the push
  };
  const Case cases[] = {{"GraundTag", -3500 * kStep / kMass}, {"ConstTag", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    load(std::string(R"(,{"name": "floor", "tag": ")") + c.tag +
         R"(", "position": [25, 4, 25], "colliders": [{"shape": "box", "size": [10, 1, 10]}]})");
    steps(30);  // settled on the floor by the extra gravity
    ASSERT_NEAR(body().position().y, 4.5f + 0.7f, 0.05f);
    body().setPosition(kStart + Vec3(0, 5, 0));
    body().rigidBody()->setVelocity(Vec3::zero());
    steps(4);
    EXPECT_NEAR(velocity().y, -4 * kFall + c.extra, 0.01f);
  }
}

}  // namespace
}  // namespace kelso::testing
