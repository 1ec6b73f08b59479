// Enemies that react to where the swordsman is: chargers that rush along his row or column,
// cobras sliding at him in a band, stalkers closing in within a radius, figures warping beside him.
#include <cmath>
#include <set>

#include "enemies/ecobra.h"
#include "enemies/ehaniwa.h"
#include "enemies/ekiman.h"
#include "enemies/enemy_fixture.h"
#include "enemies/ewood.h"

namespace kelso::testing {
namespace {

using EnemyChase = EnemyTest;

// Where the swordsman stands relative to the enemy, and what the enemy does in the next step.
struct LineCase {
  Vec3 hero;  // offset from the enemy
  int code;   // its code after the step (chargers)
  // The absolute heading after the step, not a change of it: 0 is +z, 90 is +x, 180 is -z and 270
  // is -x.
  float yaw;
  Vec3 moved;  // per step
};

// Each offset lies in just one line. With a half-width of 3, {10, 0, 2.5} is in his row because
// 2.5 < 3, but not in his column because 10 > 3, so exactly one charge of 0.08 is expected.
TEST_F(EnemyChase, ChargerTurnsAndChargesWhenInLine) {
  // Area 8: charge 0.08, line half-width 3.
  const LineCase cases[] = {
      {{10, 0, 2.5f}, 3, 90, {0.08f, 0, 0}},
      {{-10, 0, -2.5f}, 4, 270, {-0.08f, 0, 0}},
      {{2, 0, 10}, 2, 0, {0, 0, 0.08f}},
      {{-2, 0, -10}, 1, 180, {0, 0, -0.08f}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.code));
    enterArea(8);
    GameObject e = spawn("P-wood", {10, 0.7f, 40});
    hero().setPosition(e.position() + c.hero);
    const Vec3 from = e.position();
    steps(1);
    EXPECT_TRUE(as<Ewood>(e).inLine());
    EXPECT_EQ(as<EnemyBase>(e).direction(), c.code);
    EXPECT_NEAR(e.yaw(), c.yaw, 1e-3f);
    expectNear(e.position() - from, c.moved, 1e-4f);
  }
}

// The long run matters: at 0.02 s a step, 400 steps are 8 s, so any slow or timed wandering would
// show up as a displacement.
TEST_F(EnemyChase, ChargerStandsStillOutOfLineWhereItHasNoAmble) {
  enterArea(1);
  GameObject e = spawn("P-wood", {10, 0.7f, 40});
  hero().setPosition(e.position() + Vec3{2.5f, 0, 10});  // just outside the half-width of 2
  const Vec3 from = e.position();
  steps(400);
  EXPECT_FALSE(as<Ewood>(e).inLine());
  expectNear(e.position(), from, 1e-5f);
}

// The two line checks are not exclusive. An offset of 2 on both axes is inside the half-width of 3
// each way, so one step applies both charges, and the code left behind is that of the later one, 2
// for +z.
TEST_F(EnemyChase, ChargerMovesTwiceWhenInBothLines) {
  enterArea(8);
  GameObject e = spawn("P-wood", {10, 0.7f, 40});
  hero().setPosition(e.position() + Vec3{2, 0, 2});
  const Vec3 from = e.position();
  steps(1);
  // Toward +x in his row, then toward +z in his column.
  expectNear(e.position() - from, {0.08f, 0, 0.08f}, 1e-4f);
  EXPECT_EQ(as<EnemyBase>(e).direction(), 2);
}

TEST_F(EnemyChase, RetreatingShooterBacksAwayAndShootsAtHim) {
  enterArea(14);
  GameObject e = spawn("P-snow1-3", {10, 0.7f, 40});
  hero().setPosition(e.position() + Vec3{8, 0, 0});
  steps(1);
  EXPECT_NEAR(e.yaw(), 90, 1e-3f);
  // Facing him, it moves 0.2 away each step and shoots at him every 3 s.
  uint64_t last = e.serial();
  int shots = 0;
  for (int i = 0; i < 320; ++i) {
    // He is moved along with the enemy every step; otherwise its retreat would widen the gap and
    // the expected shot position and heading would no longer hold for the whole loop.
    hero().setPosition(e.position() + Vec3{8, 0, 0});
    const Vec3 from = e.position();
    steps(1);
    expectNear(e.position() - from, {-0.2f, 0, 0}, 1e-4f);
    // A shot stays in the scene for many steps, so only serials above the last one seen count as
    // new. This relies on serials growing with creation.
    for (GameObject s : named("EtaPreRS(Clone)"))
      if (s.serial() > last) {
        last = s.serial();
        ++shots;
        expectNear(s.position(), e.position() + Vec3{1.5f, 0, 0}, 0.2f);
        EXPECT_NEAR(s.yaw(), 90, 1e-2f);
      }
  }
  // 320 steps are 6.4 s; with a shot every 3 s that gives two or three, depending on where the
  // timer started.
  EXPECT_GE(shots, 2);
  EXPECT_LE(shots, 3);
}

TEST_F(EnemyChase, CobraSlidesAtHimInItsBandAndKeepsItsCode) {
  struct Case {
    int area;
    const char* tmpl;
    float dz;  // his offset across the enemy's row
    bool slides;
    float speed;
  };
  // The pairs straddle the band's edge: 3.9 slides and 4.1 does not in area 11, 0.9 slides and 1.5
  // does not in area 14. The speed is the slide's or the wandering one accordingly.
  const Case cases[] = {
      {11, "P-cobra", 3.9f, true, 0.11f},
      {11, "P-cobra", 4.1f, false, 0.08f},
      {14, "P-zombi1-4", 0.9f, true, 0.22f},
      {14, "P-zombi1-4", 1.5f, false, 0.06f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tmpl) + " " + std::to_string(c.dz));
    enterArea(c.area);
    GameObject e = spawn(c.tmpl, {10, 0.7f, 40});
    const int code = as<EnemyBase>(e).direction();
    hero().setPosition(e.position() + Vec3{-12, 0, c.dz});
    steps(1);  // the step that finds him still wanders first
    // Steps past a wander turn that is about to fall due, so that the measured step is a plain
    // move. The margin of 0.04 is two fixed steps.
    for (int i = 0; i < 3 && as<EnemyBase>(e).timer() + 0.04f > as<EnemyBase>(e).period(); ++i) steps(1);
    const Vec3 from = e.position();
    steps(1);
    EXPECT_EQ(as<Ecobra>(e).charging(), c.slides);
    if (c.slides) {
      EXPECT_EQ(as<EnemyBase>(e).direction(), code);
      // He is 12 away on the -x side, so it faces 270 and moves along x only; the offset dz is not
      // closed.
      EXPECT_NEAR(e.yaw(), 270, 1e-3f);
      expectNear(e.position() - from, {-c.speed, 0, 0}, 1e-4f);
    } else {
      // The wandering heading is not fixed, so only the length of the step can be checked.
      EXPECT_NEAR((e.position() - from).length(), c.speed, 1e-4f);
    }
  }
}

TEST_F(EnemyChase, WallEndsTheCobrasChargeAndTurnsByItsWanderingCode) {
  enterArea(11);
  GameObject e = spawn("P-cobra", {10, 0.7f, 40});
  const int code = as<EnemyBase>(e).direction();
  hero().setPosition(e.position() + Vec3{12, 0, 1});
  steps(1);
  ASSERT_TRUE(as<Ecobra>(e).charging());
  wall(e);
  EXPECT_FALSE(as<Ecobra>(e).charging());
  // The turn starts from the code kept during the slide, not from the slide's heading. With code 1
  // it slides at yaw 90, and the wall then gives code 2 and yaw 0.
  EXPECT_EQ(as<EnemyBase>(e).direction(), enemy::partnerCode(code));
  EXPECT_NEAR(e.yaw(), enemy::headingYaw(enemy::partnerCode(code)), 1e-3f);
  steps(1);  // still in the band: back at him
  EXPECT_NEAR(e.yaw(), 90, 1e-3f);
}

TEST_F(EnemyChase, StalkerClosesInWithinItsRadiusAndFacesHim) {
  struct Case {
    int area;
    float distance;
    bool stalks;
  };
  // Area 2: radius squared 50 (about 7.07), stalking 0.02; area 12: 100, 0.12.
  const Case cases[] = {{2, 7.0f, true}, {2, 7.2f, false}, {12, 9.9f, true}, {12, 10.1f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.area) + " at " + std::to_string(c.distance));
    enterArea(c.area);
    GameObject e = spawn("P-wind", {10, 0.7f, 40});
    // {0.6, 0.8, 0} has length 1, so the offset is exactly the distance, and its y part makes
    // height count. In area 2, 7.0 squared is 49, inside 50, while 7.2 squared is 51.84, outside.
    hero().setPosition(e.position() + Vec3{0.6f, 0.8f, 0} * c.distance);
    const Vec3 from = e.position();
    const float speed = as<Ekiman>(e).stalkSpeed();
    steps(1);
    if (c.stalks) {
      const Vec3 toward = (hero().position() - from).normalized();
      expectNear(e.position() - from, toward * speed, 1e-4f);
      expectNear(e.forward(), toward, 1e-3f);
    } else {
      EXPECT_NEAR((e.position() - from).length(), as<EnemyBase>(e).speed(), 1e-4f);
    }
  }
}

TEST_F(EnemyChase, StalkerLandsOnHimWithoutOvershooting) {
  enterArea(12);  // 0.12 a step
  GameObject e = spawn("P-wind", {10, 0.7f, 40});
  // The gap of 0.05 is shorter than a step of 0.12, so a full step would carry it past him.
  hero().setPosition(e.position() + Vec3{0.05f, 0, 0});
  steps(1);
  expectNear(e.position(), hero().position(), 1e-5f);
}

TEST_F(EnemyChase, WarpingFigureJumpsBesideHimAtHisHeight) {
  struct Case {
    int area;
    int maxJump;
    bool faces;
  };
  for (const Case& c : {Case{7, 6, false}, Case{13, 7, true}}) {
    SCOPED_TRACE(c.area);
    enterArea(c.area);
    hero().setPosition({30, 3.5f, 30});
    GameObject e = spawn("P-haniwa", {10, 0.7f, 40});
    Ehaniwa& h = as<Ehaniwa>(e);
    std::set<int> patterns;
    // The jump pattern varies, so this runs until all four have been seen, with 6000 steps as the
    // limit.
    for (int i = 0; i < 6000 && patterns.size() < 4; ++i) {
      const float before = h.timer();
      steps(1);
      // The timer only falls when its period ends and the figure jumps; steps where it grew have
      // nothing to check.
      if (h.timer() >= before) continue;
      const Vec3 d = e.position() - hero().position();
      EXPECT_FLOAT_EQ(e.position().y, 3.5f);
      EXPECT_GE(std::fabs(d.x), 4);
      EXPECT_LE(std::fabs(d.x), static_cast<float>(c.maxJump));
      // It lands level with him or on his +z side, not behind at -z.
      EXPECT_TRUE(d.z == 0 || (d.z >= 4 && d.z <= static_cast<float>(c.maxJump))) << d.z;
      patterns.insert(h.lastPattern());
      if (c.faces) {
        // The z offset decides first: landing at {5, 0, 4} faces 180, back toward him, while {5,
        // 0, 0} faces 270.
        const float want = d.z > 0 ? 180 : d.x > 0 ? 270 : 90;
        EXPECT_NEAR(e.yaw(), want, 1e-3f);
      }
    }
    EXPECT_EQ(patterns.size(), 4u);
  }
}

TEST_F(EnemyChase, WallJumpMayLandStraightAheadOfHimAndThenTurns) {
  enterArea(7);
  hero().setPosition({30, 0.7f, 30});
  GameObject e = spawn("P-haniwa", {10, 0.7f, 40});
  bool straight = false;
  for (int i = 0; i < 200 && !straight; ++i) {
    // Read anew each round, because every wall contact swaps the code, for instance 3 to 4 and
    // back to 3.
    const int code = as<EnemyBase>(e).direction();
    wall(e);
    EXPECT_EQ(as<EnemyBase>(e).direction(), enemy::partnerCode(code));
    const Vec3 d = e.position() - hero().position();
    EXPECT_TRUE(d.z == 0 || d.z >= 4) << d.z;
    straight = d.x == 0;
    if (straight) {
      // With x equal to his, a z offset of 0 would put the figure on top of him, so here it must
      // be at least 4.
      EXPECT_GE(d.z, 4);
    }
  }
  EXPECT_TRUE(straight);
}

}  // namespace
}  // namespace kelso::testing
