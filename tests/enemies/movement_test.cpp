// How far each enemy moves in one physics step, and which way, while it wanders; and the shots
// it spawns at the turns of its timer, with their places and headings.
#include <cmath>

#include "enemies/enemy_fixture.h"
#include "enemies/etonbo.h"

namespace kelso::testing {
namespace {

using EnemyMovement = EnemyTest;

TEST_F(EnemyMovement, EachStepMovesTheGaitAlongTheHeading) {
  struct Case {
    int area;
    const char* tmpl;
    float step;       // distance per physics step
    float burstStep;  // in the first 0.8 s after a turn; 0: same as `step`
  };
  const Case cases[] = {
      {1, "P-slime", 0.02f, 0},    {10, "P-slime", 0.06f, 0.18f}, {11, "P-slime", 0, 0},        {8, "P-tyou1-1", 0.28f, 0},
      {15, "P-slime", 0.1f, 0},    {1, "P-kinoko", 0.02f, 0},     {14, "P-tonbo2-2", 0.03f, 0}, {9, "P-cobra", 0.06f, 0},
      {2, "P-KiMan1-4", 0.05f, 0}, {9, "P-wood", 0.04f, 0},       {1, "P-wood", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tmpl) + " in area " + std::to_string(c.area));
    enterArea(c.area);
    GameObject o = spawn(c.tmpl, {10, 0.7f, 40});
    EnemyBase& e = as<EnemyBase>(o);
    int checked = 0;
    for (int i = 0; i < 200; ++i) {
      const float before = e.timer();
      if (before + Engine::kFixedStep > e.period() - 1e-4f) {  // this step turns it
        steps(1);
        continue;
      }
      const Vec3 from = o.position();
      const Vec3 axis = o.forward();
      steps(1);
      const Vec3 d = o.position() - from;
      const float want = c.burstStep > 0 && before < 0.8f ? c.burstStep : c.step;
      EXPECT_NEAR(std::fabs(dot(d, axis)), want, 1e-4f);
      EXPECT_NEAR(d.length(), want, 1e-4f);
      ++checked;
    }
    EXPECT_GT(checked, 100);
  }
}

TEST_F(EnemyMovement, CrabAndTurretKeepTheirFacing) {
  enterArea(11);
  GameObject crab = spawn("P-kani1-5", {10, 0.7f, 40});
  GameObject turret = spawn("P-slime", {20, 0.7f, 40}, 90);
  int sideways = 0, along = 0;
  for (int i = 0; i < 400; ++i) {
    const Vec3 from = crab.position();
    steps(1);
    ASSERT_NEAR(crab.yaw(), 180, 1e-3f);
    // It drifts 0.09 along x three turns in four, else 0.03 along z.
    const Vec3 d = crab.position() - from;
    const bool x = std::fabs(std::fabs(d.x) - 0.09f) < 1e-4f && std::fabs(d.z) < 1e-4f;
    const bool z = std::fabs(std::fabs(d.z) - 0.03f) < 1e-4f && std::fabs(d.x) < 1e-4f;
    ASSERT_TRUE(x || z) << d.x << " " << d.z;
    (x ? sideways : along)++;
    ASSERT_NEAR(turret.yaw(), 0, 1e-3f);
  }
  EXPECT_GT(sideways, along);
  expectNear(turret.position(), {20, 0.7f, 40});
}

// A wall reverses the crab's drift along the same axis, still facing -z.
TEST_F(EnemyMovement, WallReversesTheCrabsDrift) {
  enterArea(11);
  GameObject crab = spawn("P-kani1-5", {10, 0.7f, 40});
  Vec3 from = crab.position();
  steps(1);
  const Vec3 before = crab.position() - from;
  wall(crab);
  EXPECT_NEAR(crab.yaw(), 180, 1e-3f);
  from = crab.position();
  steps(1);
  expectNear(crab.position() - from, before * -1.0f);
}

TEST_F(EnemyMovement, DragonflyDashesAfterATurnAndCruisesOtherwise) {
  enterArea(15);  // rock set: cruise 0.07, dash 0.21, head start 0.3 of a 2 s period
  GameObject o = spawn("P-tonbo2-2", {10, 0.7f, 40});
  Etonbo& t = as<Etonbo>(o);
  t.EtamaObj = {};  // its rocks, slower than its dash, would be bumped into
  int dashes = 0, cruises = 0;
  for (int i = 0; i < 2000 && (dashes < 3 || cruises < 3); ++i) {
    const float before = t.timer();
    const Vec3 from = o.position();
    steps(1);
    if (t.timer() < before) {  // turned this step: a dash starts with the head start
      EXPECT_FLOAT_EQ(t.timer(), t.gait() == 1 ? 0.3f : 0.0f);
      (t.gait() == 1 ? dashes : cruises)++;
      continue;
    }
    EXPECT_NEAR((o.position() - from).length(), t.gait() == 1 ? 0.21f : 0.07f, 1e-4f);
  }
  EXPECT_GE(dashes, 3);
  EXPECT_GE(cruises, 3);
}

struct ShotCase {
  int area;
  const char* tmpl;
  const char* shot;  // name of the copies
  Vec3 rise;         // above the enemy
  float ahead;       // along the new heading
  bool headingYaw;   // the shot takes the heading's yaw; else `yaw`
  float yaw;         // -1: any whole degree
};

// The copies named `name` spawned since the object with serial `after`.
std::vector<GameObject> newer(EnemyTest& t, const std::string& name, uint64_t& after) {
  std::vector<GameObject> out;
  for (GameObject o : t.named(name))
    if (o.serial() > after) out.push_back(o);
  if (!out.empty()) after = out.back().serial();
  return out;
}

// Steps until the enemy's next shot; checks its place and heading against the enemy's.
void expectShots(EnemyTest& t, const ShotCase& c, int shots) {
  GameObject o = t.spawn(c.tmpl, {10, 0.7f, 40});
  EnemyBase& e = *o.behaviour<EnemyBase>();
  uint64_t last = o.serial();
  int seen = 0, turns = 0;
  for (int i = 0; i < 5000 && seen < shots; ++i) {
    const float before = e.timer();
    t.steps(1);
    const bool turned = e.timer() < before;
    turns += turned ? 1 : 0;
    std::vector<GameObject> now = newer(t, c.shot, last);
    // Exactly one shot at every turn, also when the new heading is the old one, and none between.
    ASSERT_EQ(now.size(), turned ? 1u : 0u) << "step " << i;
    if (now.empty()) continue;
    ++seen;
    GameObject s = now.back();
    const Vec3 dir = enemy::headingDirection(e.direction());
    // Shots that fly on ahead of the check are traced back by the distance of their first step.
    expectNear(s.position(), o.position() + c.rise + dir * c.ahead, 0.2f);
    if (c.yaw >= 0 || c.headingYaw) {
      EXPECT_NEAR(s.yaw(), c.headingYaw ? enemy::headingYaw(e.direction()) : c.yaw, 1e-2f);
    } else {
      EXPECT_NEAR(s.yaw(), std::round(s.yaw()), 1e-2f);
    }
  }
  EXPECT_EQ(seen, shots);
  EXPECT_EQ(turns, seen);
}

TEST_F(EnemyMovement, ShotsSpawnAtTheTurnsWithTheirPlaceAndHeading) {
  const ShotCase cases[] = {
      {11, "P-slime", "EtaPreB(Clone)", {0, 0, 0}, 0, false, 180},     // turret
      {1, "P-kinoko", "EtaPreB(Clone)", {0, 0, 0}, 2, true, 0},        // straight ahead
      {15, "P-tonbo2-2", names::kRockPr, {0, 0, 0}, 1.5f, true, 0},    // the rock, renamed
      {13, "P-tonbo2-2", "EtaPreB(Clone)", {0, 1, 0}, 1, false, -1},   // sprayed any way
      {14, "P-snow1-3", "EtaPreRS(Clone)", {0, 0, 0}, 1.5f, true, 0},  // while ambling
  };
  for (const ShotCase& c : cases) {
    SCOPED_TRACE(std::string(c.tmpl) + " in area " + std::to_string(c.area));
    enterArea(c.area);
    expectShots(*this, c, 3);
  }
}

// The shooting slime drops its shot from above, heading +z only when it turned to +z.
TEST_F(EnemyMovement, ShootingSlimeAimsForwardOnlyWhenFacingPlusZ) {
  enterArea(12);
  GameObject o = spawn("P-slime", {10, 0.7f, 40});
  EnemyBase& e = as<EnemyBase>(o);
  bool seen[5] = {};
  uint64_t last = o.serial();
  for (int i = 0; i < 20000; ++i) {
    steps(1);
    std::vector<GameObject> now = newer(*this, "EtaPreB(Clone)", last);
    if (now.empty()) continue;
    GameObject s = now.back();
    expectNear(s.position(), o.position() + Vec3{0, 3, 0}, 0.2f);
    EXPECT_NEAR(s.yaw(), e.direction() == 2 ? 0 : 180, 1e-2f);
    seen[e.direction()] = true;
    if (seen[1] && seen[2] && seen[3] && seen[4]) break;
  }
  EXPECT_TRUE(seen[1] && seen[2] && seen[3] && seen[4]);
}

// A closed room of real walls: enemies moved by their transform turn at the walls, the floater
// is stopped by them; none ever leaves.
TEST_F(EnemyMovement, WallsOfARoomKeepEveryKindInside) {
  struct Case {
    int area;
    const char* tmpl;
    Vec3 hero;  // from the room's centre
  };
  const Case cases[] = {
      {8, "P-tyou1-1", {15, 0, 15}}, {15, "P-slime", {15, 0, 15}}, {14, "P-huwa", {15, 0, 15}}, {11, "P-kinoko", {15, 0, 15}},
      {16, "P-vazz", {15, 0, 15}},   {12, "P-wind", {8, 0, 0}},    {11, "P-cobra", {12, 0, 1}}, {8, "P-wood", {12, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tmpl);
    enterArea(c.area);
    const Vec3 centre{10, 0.7f, 40};
    auto wallAt = [&](const Vec3& at, const Vec3& size) {
      GameObject w = engine->createObject("Wall", tags::kConstTag);
      w.setPosition(centre + at);
      Collider col;
      col.size = size;
      engine->addCollider(w, col);
    };
    wallAt({6, 0, 0}, {1, 4, 13});
    wallAt({-6, 0, 0}, {1, 4, 13});
    wallAt({0, 0, 6}, {13, 4, 1});
    wallAt({0, 0, -6}, {13, 4, 1});
    hero().setPosition(centre + c.hero);
    GameObject o = spawn(c.tmpl, centre);
    for (int i = 0; i < 1500; ++i) {
      steps(1);
      const Vec3 d = o.position() - centre;
      if (std::fabs(d.x) >= 6 || std::fabs(d.z) >= 6) {
        ADD_FAILURE() << "out at step " << i << ": " << d.x << ", " << d.z;
        break;
      }
    }
  }
}

}  // namespace
}  // namespace kelso::testing
