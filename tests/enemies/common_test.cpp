// The rules every ordinary enemy shares: hits to kill by weapon and sword level, the death with
// explosion, coin and hit effect, the wall turn, and the stopper of area 14.
#include "enemies/enemy_fixture.h"
#include "enemies/eslme.h"
#include "enemies/etama_b.h"

namespace kelso::testing {
namespace {

using EnemyCommon = EnemyTest;

TEST_F(EnemyCommon, HitsToKillFollowHitPointsWeaponAndSwordLevel) {
  struct Case {
    int area;
    const char* tmpl;
    const char* tag;
    int swordLevel;
    int hits;
  };
  const Case cases[] = {
      {1, "P-slime", tags::kShowdTag, 1, 1},    // ehp 0: the first hit kills
      {9, "P-slime", tags::kShowdTag, 1, 4},    // ehp 3
      {9, "P-slime", tags::kShowdTag, 3, 2},    //
      {13, "P-slime", tags::kShowdTag, 7, 3},   // ehp 17
      {13, "P-slime", tags::kShowdTag, 1, 18},  //
      {13, "P-slime", tags::kFire, 7, 18},      // fire and bombs always take 1
      {13, "P-slime", tags::kBomTag, 3, 18},    //
      {14, "P-vazz", tags::kShowdTag, 3, 8},    // ehp 22
      {12, "P-kinoko", tags::kBomTag, 7, 6},    // ehp 5
      {16, "P-bone2-4", tags::kFire, 7, 25},    // ehp 24
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tmpl) + " area " + std::to_string(c.area) + " " + c.tag);
    MyMove::Aria = c.area;
    MyMove::KenLV = c.swordLevel;
    makeEngine(1);
    GameObject e = spawn(c.tmpl, {10, 0.7f, 40}, 0);
    EXPECT_EQ(hitsToKill(e, c.tag), c.hits);
  }
}

TEST_F(EnemyCommon, DeathLeavesExplosionCoinAndHitEffects) {
  MyMove::Aria = 9;  // ehp 3: sound on the hits above 0, silent on the killing one
  GameObject e = spawn("P-slime", {10, 0.7f, 40});
  const Vec3 at = e.position();
  for (int i = 0; i < 3; ++i) hit(e, tags::kShowdTag);
  EXPECT_FALSE(e.removing());
  EXPECT_EQ(e.audio()->playCount(), 3);
  hit(e, tags::kShowdTag);  // ehp 0 -> -1
  EXPECT_TRUE(e.removing());
  EXPECT_EQ(e.audio()->playCount(), 3);
  EXPECT_EQ(count("DmgPref(Clone)"), 4);
  GameObject boom = obj(names::kExplosionClone);
  ASSERT_TRUE(boom);
  expectNear(boom.position(), at);
  EXPECT_EQ(boom.particles()->playCount(), 1);
  GameObject coin = obj("CoinPref(Clone)");
  ASSERT_TRUE(coin);
  expectNear(coin.position(), at + Vec3{0, 1, 0});
  engine->frame(0.5f);
  EXPECT_FALSE(e);
  EXPECT_TRUE(boom);
  engine->frame(1.1f);
  EXPECT_FALSE(boom);
}

// Two weapons meeting a dying enemy in one frame give one death, and every explosion goes, also
// when an older one is still waiting for its removal.
TEST_F(EnemyCommon, OneDeathPerEnemyAndNoExplosionLeftBehind) {
  MyMove::Aria = 1;
  GameObject first = spawn("P-slime", {10, 0.7f, 40});
  hit(first, tags::kShowdTag);
  hit(first, tags::kFire);
  EXPECT_EQ(count("CoinPref(Clone)"), 1);
  EXPECT_EQ(count(names::kExplosionClone), 1);
  engine->frame(0.5f);
  GameObject second = spawn("P-slime", {30, 0.7f, 40});
  hit(second, tags::kShowdTag);
  EXPECT_EQ(count(names::kExplosionClone), 2);
  engine->frame(1.2f);  // 1.7 s after the first death, 1.2 after the second
  EXPECT_EQ(count(names::kExplosionClone), 1);
  engine->frame(0.4f);
  EXPECT_EQ(count(names::kExplosionClone), 0);
}

TEST_F(EnemyCommon, SwordLevelIsReadAtCreation) {
  MyMove::Aria = 9;  // ehp 3
  GameObject e = spawn("P-slime", {10, 0.7f, 40});
  MyMove::KenLV = 7;
  EXPECT_EQ(hitsToKill(e, tags::kShowdTag), 4);
}

TEST_F(EnemyCommon, WallTurnSwapsCodeAndHeading) {
  const int partner[] = {0, 2, 1, 4, 3};
  const float yaw[] = {0, 180, 0, 90, 270};
  MyMove::Aria = 1;
  bool seen[5] = {};
  for (int i = 0; i < 24; ++i) {
    GameObject e = spawn("P-slime", {10.0f + i, 0.7f, 40});
    Eslme& s = as<Eslme>(e);
    int before = s.direction();
    EXPECT_NEAR(e.yaw(), yaw[before], 1e-3f);
    seen[before] = true;
    engine->simulateContact(e, weapon(tags::kConstTag), false);
    EXPECT_EQ(s.direction(), partner[before]);
    EXPECT_NEAR(e.yaw(), yaw[partner[before]], 1e-3f);
  }
  for (int c = 1; c <= 4; ++c) EXPECT_TRUE(seen[c]) << c;
}

TEST_F(EnemyCommon, WanderTimerStartsScatteredAndTurnsAfterItsPeriod) {
  MyMove::Aria = 1;  // span 3
  GameObject e = spawn("P-slime", {10, 0.7f, 40});
  Eslme& s = as<Eslme>(e);
  EXPECT_GE(s.timer(), 0);
  EXPECT_LE(s.timer(), 3);
  const int stepsToTurn = static_cast<int>((3 - s.timer()) / Engine::kFixedStep);
  steps(stepsToTurn - 1);
  EXPECT_GT(s.timer(), 2.9f);
  steps(3);
  EXPECT_LT(s.timer(), 0.1f);
}

TEST_F(EnemyCommon, Area14StopperRisesWhenTheLastEnemyGoes) {
  MyMove::Aria = 14;
  auto stopperY = [&] { return obj(names::kArea14Stop2).position().y; };
  GameObject a = spawn("P-slime", {10, 0.7f, 40});
  GameObject b = spawn("P-vazz", {20, 0.7f, 40});
  EXPECT_FLOAT_EQ(stopperY(), 0);
  expectNear(obj(names::kArea14Stop2).position(), {49.7f, 0, 50.4f});
  // Both die in the same frame: the second still sees itself as the last one.
  for (int i = 0; i < 3; ++i) hit(a, tags::kShowdTag);
  for (int i = 0; i < 23; ++i) hit(b, tags::kShowdTag);
  ASSERT_TRUE(a.removing() && b.removing());
  expectNear(obj(names::kArea14Stop2).position(), {49.7f, 10, 50.4f});
  // The line before the test still lists both.
  EXPECT_EQ(log.back(), "objects=[P-slime(Clone), P-vazz(Clone)]");
}

TEST_F(EnemyCommon, Area14StopperWaitsForTheLastShot) {
  MyMove::Aria = 14;
  auto stopperY = [&] { return obj(names::kArea14Stop2).position().y; };
  GameObject e = spawn("P-slime", {10, 0.7f, 40});
  GameObject shot = spawn("EtaPreB", {30, 0.7f, 40});
  for (int i = 0; i < 3; ++i) hit(e, tags::kShowdTag);
  engine->frame(0);
  EXPECT_FALSE(e);
  EXPECT_FLOAT_EQ(stopperY(), 0);
  steps(160);  // past the shot's 3 s
  EXPECT_FALSE(shot);
  EXPECT_FLOAT_EQ(stopperY(), 10);
  // A new enemy of the area shuts it again.
  spawn("P-slime", {10, 0.7f, 40});
  EXPECT_FLOAT_EQ(stopperY(), 0);
}

TEST_F(EnemyCommon, StopperIsLeftAloneOutsideArea14) {
  MyMove::Aria = 13;
  GameObject e = spawn("P-slime", {10, 0.7f, 40});
  EXPECT_FLOAT_EQ(obj(names::kArea14Stop2).position().y, -50);
  for (int i = 0; i < 18; ++i) hit(e, tags::kFire);
  EXPECT_TRUE(e.removing());
  EXPECT_FLOAT_EQ(obj(names::kArea14Stop2).position().y, -50);
}

}  // namespace
}  // namespace kelso::testing
