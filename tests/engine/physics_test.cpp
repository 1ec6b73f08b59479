// The physics layer on a real Bullet world: contact and trigger events, bodies moved by their
// transform, sleeping, removal, kinematic switching, freezes, force modes and repeatability.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <optional>
#include <vector>

#include "engine/object_record.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"

namespace kelso {
namespace {

// Objects are built by hand and put straight into a PhysicsWorld, without an engine around them.
// Scene keeps the records, the world and the list of contact events; each step adds to that list,
// and the tests count its entries or read poses and velocities back. An event names the object
// with the lower serial first, so the earlier created object has to be the first one given to
// count. Bodies move by simulation, by setPose, or through the RigidBody attached to a record.
// Every step lasts 0.02 s, so 50 steps make one second.
constexpr float kStep = 0.02f;

// The size is the full extent, not half of it: a box of height 1 centred at y = -0.5 has its top
// at 0, which is how the floors below are placed.
Collider box(const Vec3& size, bool trigger = false, const Vec3& center = {}) {
  Collider c;
  c.shape = ColliderShape::Box;
  c.size = size;
  c.trigger = trigger;
  c.center = center;
  return c;
}

Collider ball(float radius, bool trigger = false) {
  Collider c;
  c.shape = ColliderShape::Sphere;
  c.radius = radius;
  c.trigger = trigger;
  return c;
}

// Without gravity and angular drag a body keeps the motion a test gives it, so a measured change
// comes from the input alone.
RigidBodySettings still(float mass = 1) {
  RigidBodySettings s;
  s.mass = mass;
  s.useGravity = false;
  s.angularDrag = 0;
  return s;
}

// Objects made by hand, each with its body in one world, serials in creation order.
struct Scene {
  // Handles and the returned references point at the records, and a deque leaves its elements in
  // place when it grows at the end; a vector would move them.
  std::deque<ObjectRecord> recs;
  // Declared after the records and so destroyed before them, while the objects its bodies refer to
  // still exist.
  PhysicsWorld world;
  std::vector<ContactEvent> events;

  ObjectRecord& add(std::vector<Collider> colliders, const Vec3& pos, std::optional<RigidBodySettings> rb = std::nullopt) {
    ObjectRecord& r = recs.emplace_back();
    r.live = true;
    // The record has already been added, so serials run from 1 in creation order.
    r.serial = recs.size();
    r.colliders = std::move(colliders);
    // Without settings there is no RigidBody, and the null pointer passed on below makes the body
    // static.
    if (rb) r.rigidBody = std::make_unique<RigidBody>(*rb);
    r.body = world.addBody(r.handle(), r.serial, r.colliders, r.rigidBody.get(), pos, Quat{}, Vec3::one());
    return r;
  }
  void steps(int n) {
    // Events pile up over all steps; a test that wants only later ones clears the list itself.
    for (int i = 0; i < n; ++i) world.step(kStep, events);
  }
  Vec3 pos(const ObjectRecord& r) const {
    Vec3 p;
    Quat q;
    world.pose(r.body, p, q);
    return p;
  }
  // Events between a and b (in that order) of one kind.
  int count(ObjectRecord& a, ObjectRecord& b, bool trigger, bool begin) const {
    int n = 0;
    // Each comparison adds 0 or 1, so swapped arguments do not fail loudly but simply count 0.
    for (const ContactEvent& e : events) n += e.a == a.handle() && e.b == b.handle() && e.trigger == trigger && e.begin == begin;
    return n;
  }
};

TEST(Physics, BallOnFloorBeginsOnceAndEndsWhenLifted) {
  Scene s;
  ObjectRecord& floor = s.add({box({20, 1, 20})}, {0, -0.5f, 0});
  ObjectRecord& b = s.add({ball(0.5f)}, {0, 2, 0}, RigidBodySettings{});
  s.steps(100);
  // The ball rests on the floor for most of the two seconds, yet a lasting contact is reported
  // only once.
  ASSERT_EQ(s.events.size(), 1u);
  EXPECT_EQ(s.count(floor, b, false, true), 1);
  EXPECT_NEAR(s.pos(b).y, 0.5f, 0.05f);

  // The floor ends at x = 10, so a jump to 50 breaks the contact within the next steps.
  s.world.setPose(b.body, {50, 2, 0}, Quat{});
  s.steps(10);
  ASSERT_EQ(s.events.size(), 2u);
  EXPECT_EQ(s.count(floor, b, false, false), 1);
}

TEST(Physics, TriggerReportsEnterAndLeaveAndDoesNotPush) {
  Scene s;
  ObjectRecord& volume = s.add({box({4, 1, 4}, true)}, {0, 0, 0});
  ObjectRecord& through = s.add({ball(0.5f)}, {0, 3, 0}, RigidBodySettings{});
  ObjectRecord& free = s.add({ball(0.5f)}, {50, 3, 0}, RigidBodySettings{});
  // The ball touches the volume while its centre is between y = 1 and y = -1. In 1.5 s it falls
  // about 11 units from 3, well past both.
  s.steps(75);
  ASSERT_EQ(s.events.size(), 2u);
  EXPECT_EQ(s.count(volume, through, true, true), 1);
  EXPECT_EQ(s.count(volume, through, true, false), 1);
  EXPECT_TRUE(s.events[0].begin);
  // It fell exactly as the ball that met nothing.
  EXPECT_EQ(through.rigidBody->velocity(), free.rigidBody->velocity());
  EXPECT_EQ(s.pos(through).y, s.pos(free).y);
}

// An object with solid and trigger colliders reports both, whichever side moves: the trigger
// first (it is larger), then the solid contact.
TEST(Physics, SolidAndTriggerCollidersOnOneObjectReportBoth) {
  struct Case {
    const char* name;
    bool moverCarriesTrigger;
  };
  for (const Case& c : {Case{"static chest", false}, Case{"falling carrier", true}}) {
    SCOPED_TRACE(c.name);
    Scene s;
    std::vector<Collider> mixed = {box({1, 1, 1}), box({4, 4, 4}, true)};
    // The object that stays put is created first in both cases, so the same argument order serves
    // both counts.
    ObjectRecord& fixed = c.moverCarriesTrigger ? s.add({box({20, 1, 20})}, {0, -0.5f, 0}) : s.add(mixed, {0, 0, 0});
    ObjectRecord& mover = s.add(c.moverCarriesTrigger ? mixed : std::vector<Collider>{box({1, 1, 1})}, {0, 6, 0}, RigidBodySettings{});
    s.steps(150);
    ASSERT_EQ(s.events.size(), 2u);
    EXPECT_TRUE(s.events[0].trigger);
    EXPECT_FALSE(s.events[1].trigger);
    EXPECT_EQ(s.count(fixed, mover, true, true), 1);
    EXPECT_EQ(s.count(fixed, mover, false, true), 1);
    // The carrier comes to rest on the floor's top at 0, its centre at 0.5; the plain box lands on
    // the chest's top at 0.5, its centre at 1.
    EXPECT_NEAR(s.pos(mover).y, c.moverCarriesTrigger ? 0.5f : 1.0f, 0.05f);
  }
}

// Enemies and shots are moved by their transform and must still meet walls; the contact begins
// when the faces meet, not when they come within Bullet's contact margin.
TEST(Physics, KinematicBodyMovedIntoStaticWallBeginsContact) {
  Collider capsule;
  capsule.shape = ColliderShape::Capsule;
  capsule.radius = 0.5f;
  capsule.height = 2;
  // This axis keeps the long side off x, so the capsule reaches 0.5 along x just as the box does,
  // and both meet the wall at the same place.
  capsule.axis = 2;
  for (const Collider& shape : {box({1, 1, 1}), capsule}) {
    SCOPED_TRACE(static_cast<int>(shape.shape));
    Scene s;
    ObjectRecord& wall = s.add({box({1, 4, 4})}, {3, 0, 0});
    RigidBodySettings k;
    k.kinematic = true;
    ObjectRecord& mover = s.add({shape}, {0, 0, 0}, k);
    float metAt = -1;
    // The mover advances 0.01 per step and stops at the first event, so the place of contact is
    // known to within about one step. If none comes, metAt stays at -1.
    for (int i = 1; i <= 300 && metAt < 0; ++i) {
      s.world.setPose(mover.body, {0.01f * i, 0, 0}, Quat{});
      s.steps(1);
      if (!s.events.empty()) metAt = s.pos(mover).x;
    }
    ASSERT_EQ(s.events.size(), 1u);
    EXPECT_EQ(s.count(wall, mover, false, true), 1);
    EXPECT_GE(metAt, 1.999f);  // faces meet at x = 2
    EXPECT_LE(metAt, 2.015f);
    EXPECT_EQ(s.pos(mover).y, 0);  // no gravity, no push
    EXPECT_FALSE(s.world.dynamic(mover.body));
  }
}

// A kinematic shot moved through a dynamic enemy: by default it shoves the enemy aside; in the
// enemy and shot layers they pass through each other without an event, while a wall still
// reports both and stops the enemy.
TEST(Physics, EnemyAndShotLayersPassThroughEachOtherButNotWalls) {
  for (bool layered : {false, true}) {
    SCOPED_TRACE(layered ? "layered" : "default");
    Scene s;
    RigidBodySettings enemy = still();
    RigidBodySettings shot = still();
    shot.kinematic = true;
    if (layered) {
      enemy.layer = BodyLayer::Enemy;
      shot.layer = BodyLayer::EnemyShot;
    }
    ObjectRecord& e = s.add({box({1, 1, 1})}, {0, 0, 0}, enemy);
    ObjectRecord& b = s.add({ball(0.3f)}, {-2, 0, 0}, shot);
    for (int i = 1; i <= 100; ++i) {
      // The path leads from x = -1.96 to 2, straight through the enemy at 0.
      s.world.setPose(b.body, {-2 + 0.04f * i, 0, 0}, Quat{});
      s.steps(1);
    }
    if (layered) {
      EXPECT_TRUE(s.events.empty());
      EXPECT_NEAR(s.pos(e).x, 0, 1e-4f);
    } else {
      EXPECT_FALSE(s.events.empty());
      EXPECT_GT(std::fabs(s.pos(e).x), 0.1f) << "the shot never pushed: the case shows nothing";
    }
  }
  Scene s;
  RigidBodySettings enemy = still();
  enemy.layer = BodyLayer::Enemy;
  RigidBodySettings shot = still();
  shot.kinematic = true;
  shot.layer = BodyLayer::EnemyShot;
  ObjectRecord& wall = s.add({box({1, 4, 4})}, {3, 0, 0});
  ObjectRecord& e = s.add({box({1, 1, 1})}, {0, 0, 0}, enemy);
  // At z = 1.5 the shot misses the enemy, whose side lies at 0.5, but still meets the wall, which
  // reaches to z = 2.
  ObjectRecord& b = s.add({ball(0.3f)}, {0, 0, 1.5f}, shot);
  for (int i = 1; i <= 100; ++i) {
    // Set again before every step, so the enemy keeps pressing on the wall. Unhindered it would
    // travel 4 units; the wall's face at 2.5 holds its centre near 2.
    e.rigidBody->setVelocity({2, 0, 0});
    s.world.setPose(b.body, {0.04f * i, 0, 1.5f}, Quat{});
    s.steps(1);
  }
  EXPECT_EQ(s.count(wall, e, false, true), 1);
  EXPECT_EQ(s.count(wall, b, false, true), 1);
  EXPECT_LT(s.pos(e).x, 2.05f) << "the enemy went into the wall";
}

TEST(Physics, SleepingStackStaysTouchingAndForceWakesIt) {
  Scene s;
  ObjectRecord& floor = s.add({box({20, 1, 20})}, {0, -0.5f, 0});
  ObjectRecord& low = s.add({box({1, 1, 1})}, {0, 0.5f, 0}, RigidBodySettings{});
  ObjectRecord& high = s.add({box({1, 1, 1})}, {0, 1.5f, 0}, RigidBodySettings{});
  s.steps(300);
  EXPECT_TRUE(low.rigidBody->sleeping());
  EXPECT_TRUE(high.rigidBody->sleeping());
  // Falling asleep ends no contact: only the two begins are on the list.
  ASSERT_EQ(s.events.size(), 2u);
  EXPECT_EQ(s.count(floor, low, false, true), 1);
  EXPECT_EQ(s.count(low, high, false, true), 1);
  int visited = 0;
  // The visit leaves out sleeping bodies, so nobody is told about objects that did not move.
  s.world.forEachDynamic([&](GameObject, const Vec3&, const Quat&) { ++visited; });
  EXPECT_EQ(visited, 0);

  high.rigidBody->addForce({0, 6, 0}, ForceMode::VelocityChange);
  // The push wakes the body at once, before the next step runs.
  EXPECT_FALSE(high.rigidBody->sleeping());
  s.steps(30);
  // In 0.6 s a start speed of 6 lifts the box by about 1.8 units, from 1.5 to roughly 3.3.
  EXPECT_GT(s.pos(high).y, 2.0f);
  ASSERT_EQ(s.events.size(), 3u);
  EXPECT_EQ(s.count(low, high, false, false), 1);
}

// A lock or platform is a static body the logic moves; what slept on it must notice.
TEST(Physics, MovingStaticBodyWakesWhatSleepsOnIt) {
  Scene s;
  ObjectRecord& platform = s.add({box({4, 1, 4})}, {0, -0.5f, 0});
  ObjectRecord& crate = s.add({box({1, 1, 1})}, {0, 0.5f, 0}, RigidBodySettings{});
  s.steps(300);
  ASSERT_TRUE(crate.rigidBody->sleeping());
  s.world.setPose(platform.body, {0, -0.5f, 50}, Quat{});
  s.steps(30);
  // A crate that slept on would hang at 0.5; awake, it falls about 1.8 units in 0.6 s.
  EXPECT_LT(s.pos(crate).y, 0);
  ASSERT_EQ(s.events.size(), 2u);
  EXPECT_EQ(s.count(platform, crate, false, false), 1);
}

TEST(Physics, RemovingBodyEndsItsPairsFirst) {
  Scene s;
  ObjectRecord& floor = s.add({box({20, 1, 20})}, {0, -0.5f, 0});
  ObjectRecord& volume = s.add({box({3, 3, 3}, true)}, {0, 0, 0});
  ObjectRecord& b = s.add({ball(0.5f)}, {0, 2, 0}, RigidBodySettings{});
  s.steps(60);
  // The floor and the volume overlap as well, but neither has a rigid body, so that pair reports
  // nothing. Both events belong to the ball.
  ASSERT_EQ(s.events.size(), 2u);
  s.events.clear();

  // Removal itself appends the end events to the list it is given, without waiting for a step.
  s.world.removeBody(b.body, s.events);
  ASSERT_EQ(s.events.size(), 2u);
  EXPECT_EQ(s.count(floor, b, false, false), 1);
  EXPECT_EQ(s.count(volume, b, true, false), 1);
  EXPECT_TRUE(s.events[0].a == floor.handle());  // by serial
  // The RigidBody outlives its body here, so its pointer to it must be cleared.
  EXPECT_EQ(b.rigidBody->body, nullptr);
  EXPECT_EQ(s.world.bodyCount(), 2u);
  EXPECT_EQ(s.world.raw().getNumCollisionObjects(), 2);
  s.steps(5);
  // The pairs were closed by the removal, so later steps must not end them a second time.
  EXPECT_EQ(s.events.size(), 2u);
}

TEST(Physics, KinematicRoundTripKeepsBodyAndMass) {
  Scene s;
  RigidBodySettings settings;
  settings.mass = 2;
  ObjectRecord& b = s.add({ball(0.5f)}, {0, 10, 0}, settings);
  RigidBody& rb = *b.rigidBody;
  s.steps(10);
  // Makes sure the ball is really falling, or the stop checked below would show nothing.
  ASSERT_LT(rb.velocity().y, -1);

  rb.setKinematic(true);
  Vec3 held = s.pos(b);
  s.steps(10);
  EXPECT_EQ(s.pos(b), held);
  EXPECT_EQ(rb.velocity(), Vec3::zero());
  // Bullet treats a body of inverse mass 0 as one that no force can move.
  EXPECT_EQ(b.body->main->getInvMass(), 0);
  int visited = 0;
  s.world.forEachDynamic([&](GameObject, const Vec3&, const Quat&) { ++visited; });
  EXPECT_EQ(visited, 0);

  rb.setKinematic(false);
  // The switch changes the body in place: same pointer, still a single object in the world, and
  // the inverse mass is back at 1/2.
  EXPECT_EQ(rb.body, b.body);
  EXPECT_EQ(s.world.raw().getNumCollisionObjects(), 1);
  EXPECT_FLOAT_EQ(b.body->main->getInvMass(), 0.5f);
  s.steps(10);
  EXPECT_LT(s.pos(b).y, held.y - 0.15f);  // 0.2 s of free fall: 0.196
  // The fall starts again from rest. Had the earlier speed come back, this would be near -3.9
  // instead of -1.96.
  EXPECT_NEAR(rb.velocity().y, -9.81f * 0.2f, 0.05f);
  s.world.forEachDynamic([&](GameObject o, const Vec3& p, const Quat&) {
    EXPECT_TRUE(o == b.handle());
    EXPECT_EQ(p, s.pos(b));
    ++visited;
  });
  // The counter still stood at 0 from the kinematic check, so the ball was visited exactly once.
  EXPECT_EQ(visited, 1);
}

TEST(Physics, FreezeMasksOneAxis) {
  const Vec3 v{1, 2, 3};
  for (unsigned bit : {FreezePosX, FreezePosY, FreezePosZ, FreezeRotX, FreezeRotY, FreezeRotZ}) {
    SCOPED_TRACE(bit);
    Scene s;
    // A ball has the same inertia about every axis, so a free spin keeps its direction and each
    // component can be checked by itself.
    ObjectRecord& b = s.add({ball(0.5f)}, {0, 0, 0}, still());
    RigidBody& rb = *b.rigidBody;
    rb.setVelocity(v);
    rb.setAngularVelocity(v);
    rb.setFreeze(bit);  // switched on a moving body
    s.steps(10);
    // Relies on the position bits having lower values than the rotation bits.
    bool linear = bit <= FreezePosZ;
    int axis = linear ? (bit == FreezePosX ? 0 : bit == FreezePosY ? 1 : 2) : (bit == FreezeRotX ? 0 : bit == FreezeRotY ? 1 : 2);
    Vec3 lin = rb.velocity(), ang = rb.angularVelocity(), p = s.pos(b);
    float lv[] = {lin.x, lin.y, lin.z}, av[] = {ang.x, ang.y, ang.z}, pv[] = {p.x, p.y, p.z}, want[] = {v.x, v.y, v.z};
    for (int i = 0; i < 3; ++i) {
      bool frozenLin = linear && i == axis, frozenAng = !linear && i == axis;
      EXPECT_NEAR(lv[i], frozenLin ? 0 : want[i], 1e-4f) << "linear " << i;
      EXPECT_NEAR(av[i], frozenAng ? 0 : want[i], 1e-4f) << "angular " << i;
      // Ten steps make 0.2 s, so the free axes move 0.2, 0.4 and 0.6 while the frozen one stays at
      // 0.
      EXPECT_NEAR(pv[i], frozenLin ? 0 : want[i] * 10 * kStep, 1e-3f) << "position " << i;
    }
  }
}

// Mass 2, a ball of radius 0.5 (inertia 0.4 m r^2 = 0.2), an input of 4 along x, one step.
TEST(Physics, ForceModesChangeVelocityByMass) {
  struct Case {
    bool torque;
    ForceMode mode;
    float change;
  };
  // Force depends on step and mass: 4 * 0.02 / 2 = 0.04. Acceleration leaves out the mass, giving
  // 0.08; impulse leaves out the step, giving 2; a velocity change leaves out both. Torques put
  // the inertia 0.2 in place of the mass, so a torque impulse gives 20.
  const Case cases[] = {
      {false, ForceMode::Force, 4 * kStep / 2}, {false, ForceMode::Acceleration, 4 * kStep}, {false, ForceMode::Impulse, 4.0f / 2},
      {false, ForceMode::VelocityChange, 4},    {true, ForceMode::Force, 4 * kStep / 0.2f},  {true, ForceMode::Acceleration, 4 * kStep},
      {true, ForceMode::Impulse, 4.0f / 0.2f},  {true, ForceMode::VelocityChange, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.torque ? "torque " : "force ") << static_cast<int>(c.mode));
    Scene s;
    ObjectRecord& b = s.add({ball(0.5f)}, {0, 0, 0}, still(2));
    RigidBody& rb = *b.rigidBody;
    if (c.torque)
      rb.addTorque({4, 0, 0}, c.mode);
    else
      rb.addForce({4, 0, 0}, c.mode);
    s.steps(1);
    Vec3 got = c.torque ? rb.angularVelocity() : rb.velocity();
    // The tolerance grows with the expected value, as the changes range from 0.04 to 20.
    EXPECT_NEAR(got.x, c.change, c.change * 1e-4f);
    EXPECT_EQ(got.y, 0);
    EXPECT_EQ(got.z, 0);
    s.steps(1);  // forces last one step only
    EXPECT_NEAR((c.torque ? rb.angularVelocity() : rb.velocity()).x, c.change, c.change * 1e-4f);
  }
}

// A busy scene: balls thrown at each other and at a stack, a kinematic sweeper, a trigger.
struct RunRecord {
  std::vector<float> poses;
  std::vector<int> events;  // a, b, trigger, begin per event, a and b as creation indices
};

RunRecord busyRun() {
  Scene s;
  s.add({box({30, 1, 30})}, {0, -0.5f, 0});
  s.add({box({6, 2, 6}, true)}, {0, 1, 0});
  RigidBodySettings k;
  k.kinematic = true;
  ObjectRecord& sweeper = s.add({box({1, 1, 4})}, {-8, 0.5f, 0}, k);
  for (int i = 0; i < 4; ++i) s.add({box({1, 1, 1})}, {2, 0.5f + i, 0}, RigidBodySettings{});
  for (int i = 0; i < 8; ++i) {
    ObjectRecord& r = s.add({ball(0.4f)}, {-4.0f + i, 3.0f + 0.5f * i, -3.0f + (i % 3)}, RigidBodySettings{});
    r.rigidBody->setVelocity({3.0f - i, 0, 1.5f * (i % 2)});
  }
  RunRecord run;
  for (int step = 0; step < 200; ++step) {
    // The sweeper runs from x = -8 to almost 8 over the 200 steps, so it passes the stack at x =
    // 2.
    s.world.setPose(sweeper.body, {-8 + 0.08f * step, 0.5f, 0}, Quat::identity());
    size_t first = s.events.size();
    s.world.step(kStep, s.events);
    // Handles point at records, whose addresses differ from run to run; creation indices can be
    // compared.
    auto index = [&](GameObject o) {
      for (size_t i = 0; i < s.recs.size(); ++i)
        if (o == s.recs[i].handle()) return static_cast<int>(i);
      return -1;
    };
    for (size_t i = first; i < s.events.size(); ++i) {
      const ContactEvent& e = s.events[i];
      int a = index(e.a), b = index(e.b);
      // Holds for every event of the run: the earlier created object is named first.
      EXPECT_LT(a, b);
      if (i > first) {
        // As false sorts before true, a begin followed by an end within one step would fail here.
        EXPECT_LE(s.events[i - 1].begin, e.begin) << "ends come before begins";
      }
      run.events.insert(run.events.end(), {a, b, e.trigger, e.begin});
    }
    // Poses are kept after every step, not only at the end, so runs that drift apart and meet
    // again still differ.
    for (const ObjectRecord& r : s.recs) {
      Vec3 p = s.pos(r);
      run.poses.insert(run.poses.end(), {p.x, p.y, p.z});
    }
  }
  return run;
}

TEST(Physics, SameInputsGiveSameRun) {
  RunRecord first = busyRun();
  std::vector<std::unique_ptr<char[]>> shift;  // other addresses for the second run
  // The blocks stay allocated through the second run, so its objects tend to land elsewhere and
  // any order that depends on addresses can show.
  for (int i = 0; i < 64; ++i) shift.push_back(std::make_unique<char[]>(97 * (i + 1)));
  RunRecord second = busyRun();
  // An event takes four numbers, so this asks for more than eight events; two empty runs would be
  // equal and prove nothing.
  EXPECT_GT(first.events.size(), 4 * 8u);
  EXPECT_EQ(first.events, second.events);
  // The floats are compared exactly: repeatable means the same values, not close ones.
  EXPECT_EQ(first.poses, second.poses);
}

}  // namespace
}  // namespace kelso

namespace kelso {
namespace {

// Very high drag slows a pushed body hard but never wipes its velocity in one step.
TEST(PhysicsDrag, HighDragNeverStopsABodyDead) {
  PhysicsWorld world;
  ObjectRecord rec;
  rec.live = true;
  RigidBodySettings s;
  s.useGravity = false;
  s.drag = 40;
  RigidBody rb(s);
  Collider c;
  c.shape = ColliderShape::Sphere;
  PhysicsBody* body = world.addBody(GameObject(&rec, rec.gen), 1, {c}, &rb, {0, 10, 0}, {}, Vec3::one());
  ASSERT_NE(body, nullptr);
  rb.setVelocity({10, 0, 0});
  std::vector<ContactEvent> events;
  world.step(0.02f, events);
  // Both bounds matter: the drag must take some of the speed of 10 within a single step, and it
  // must leave some.
  EXPECT_GT(rb.velocity().x, 0.1f);
  EXPECT_LT(rb.velocity().x, 10.0f);
}

}  // namespace
}  // namespace kelso
