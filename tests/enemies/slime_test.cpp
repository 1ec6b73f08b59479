// What only the slimes do: rushers that go wild when hit and calm down after their count of
// turns or at the swordsman's touch, and the butterfly that runs in area 8 and is caught.
#include "enemies/enemy_fixture.h"
#include "enemies/eslme.h"

namespace kelso::testing {
namespace {

using Slimes = EnemyTest;

// Steps until the rush is over; the number of steps, or -1.
int stepsToCalm(EnemyTest& t, Eslme& s, int limit = 2000) {
  for (int i = 1; i <= limit; ++i) {
    t.steps(1);
    if (s.rushCount() == 0) return i;
  }
  return -1;
}

TEST_F(Slimes, HitStartsARushThatEndsAfterItsTurns) {
  struct Case {
    int area;
    const char* tmpl;
    float calmPeriod, rushPeriod, calmStep, rushStep;
    int turns;  // turns of the rush: from 2 past its count
  };
  const Case cases[] = {
      {15, "P-slime", 0.8f, 0.05f, 0.1f, 0.3f, 39},
      {16, "P-bom1-3", 1.5f, 0.5f, 0.09f, 0.26f, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tmpl);
    enterArea(c.area);
    GameObject o = spawn(c.tmpl, {10, 0.7f, 40});
    Eslme& s = as<Eslme>(o);
    hit(o, tags::kFire);
    EXPECT_EQ(s.rushCount(), 2);
    EXPECT_FLOAT_EQ(s.timer(), 0);
    const Vec3 from = o.position();
    steps(1);
    EXPECT_NEAR((o.position() - from).length(), c.rushStep, 1e-4f);
    // The first turn after the calm period, every later one after the rush period.
    const int expected = static_cast<int>(c.calmPeriod / Engine::kFixedStep + 0.5f) + 1 +
                         (c.turns - 1) * (static_cast<int>(c.rushPeriod / Engine::kFixedStep + 0.5f) + 1);
    const int took = stepsToCalm(*this, s) + 1;
    EXPECT_NEAR(took, expected, c.turns + 1);
    EXPECT_FLOAT_EQ(s.period(), c.calmPeriod);
    const Vec3 calmFrom = o.position();
    steps(1);
    EXPECT_NEAR((o.position() - calmFrom).length(), c.calmStep, 1e-4f);
  }
}

TEST_F(Slimes, HitDuringARushRestartsItsCount) {
  enterArea(15);
  GameObject o = spawn("P-slime", {10, 0.7f, 40});
  Eslme& s = as<Eslme>(o);
  hit(o, tags::kShowdTag);
  steps(60);  // past the first turn and a few short ones
  ASSERT_GT(s.rushCount(), 2);
  hit(o, tags::kShowdTag);
  EXPECT_EQ(s.rushCount(), 2);
  EXPECT_FLOAT_EQ(s.timer(), 0);
}

TEST_F(Slimes, TouchingTheSwordsmanCalmsARusher) {
  enterArea(16);
  GameObject o = spawn("P-slmeW1-4", {10, 0.7f, 40});
  Eslme& s = as<Eslme>(o);
  hit(o, tags::kBomTag);
  steps(50);
  ASSERT_GT(s.rushCount(), 0);
  touchHero(o);
  EXPECT_EQ(s.rushCount(), 0);
  EXPECT_FLOAT_EQ(s.period(), 0.8f);
  EXPECT_FALSE(o.removing());
}

TEST_F(Slimes, PlainSlimesAreNotRoused) {
  enterArea(13);
  GameObject o = spawn("P-slime", {10, 0.7f, 40});
  hit(o, tags::kShowdTag);
  EXPECT_EQ(as<Eslme>(o).rushCount(), 0);
}

TEST_F(Slimes, RunningButterflyOfArea8IsCaughtAndRevealsTheStone) {
  enterArea(8);
  GameObject b = spawn("P-tyou1-1", {10, 0.7f, 40});
  EXPECT_EQ(log.back(), "eee");
  EXPECT_NEAR(b.yaw(), 90, 1e-3f);
  EXPECT_EQ(as<EnemyBase>(b).direction(), 3);
  // Its timer never turns it.
  steps(500);
  EXPECT_NEAR(b.yaw(), 90, 1e-3f);
  touchHero(b);
  EXPECT_TRUE(b.removing());
  expectNear(obj("fairlyStone").position(), {149.6f, -12.7f, -16.7f});
  EXPECT_EQ(count("CoinPref(Clone)"), 0);
  EXPECT_EQ(count(names::kExplosionClone), 0);
}

TEST_F(Slimes, ButterflyElsewhereIgnoresTheSwordsmansTouch) {
  enterArea(4);
  GameObject b = spawn("P-tyou1-1", {10, 0.7f, 40});
  touchHero(b);
  EXPECT_FALSE(b.removing());
  EXPECT_FLOAT_EQ(obj("fairlyStone").position().y, -50);
}

}  // namespace
}  // namespace kelso::testing
