// The enemy shots: straight shots at the speed of their area and name, held, expiring and
// vanishing on the swordsman; aimed shots launched once at him; the spinning holder.
#include "enemies/enemy_fixture.h"
#include "enemies/etama_a.h"
#include "enemies/etama_b.h"

namespace kelso::testing {
namespace {

using EnemyShots = EnemyTest;

// Each case only reads what start-up settled, without running a physics step. The area is set
// before the engine is built, and a rename is applied before start-up, because both feed the
// choice: in area 14 EtaPreB moves 0.11 per step under its own name but 0.17 as "rockPr".
TEST_F(EnemyShots, StraightShotSpeedByAreaAndName) {
  struct Case {
    int area;
    const char* tmpl;
    const char* rename;
    // Distance per physics step, then seconds held still after the spawn, then seconds until it is
    // removed.
    float step, hold, life;
  };
  const Case cases[] = {
      {1, "EtaPreB", "", 0.05f, 0, 3},        {2, "EtaPreB", "", 0.07f, 0, 3},        {3, "EtaPreB", "", 0.05f, 0, 3},
      {7, "EtaPreB", "", 0.1f, 0, 3},         {8, "EtaPreB", "", 0.09f, 0, 3},        {10, "EtaPreB", "", 0.11f, 0, 3},
      {11, "EtaPreB", "", 0.14f, 0, 3},       {13, "EtaPreB", "", 0.08f, 0, 3},       {13, "EtamaPref3", "", 0.12f, 0, 3},
      {13, "EtamaPref2", "", 0.08f, 0, 3},    {1, "EtamaPref3", "", 0.05f, 0, 3},     {14, "EtaPreB", "", 0.11f, 0, 3},
      {14, "EtamaPref2", "", 0.15f, 0, 3},    {14, "EtaPreB", "rockPr", 0.17f, 0, 3}, {14, "EtamaPref4", "", 0.13f, 0, 3},
      {14, "EtaPreRS", "", 0.14f, 0, 3},      {14, "EtaPreP", "", 0.08f, 0, 3},       {14, "EtaLB", "", 0.11f, 0, 3},
      {16, "EtaPreB", "", 0.13f, 0, 3},       {16, "EtaLB", "", 0.5f, 0, 3},          {16, "EtaSB", "", 0.27f, 0, 3},
      {16, "EtaPreB", "rockPr", 0.17f, 0, 3}, {16, "EtamaPref4", "", 0.13f, 0, 3},    {15, "EtaPreB", "", 0.17f, 0, 3},
      {1, "EtaPreMe", "", 0.11f, 0.5f, 3},    {16, "EtaPreMe", "", 0.11f, 0.5f, 3},   {14, "EtaPreM", "", 0.13f, 0, 3},
      {1, "EtamaPreG", "", 0.08f, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tmpl) + " " + c.rename + " in area " + std::to_string(c.area));
    enterArea(c.area);
    GameObject s = spawn(c.tmpl, {10, 0.7f, 40}, 0, c.rename);
    EtamaB& b = as<EtamaB>(s);
    EXPECT_FLOAT_EQ(b.stepDistance(), c.step);
    EXPECT_FLOAT_EQ(b.holdTime(), c.hold);
    EXPECT_FLOAT_EQ(b.lifetime(), c.life);
  }
}

TEST_F(EnemyShots, StraightShotIsHeldThenGlidesAndExpiresCountedFromItsCreation) {
  struct Case {
    const char* tmpl;
    float step, hold, life;
  };
  for (const Case& c : {Case{"EtaPreMe", 0.11f, 0.5f, 3}, Case{"EtamaPreG", 0.08f, 0, 5}}) {
    SCOPED_TRACE(c.tmpl);
    enterArea(1);
    GameObject s = spawn(c.tmpl, {10, 0.7f, 40}, 90);
    int held = 0, moved = 0, lived = 0;
    Vec3 at = s.position();
    // The handle turns false once the object is gone; the cap of 1000 steps ends the loop if the
    // shot never expires.
    while (s && lived < 1000) {
      steps(1);
      ++lived;
      // The step that removes the shot counts towards its life but not as held or moved, and its
      // position is not read any more.
      if (!s || s.removing()) break;
      const Vec3 d = s.position() - at;
      at = s.position();
      // Compared with exactly zero: a held shot must not creep at all.
      if (d.length() == 0) {
        ++held;
      } else {
        ++moved;
        expectNear(d, {c.step, 0, 0}, 1e-4f);  // along its own axis, yaw 90 = +x
      }
    }
    // Steps last 0.02 s, so a hold of 0.5 s is about 25 steps, and the tolerance allows one step
    // either way. The hold is part of the lifetime: EtaPreMe glides for about 2.5 of its 3
    // seconds.
    EXPECT_NEAR(held * Engine::kFixedStep, c.hold, 0.03f);
    EXPECT_NEAR(lived * Engine::kFixedStep, c.life, 0.03f);
    EXPECT_GT(moved, 0);
  }
}

TEST_F(EnemyShots, ShotVanishesOnTheSwordsmanAndOpensArea14WhenItWasTheLast) {
  struct Case {
    const char* tmpl;
    bool enemyLeft;
  };
  for (const Case& c : {Case{"EtaPreB", false}, Case{"EtaPreB", true}, Case{"EtamaPref", false}, Case{"EtamaPref", true}}) {
    SCOPED_TRACE(std::string(c.tmpl) + (c.enemyLeft ? " with an enemy left" : " alone"));
    enterArea(14);
    if (c.enemyLeft) spawn("P-slime", {40, 0.7f, 10});
    GameObject s = spawn(c.tmpl, {10, 0.7f, 40});
    // Puts the stop at height 0, so that the 10 expected after opening can't be mistaken for where
    // it stood before.
    obj(names::kArea14Stop2).setPosition({49.7f, 0, 50.4f});
    // Other contacts leave it.
    wall(s);
    hit(s, tags::kShowdTag);
    EXPECT_FALSE(s.removing());
    // Contacts are simulated directly and no step runs, so even the aimed shot is touched before
    // its launch.
    touchHero(s);
    EXPECT_TRUE(s.removing());
    EXPECT_FLOAT_EQ(obj(names::kArea14Stop2).position().y, c.enemyLeft ? 0 : 10);
  }
}

TEST_F(EnemyShots, AimedShotIsLaunchedOnceAtHimOrBesideHim) {
  struct Case {
    int area;
    const char* tmpl;
    float impulse;
    // Added to the swordsman's z to get the aim point: with 4, a shot at z 30 aims at z 34.
    int offsetZ;
  };
  const Case cases[] = {
      {1, "EtamaPref", 6, 0}, {5, "EtamaPref", 8, 0},   {11, "EtamaPref", 10, 4}, {11, "EtaPreFe", 10, 0},
      {12, "EtaPreV", 11, 0}, {13, "EtamaPref", 12, 0}, {13, "EtaPreV", 10, 0},   {14, "EtaSA", 10, 0},
      {16, "EtaPreV", 6, 0},  {16, "EtaSA", 14, 0},     {16, "EtamaPref", 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tmpl) + " in area " + std::to_string(c.area));
    enterArea(c.area);
    hero().setPosition({14, 0.7f, 30});
    GameObject s = spawn(c.tmpl, {10, 3, 40});
    EtamaA& a = as<EtamaA>(s);
    EXPECT_FLOAT_EQ(a.launchImpulse(), c.impulse);
    EXPECT_FALSE(a.launched());
    // The spawn runs only a frame of zero length, which starts the shot up; the launch needs this
    // first physics step.
    steps(1);
    ASSERT_TRUE(a.launched());
    const Vec3 aim{14, 0.7f, 30.0f + static_cast<float>(c.offsetZ)};
    expectNear(a.aimPoint(), aim);
    const Vec3 toward = (aim - Vec3{10, 3, 40}).normalized();
    const Vec3 v = s.rigidBody()->velocity();
    EXPECT_NEAR(dot(v.normalized(), toward), 1, 1e-3f);
    // An impulse changes velocity by impulse over mass; the tolerance grows with the impulse, 0.12
    // for an impulse of 6.
    EXPECT_NEAR(v.length(), c.impulse / s.rigidBody()->mass(), 0.02f * c.impulse);
    // It does not home in when he moves.
    hero().setPosition({-20, 0.7f, 60});
    // He now stands on the opposite side of the spawn point, so a homing shot would have to turn
    // back and the dot product would drop well below 1.
    steps(10);
    EXPECT_NEAR(dot(s.rigidBody()->velocity().normalized(), toward), 1, 1e-3f);
  }
}

TEST_F(EnemyShots, AimedShotVanishesThreeSecondsAfterItsLaunch) {
  enterArea(1);
  hero().setPosition({-40, 0.7f, -40});  // far off, so it meets nothing
  GameObject s = spawn("EtamaPref", {10, 3, 40});
  int lived = 0;
  while (s && !s.removing() && lived < 1000) {
    steps(1);
    ++lived;
  }
  // Counted from the spawn, though the time runs from the launch; the launch comes in the first
  // step, so the difference stays within the tolerance.
  EXPECT_NEAR(lived * Engine::kFixedStep, 3, 0.03f);
}

TEST_F(EnemyShots, HolderSpinsAboutTheVerticalAxis) {
  struct Case {
    int area;
    float degreesPerSecond;
  };
  for (const Case& c : {Case{1, 45}, Case{14, 45}, Case{16, 180}}) {
    SCOPED_TRACE(c.area);
    enterArea(c.area);
    GameObject h = spawn("EtaPreCir", {10, 0.7f, 40});
    // Fifty steps make one second, so the yaw reached equals the degrees per second. Even 180 is
    // short of a full turn, so the angle has not wrapped.
    steps(50);
    EXPECT_NEAR(h.yaw(), c.degreesPerSecond, 0.05f);
    expectNear(h.position(), {10, 0.7f, 40});
  }
}

}  // namespace
}  // namespace kelso::testing
