// The bosses' shared rules and attack patterns on a small scene: the hits each boss takes at each
// sword level, the gauge, the height lock, the silent hits of the bomb guardian, and for every
// boss its patterns against their timers and the projectiles they spawn.
#include <cmath>
#include <map>
#include <set>

#include "bosses/boss_unit_fixture.h"
#include "bosses/eakuma.h"
#include "bosses/efenix.h"
#include "bosses/egolem.h"
#include "bosses/elast.h"
#include "bosses/emedius.h"
#include "bosses/emon_r.h"
#include "bosses/emoon.h"
#include "enemies/evazz.h"

namespace kelso::testing {
namespace {

struct Strength {
  const char* tmpl;
  int area;
  int level1, level3, level7;  // sword waves that kill it
};
const Strength kStrengths[] = {
    {"P-last", 16, 251, 84, 36}, {"P-monR", 13, 201, 67, 29}, {"P-akuma", 12, 76, 26, 11}, {"P-fenix", 11, 76, 26, 11},
    {"P-medius", 10, 23, 8, 4},  {"P-golem", 7, 21, 7, 3},    {"P-Vazz3-2", 5, 17, 6, 3},  {"P-moon", 2, 16, 6, 3},
};

// `d` within the box from `lo` to `hi` on every axis.
void expectWithin(const Vec3& d, const Vec3& lo, const Vec3& hi) {
  EXPECT_GE(d.x, lo.x);
  EXPECT_LE(d.x, hi.x);
  EXPECT_GE(d.y, lo.y);
  EXPECT_LE(d.y, hi.y);
  EXPECT_GE(d.z, lo.z);
  EXPECT_LE(d.z, hi.z);
}

TEST_F(BossUnitTest, EachBossFallsAtItsCountOfSwordWaves) {
  for (const Strength& s : kStrengths)
    for (auto [level, hits] : {std::pair{1, s.level1}, std::pair{3, s.level3}, std::pair{7, s.level7}}) {
      SCOPED_TRACE(std::string(s.tmpl) + " at level " + std::to_string(level));
      makeEngine(s.area, level);
      GameObject b = spawnBoss(s.tmpl, {20, 0, 20});
      EXPECT_EQ(obj(names::kBossGauge).localScale(), Vec3::one());
      EXPECT_EQ(hitsToKill(b, tags::kShowdTag), hits);
      EXPECT_EQ(obj(names::kBossGauge).localScale(), Vec3::zero());
    }
}

TEST_F(BossUnitTest, ABossKeepsTheSwordLevelItWasCreatedWith) {
  makeEngine(7, 1);
  GameObject b = spawnBoss("P-golem", {20, 0, 20});
  MyMove::KenLV = 7;  // the third sword taken while it lives
  hit(b, tags::kShowdTag);
  EXPECT_FLOAT_EQ(as<Egolem>(b).hitPoints(), 19);
}

// A boss at exactly 0 stays alive with an empty gauge still shown; the next hit is silent and
// kills it, and its hit effect comes after the explosion and the coin.
TEST_F(BossUnitTest, AtZeroTheBossLivesOnAndTheNextHitKillsIt) {
  makeEngine(2, 3);
  GameObject b = spawnBoss("P-moon", {20, 0, 20});
  for (int i = 0; i < 5; ++i) hit(b, tags::kShowdTag);
  EXPECT_FALSE(b.removing());
  EXPECT_FLOAT_EQ(as<Emoon>(b).hitPoints(), 0);
  EXPECT_EQ(obj(names::kBossGauge).localScale(), (Vec3{0, 1, 1}));
  const int sounds = b.audio()->playCount();
  hit(b, tags::kShowdTag);
  EXPECT_TRUE(b.removing());
  EXPECT_EQ(b.audio()->playCount(), sounds);
  run(nullptr, 1);
  std::vector<std::string> order;
  for (const Spawned& s : spawned) order.push_back(s.name);
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(order.end() - 3, order.end()),
            (std::vector<std::string>{"PartObj(Clone)", "CoinPref(Clone)", "DmgPref(Clone)"}));
  EXPECT_TRUE(obj(names::kLockBoxR).removing() || !obj(names::kLockBoxR));
}

TEST_F(BossUnitTest, FireAndBombsNeverSoundOnTheBombGuardian) {
  makeEngine(2, 1);
  GameObject b = spawnBoss("P-moon", {20, 0, 20});
  hit(b, tags::kFire);
  hit(b, tags::kBomTag);
  EXPECT_EQ(b.audio()->playCount(), 0);
  EXPECT_FLOAT_EQ(as<Emoon>(b).hitPoints(), 13);
  EXPECT_FLOAT_EQ(obj(names::kBossGauge).localScale().x, 13.0f / 15);
  hit(b, tags::kShowdTag);
  EXPECT_EQ(b.audio()->playCount(), 1);
}

// The bosses that lock his height hold it while they live; the bomb guardian and the mini-boss
// leave it free.
TEST_F(BossUnitTest, TheHeightLockHoldsWhileTheBossLives) {
  for (const Strength& s : kStrengths) {
    SCOPED_TRACE(s.tmpl);
    makeEngine(s.area, 7);
    const bool locks = s.area != 2 && s.area != 5;
    GameObject b = spawnBoss(s.tmpl, {20, 0, 20});
    EXPECT_EQ(hero().rigidBody()->freeze(), locks ? (FreezePosY | FreezeRotation) : unsigned{FreezeRotation});
    hitsToKill(b, tags::kShowdTag);
    EXPECT_EQ(hero().rigidBody()->freeze(), unsigned{FreezeRotation});
  }
}

// --- Attack patterns.

TEST_F(BossUnitTest, BombGuardianFiresARowEveryThreeSecondsAndEndsEachDashAtItsStart) {
  const Vec3 start{416.63f, 33.67f, 295.01f};
  heroAt = {410, 34.4f, 275};
  makeEngine(2, 1);
  GameObject b = spawnBoss("P-moon", start);
  const Emoon& m = as<Emoon>(b);
  EXPECT_FLOAT_EQ(b.yaw(), 270);
  run(&m, 150);
  EXPECT_EQ(m.pattern(), Emoon::Walk);
  EXPECT_EQ(count("EtaPreM(Clone)"), 0);
  const Vec3 before = b.position();
  run(&m, 1);
  ASSERT_EQ(m.pattern(), Emoon::Rest);
  ASSERT_EQ(count("EtaPreM(Clone)"), 7);
  const float dx[] = {7.5f, 5, 2.5f, 0, -2.5f, -5, -7.5f};
  for (int i = 0; i < 7; ++i) {
    EXPECT_NEAR(spawned[i].position.x, before.x + dx[i], 0.1f);
    EXPECT_NEAR(spawned[i].position.y, before.y + 1, 0.01f);
    EXPECT_NEAR(spawned[i].forward.z, -1, 1e-4f);
  }
  // Over a minute every volley is a row of seven; every dash ends back at the start point.
  int dashes = 0;
  for (int i = 0; i < 3000; ++i) {
    const int was = m.pattern();
    step(&m);
    if (was == Emoon::Dash && m.pattern() == Emoon::Walk) {
      ++dashes;
      EXPECT_EQ(b.position(), start);
    }
  }
  EXPECT_GT(dashes, 0);
  EXPECT_EQ(count("EtaPreM(Clone)") % 7, 0);
  for (const Spawned& s : spawned)
    if (s.name == "EtaPreM(Clone)") {
      EXPECT_EQ(s.pattern, Emoon::Rest);
    }
}

TEST_F(BossUnitTest, CureGuardianRainsEightStraightDownAroundHimThenCharges) {
  heroAt = {380, 17.3f, 365};
  makeEngine(7, 3);
  GameObject b = spawnBoss("P-golem", {379, 17.36f, 385});
  const Egolem& g = as<Egolem>(b);
  run(&g, 149);
  EXPECT_EQ(count("EtamaPreG(Clone)"), 0);
  run(&g, 2);
  ASSERT_EQ(count("EtamaPreG(Clone)"), 8);
  for (const Spawned& s : spawned) {
    if (s.name != "EtamaPreG(Clone)") continue;
    expectWithin(s.position - heroAt, {-15, 4.5f - 1e-3f, 0}, {14, 6.3f + 1e-3f, 14});
    EXPECT_NEAR(s.forward.y, -1, 1e-4f) << "the rain falls straight down";
  }
  // He stands in its column: after a second it charges him along z.
  EXPECT_EQ(g.pattern(), Egolem::Charge);
  const float z0 = b.position().z;
  run(&g, 60);
  EXPECT_EQ(g.pattern(), Egolem::Charge);
  EXPECT_LT(b.position().z, z0 - 1) << "charging south at him";
  EXPECT_NEAR(b.yaw(), 180, 0.01f);
  // Off both bands the charge gives way to the walk.
  hero().setPosition({340, 17.3f, 320});
  run(&g, 1);
  EXPECT_EQ(g.pattern(), Egolem::Walk);
}

TEST_F(BossUnitTest, CureGuardianTurnsAroundAtHisTouch) {
  makeEngine(7, 3);
  GameObject b = spawnBoss("P-golem", {20, 0, 20});
  const Egolem& g = as<Egolem>(b);
  for (float yaw : {0.f, 90.f, 180.f, 270.f}) {
    b.setRotation(Quat::yaw(yaw));
    engine->simulateContact(b, hero(), false);
    EXPECT_NEAR(b.yaw(), std::fmod(yaw + 180, 360), 0.01f) << yaw;
    EXPECT_EQ(g.pattern(), Egolem::Walk);
    EXPECT_FLOAT_EQ(g.timer(), 2);
  }
}

TEST_F(BossUnitTest, WaterGuardianStaysInItsBoxAndFiresCrossesAtHim) {
  heroAt = {175, 49.8f, 172};
  makeEngine(10, 3);
  GameObject b = spawnBoss("P-medius", {175.71f, 49.8f, 186.39f});
  const Emedius& m = as<Emedius>(b);
  int volleys = 0;
  for (int i = 0; i < 3000; ++i) {
    const size_t before = spawned.size();
    step(&m);
    const Vec3 p = b.position();
    if (i > 30) {
      EXPECT_GT(p.z, 168.5f - 0.2f);
      EXPECT_LT(p.z, 185.61f + 0.2f);
      EXPECT_GT(p.x, 166.67f - 0.2f);
      EXPECT_LT(p.x, 184.96f + 0.2f);
    }
    if (spawned.size() == before) continue;
    ASSERT_EQ(spawned.size() - before, 4u);
    ++volleys;
    for (size_t k = before; k < spawned.size(); ++k) {
      const Vec3 d = spawned[k].position - heroAt;
      EXPECT_NEAR(d.y, 2, 1e-3f);
      EXPECT_TRUE(std::fabs(std::fabs(d.x) - 6) < 1e-3f || std::fabs(std::fabs(d.z) - 6) < 1e-3f);
      // Facing him across the ground.
      EXPECT_LT(spawned[k].forward.x * d.x + spawned[k].forward.z * d.z, 0);
      EXPECT_EQ(spawned[k].name, "EtaPreMe(Clone)");
    }
  }
  EXPECT_GT(volleys, 3);
}

TEST_F(BossUnitTest, FireGuardianDashesEveryFiveSecondsAndReturnsToItsLine) {
  heroAt = {125, 49.61f, 470};
  makeEngine(11, 3);
  GameObject b = spawnBoss("P-fenix", {125.14f, 49.62f, 480.36f});
  const Efenix& f = as<Efenix>(b);
  run(&f, 250);
  EXPECT_EQ(f.pattern(), Efenix::Sidestep);
  EXPECT_NEAR(b.position().z, 480.36f, 1e-3f) << "the sidestep moves only along x";
  run(&f, 1);
  ASSERT_EQ(f.pattern(), Efenix::Dash);
  run(&f, 100);
  EXPECT_EQ(f.pattern(), Efenix::Return);
  EXPECT_LT(distance(b.position(), heroAt), 0.2f) << "the dash reaches where he stood";
  int back = 0;
  while (f.pattern() == Efenix::Return && back < 1000) {
    step(&f);
    ++back;
  }
  EXPECT_EQ(f.pattern(), Efenix::Sidestep);
  EXPECT_GE(b.position().z, 480.6f);
  EXPECT_LE(b.position().z, 480.72f);
  for (const Spawned& s : spawned) {
    EXPECT_EQ(s.name, "EtaPreFe(Clone)");
    EXPECT_NE(s.pattern, Efenix::Dash);
  }
}

TEST_F(BossUnitTest, SpeedGuardianSummonsUntilSixEnemiesStand) {
  makeEngine(12, 3);
  GameObject b = spawnBoss("P-akuma", {175, 0.05f, 230});
  const Eakuma& k = as<Eakuma>(b);
  run(&k, 151);
  EXPECT_EQ(count("toge"), 5) << "alone, it summons five";
  EXPECT_EQ(k.pattern(), Eakuma::Rest);
  for (const Spawned& s : spawned) EXPECT_NEAR(s.position.y, 0.05f, 1e-3f) << "at its height";
  // With the five about, the next summon adds none and it walks on.
  run(&k, 200);
  EXPECT_EQ(count("toge"), 5);
  EXPECT_EQ(engine->countByTag(tags::kEnemyTag), 6u);
}

TEST_F(BossUnitTest, KeyGuardianDropsSevenTimesAWalkAndDashesAtHalfItsTime) {
  heroAt = {75, 75.4f, 172};
  makeEngine(13, 3);
  GameObject b = spawnBoss("P-monR", {74.72f, 75.41f, 184.62f});
  const EmonR& m = as<EmonR>(b);
  int walkSteps = 0;
  while (m.pattern() != EmonR::Dash && walkSteps < 400) {
    step(&m);
    ++walkSteps;
  }
  EXPECT_EQ(count("EtamaPref(Clone)"), 6) << "two past 1 s, one at 1.5, one past 2, two past 3";
  int dashSteps = 0;
  while (m.pattern() == EmonR::Dash && dashSteps < 400) {
    step(&m);
    ++dashSteps;
  }
  EXPECT_EQ(count("EtamaPref(Clone)"), 7) << "one more at the end of the dash";
  EXPECT_NEAR(dashSteps, 50, 1) << "two seconds on a timer that grows twice a step";
  for (const Spawned& s : spawned) {
    expectWithin(s.position - heroAt, {-8, 0, 4}, {7, 8, 9});
  }
}

// The final boss's five attacks, each against what it fires: step by step, every shot of a step
// belongs to the attack running in it (before the step or after it, when one hands over to the
// next in the same step).
TEST_F(BossUnitTest, FinalBossAttacksFireTheirOwnShots) {
  heroAt = {125, 102.57f, 368};
  makeEngine(16, 7);
  GameObject b = spawnBoss("P-last", {125.18f, 102.571f, 387.07f});
  const Elast& l = as<Elast>(b);
  const Vec3 startPoint{125.18f, 102.57f, 383.15f};
  std::set<int> attacks;
  std::map<std::string, int> fired;
  for (int i = 0; i < 50 * 600; ++i) {
    const int before = l.pattern();
    const size_t from = spawned.size();
    step(&l);
    const int after = l.pattern();
    attacks.insert(before);
    auto during = [&](int p) { return before == p || after == p; };
    std::map<std::string, int> n;
    for (size_t k = from; k < spawned.size(); ++k) ++n[spawned[k].name];
    for (auto& [name, c] : n) fired[name] += c;
    if (n.count("EtaSB(Clone)")) {
      EXPECT_TRUE(during(Elast::WallVolley));
      EXPECT_TRUE(n["EtaSB(Clone)"] == 9 || n["EtaSB(Clone)"] == 7) << "one wall layout";
    }
    if (n.count("EtaSA(Clone)")) {
      EXPECT_EQ(before, Elast::Chase);
      EXPECT_EQ(n["EtaSA(Clone)"], 1);
      EXPECT_EQ(spawned.back().position, (startPoint + Vec3{0, 1, 0})) << "from its start point";
    }
    if (n.count("EtaLB(Clone)")) {
      const int c = n["EtaLB(Clone)"];
      if (c >= 8) {
        EXPECT_TRUE(during(Elast::Ring)) << "a ring of eight";
      } else {
        EXPECT_TRUE(during(Elast::Series) || during(Elast::Orbit)) << "single large shots";
      }
    }
  }
  for (int p : {Elast::Series, Elast::Orbit, Elast::WallVolley, Elast::Chase, Elast::Ring, Elast::Draw}) EXPECT_TRUE(attacks.count(p)) << p;
  for (const char* shot : {"EtaLB(Clone)", "EtaSB(Clone)", "EtaSA(Clone)"}) EXPECT_GT(fired[shot], 0) << shot;
  for (const Spawned& s : spawned) {
    if (s.name == "EtaSB(Clone)") {
      EXPECT_NEAR(s.position.y, 104.86f, 1e-3f);
    }
  }
}

// The aimed series leaves four shots, five when two steps fall into its first window; timed
// from the draw that starts it.
TEST_F(BossUnitTest, FinalBossAimedSeriesShootsAtItsWindows) {
  heroAt = {125, 102.57f, 368};
  makeEngine(16, 7);
  GameObject b = spawnBoss("P-last", {125.18f, 102.571f, 387.07f});
  const Elast& l = as<Elast>(b);
  int series = 0;
  for (int i = 0; i < 50 * 600 && series < 3; ++i) {
    step(&l);
    if (l.pattern() != Elast::Series || l.timer() > 0.03f) continue;
    ++series;
    const size_t from = spawned.size();
    std::vector<float> at;
    // Until the draw at its end (which may pick the series again, starting its timer over).
    for (bool on = true; on;) {
      const size_t n = spawned.size();
      const float t = l.timer();
      step(&l);
      if (spawned.size() > n) at.push_back(t);
      on = l.pattern() == Elast::Series && l.timer() >= t;
    }
    const size_t shots = spawned.size() - from;
    EXPECT_TRUE(shots == 4 || shots == 5) << shots;
    ASSERT_EQ(at.size(), shots);
    EXPECT_NEAR(at[0], 0.5f, 0.03f);
    EXPECT_NEAR(at[shots - 3], 1.5f, 0.03f);
    EXPECT_NEAR(at[shots - 2], 3, 0.03f);
    EXPECT_NEAR(at[shots - 1], 4.5f, 0.03f);
  }
  EXPECT_EQ(series, 3);
}

TEST_F(BossUnitTest, FinalBossChaseEndsAtHisTouch) {
  makeEngine(16, 7);
  GameObject b = spawnBoss("P-last", {125.18f, 102.571f, 387.07f});
  const Elast& l = as<Elast>(b);
  engine->simulateContact(b, hero(), false);
  EXPECT_EQ(l.pattern(), Elast::Opening) << "his touch outside the chase does nothing";
  for (int i = 0; i < 50 * 600 && l.pattern() != Elast::Chase; ++i) step(&l);
  ASSERT_EQ(l.pattern(), Elast::Chase);
  run(&l, 5);
  engine->simulateContact(b, hero(), false);
  EXPECT_EQ(l.pattern(), Elast::Draw);
  EXPECT_EQ(l.stepCount(), 0);
}

TEST_F(BossUnitTest, MiniBossShootsAndKeepsToItsRoom) {
  heroAt = {175.7f, 0.7f, 113.1f};
  makeEngine(5, 1);
  GameObject b = spawnBoss("P-Vazz3-2", {175.7f, 0.4f, 136.2f});
  Evazz& v = as<Evazz>(b);
  EXPECT_TRUE(v.isMiniBoss());
  EXPECT_EQ(v.hitPoints(), 16);
  EXPECT_EQ(obj(names::kBossGauge).localScale(), Vec3::one());
  run(nullptr, 60 * 60);
  EXPECT_GT(count("EtamaPref(Clone)"), 0);
  EXPECT_LE(b.position().y, 0.5f);
  // A plain copy in the same area is no mini-boss.
  GameObject plain = engine->spawn(engine->templateNamed("P-vazz"), {170, 0.4f, 130}, Quat::yaw(180));
  engine->frame(0);
  EXPECT_FALSE(as<Evazz>(plain).isMiniBoss());
  EXPECT_EQ(as<Evazz>(plain).hitPoints(), 1);
  hitsToKill(plain, tags::kShowdTag);
  EXPECT_EQ(obj(names::kBossGauge).localScale(), Vec3::one()) << "a plain copy leaves the gauge alone";
  EXPECT_FALSE(obj(names::kLockBoxR).removing());
}

}  // namespace
}  // namespace kelso::testing
