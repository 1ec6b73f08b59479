// The sword swing, its timer and the sword wave.
#include <string>

#include "player_fixture.h"

namespace kelso::testing {
namespace {

using Sword = PlayerTest;

const std::string kWave = names::cloneOf("SwdObject");

TEST_F(Sword, TimerRunsFromTheFirstStepAndRefusesSwings) {
  MyMove::Aria = 5;
  load();
  MyMove& m = me();
  m.BTfunct = 6;
  m.Ron();  // running, so the run animation resumes after the swing
  m.ShowdOn();
  EXPECT_EQ(m.swdFlg, 2);
  EXPECT_EQ(m.deltaSWD, 0);
  EXPECT_EQ(anim().triggerCount(names::anim::kSwdTrigger), 1);
  EXPECT_EQ(engine->countByTag(tags::kShowdTag), 1u);

  log.clear();
  steps(1);
  EXPECT_NEAR(m.deltaSWD, 0.03f, 1e-6f);  // started at 0.01, then run by the same step
  EXPECT_EQ(log, (std::vector<std::string>{"BTfunct6", "エリア5"}));

  steps(20);  // 0.43 s
  EXPECT_GT(m.deltaSWD, 0);
  EXPECT_EQ(m.swdFlg, 2);
  m.ShowdOn();
  EXPECT_EQ(anim().triggerCount(names::anim::kSwdTrigger), 1);
  EXPECT_EQ(engine->countByTag(tags::kShowdTag), 0u);  // the first wave is long gone, no new one
  EXPECT_EQ(anim().triggerCount(names::anim::kRunTrigger), 1);

  steps(2);  // 0.47 s: over
  EXPECT_EQ(m.deltaSWD, 0);
  EXPECT_EQ(m.swdFlg, 0);
  EXPECT_EQ(anim().triggerCount(names::anim::kRunTrigger), 2);
  EXPECT_FALSE(anim().getBool(names::anim::kRunEndBooler));
  m.ShowdOn();
  EXPECT_EQ(engine->countByTag(tags::kShowdTag), 1u);
}

TEST_F(Sword, TwoPressesBeforeTheStepThrowTwoWaves) {
  load();
  engine->pressHandler("ShowdOn");
  engine->pressHandler("ShowdOn");
  steps(1);
  EXPECT_EQ(engine->countByTag(tags::kShowdTag), 2u);
  engine->pressHandler("ShowdOn");
  steps(1);
  EXPECT_EQ(engine->countByTag(tags::kShowdTag), 2u);
}

TEST_F(Sword, WaveStartsAheadAndFliesTheWayHeFaces) {
  struct Case {
    int dist;
    Vec3 offset;
    float yaw;
    Vec3 flight;
  };
  const Case cases[] = {
      {1, {-1, 1.5f, 0}, 180, {-1, 0, 0}},
      {2, {1, 1.5f, 0}, 0, {1, 0, 0}},
      {3, {0, 1.5f, 1}, 270, {0, 0, 1}},
      {4, {0, 1.5f, -1}, 90, {0, 0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dist);
    load();
    MyMove& m = me();
    m.DIST = c.dist;
    const Vec3 from = body().position();
    m.ShowdOn();
    GameObject wave = obj(kWave);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave.tag(), tags::kShowdTag);
    expectClose(wave.position(), from + c.offset);
    EXPECT_NEAR(wave.yaw(), c.yaw, 0.01f);
    m.Ron();  // turning right after the swing does not steer the wave
    steps(1);
    expectClose(wave.position(), from + c.offset + c.flight * 0.4f);
    EXPECT_EQ(m.DIST, 2);
  }
}

TEST_F(Sword, FastRunnerThrowsAFastWaveThatLivesAsLong) {
  struct Case {
    Vec3 run;
    float step;
  };
  const Case cases[] = {{{0, 0, 0}, 0.4f}, {{13, 0, 0}, 0.4f}, {{13.5f, 0, 0}, 0.8f}, {{0, 0, -14}, 0.8f}, {{-8, 0, 9}, 0.4f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.run.x + c.run.z);
    load();
    body().rigidBody()->setVelocity(c.run);
    me().ShowdOn();  // facing +z
    GameObject wave = obj(kWave);
    const Vec3 from = wave.position();
    // The removal asked for at every step counts from the first one: 0.225 s lies between the
    // ends of the 11th and the 12th frame.
    steps(11);
    ASSERT_TRUE(wave);
    EXPECT_NEAR(wave.position().z - from.z, 11 * c.step, 1e-3f);
    steps(1);
    EXPECT_FALSE(wave);
  }
}

TEST_F(Sword, RepeatedDelayedRemovalKeepsTheEarliest) {
  load();
  GameObject again = engine->createObject("askedEveryFrame");
  GameObject shorter = engine->createObject("askedShorterLater");
  engine->destroy(shorter, 0.5f);
  for (int i = 0; i < 4; ++i) {
    engine->destroy(again, 0.09f);  // a later request never postpones the first one
    if (i == 1) engine->destroy(shorter, 0.09f);
    steps(1);
  }
  EXPECT_TRUE(again);
  steps(1);  // 0.1 s: the first request has run out
  EXPECT_FALSE(again);
  EXPECT_TRUE(shorter);
  steps(1);  // 0.12 s: the second request ran out before the first
  EXPECT_FALSE(shorter);
}

TEST_F(Sword, WaveVanishesOnEnemiesOnly) {
  struct Case {
    const char* tag;
    bool kinematic;
    bool vanishes;
  };
  const Case cases[] = {{"EnemyTag", true, true}, {"EnemyTag", false, true}, {"ConstTag", false, false}, {"HumanTag", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + (c.kinematic ? " moved" : " fixed"));
    // Two units ahead of the wave, at the swordsman's feet height.
    load(probeBox("target", c.tag, kStart + Vec3(0, 0, 3), c.kinematic));
    me().ShowdOn();
    GameObject wave = obj(kWave);
    steps(8);
    EXPECT_EQ(!wave, c.vanishes);
    // The other side always gets the contact, so an enemy takes its hit.
    const auto& touched = obj("target").behaviour<ContactProbe>()->touchedBy;
    EXPECT_EQ(touched, std::vector<std::string>{tags::kShowdTag});
  }
}

}  // namespace
}  // namespace kelso::testing
