// Which weapons hurt which enemies: immunities by variant and state, and the shields that stop
// sword waves met head-on with a clang.
#include "enemies/enemy_fixture.h"

namespace kelso::testing {
namespace {

using EnemyWeapons = EnemyTest;

// Holds the changes across one hit, not totals. Effects left over from earlier cases in a loop
// therefore do not disturb the expected numbers.
struct Outcome {
  int hpLost;
  int hitEffects;
  int hitSounds;
  int clangs;
};

// Takes a snapshot, lands one hit and subtracts. Hit points are before minus after, so going from
// 5 to 4 gives 1; the other three are after minus before. Hit sounds are counted by plays of the
// source and clangs by its one-shots, which keeps the two apart.
Outcome strike(EnemyTest& t, GameObject e, const std::string& tag) {
  const int hp = e.behaviour<EnemyBase>()->hitPoints();
  const int fx = t.count("DmgPref(Clone)");
  AudioSource* a = e.audio();
  const int plays = a->playCount();
  const size_t clangs = a->oneShots().size();
  t.hit(e, tag);
  // The enemy is read again after the hit, so its behaviour and audio source must still be
  // reachable then, even if the hit took its last point.
  return {hp - e.behaviour<EnemyBase>()->hitPoints(), t.count("DmgPref(Clone)") - fx, a->playCount() - plays,
          static_cast<int>(a->oneShots().size() - clangs)};
}

TEST_F(EnemyWeapons, ImmunitiesByVariantAndState) {
  struct Case {
    int area;
    const char* tmpl;
    const char* tag;
    bool hurts;
  };
  // The area decides the variant, so one template can appear with opposite results. P-wind ignores
  // the sword in area 12 but is hurt by it in 13, and P-ufo ignores bombs in area 7 but not in 14.
  const Case cases[] = {
      {14, "P-tonbo2-2", tags::kBomTag, false},  // the bombproof dragonfly
      {14, "P-tonbo2-2", tags::kShowdTag, true}, {14, "P-musa1-8", tags::kBomTag, true},
      {12, "P-wind", tags::kShowdTag, false},  // flying stalkers: fire only
      {12, "P-wind", tags::kBomTag, false},      {12, "P-wind", tags::kFire, true},
      {14, "P-nbaa1-5", tags::kShowdTag, false}, {13, "P-wind", tags::kShowdTag, true},
      {7, "P-ufo", tags::kBomTag, false},  // flying hoppers shrug off bombs
      {7, "P-ufo", tags::kShowdTag, true},       {7, "P-ufo", tags::kFire, true},
      {14, "P-ufo", tags::kBomTag, true},        {14, "P-kanoke1-6", tags::kBomTag, true},
      {16, "P-kanoke1-6", tags::kBomTag, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tmpl) + " in area " + std::to_string(c.area) + " by " + c.tag);
    enterArea(c.area);
    GameObject e = spawn(c.tmpl, {10, 0.7f, 40});
    const Outcome o = strike(*this, e, c.tag);
    EXPECT_EQ(o.hpLost, c.hurts ? 1 : 0);
    EXPECT_EQ(o.hitEffects, c.hurts ? 1 : 0);
    // Adding 1 restores the hit points from before the hit, so the sound is expected only if the
    // enemy had some left. P-wind in area 12 starts at 0: fire takes it to -1, -1 + 1 is not above
    // 0, and no sound is expected although the effect still appears.
    EXPECT_EQ(o.hitSounds, c.hurts && as<EnemyBase>(e).hitPoints() + 1 > 0 ? 1 : 0);
    // Immunity is silent. A clang belongs to a shield block, so one here would mean the hit took
    // the wrong path.
    EXPECT_EQ(o.clangs, 0);
  }
}

// Puts the charger's direction code to `code` by bringing the swordsman into its line for one
// step, then sends him away out of line, facing `heroYaw`.
void faceCharger(EnemyTest& t, GameObject e, int code, float heroYaw) {
  // The code indexes the offsets directly, so it must lie between 0 and 4. Code 2 puts the
  // swordsman 10 ahead along z, code 1 10 behind, and codes 3 and 4 10 to either side along x.
  const Vec3 p = e.position();
  const Vec3 offsets[] = {{}, {0, 0, -10}, {0, 0, 10}, {10, 0, 0}, {-10, 0, 0}};
  t.hero().setPosition(p + offsets[code]);
  t.steps(1);
  // No step is run after this move, so the direction code set by the single step above is still in
  // place when the helper returns.
  t.hero().setPosition(p + Vec3{20, 0, 20});
  t.hero().setRotation(Quat::yaw(heroYaw));
}

TEST_F(EnemyWeapons, ShieldedChargerBlocksSwordWavesHeadOn) {
  struct Case {
    int code;
    float heroYaw;
    bool blocked;
  };
  // For code 2 the block holds at yaw 160 and is gone at 150. The range need not be centred: for
  // code 1, 30 and 60 are blocked but 330 is not.
  const Case cases[] = {
      {2, 180, true}, {2, 160, true}, {2, 150, false}, {1, 30, true},  {1, 60, true},  {1, 330, false},
      {4, 90, true},  {4, 110, true}, {3, 270, true},  {3, 290, true}, {3, 90, false}, {4, 270, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code) + " against yaw " + std::to_string(c.heroYaw));
    enterArea(13);
    GameObject e = spawn("P-wood", {10, 0.7f, 40});
    faceCharger(*this, e, c.code, c.heroYaw);
    // The yaw cases mean nothing unless the charger took the intended direction, so a mismatch
    // ends the test here.
    ASSERT_EQ(as<EnemyBase>(e).direction(), c.code);
    const Outcome sword = strike(*this, e, tags::kShowdTag);
    EXPECT_EQ(sword.hpLost, c.blocked ? 0 : 1);
    EXPECT_EQ(sword.hitEffects, c.blocked ? 0 : 1);
    EXPECT_EQ(sword.clangs, c.blocked ? 1 : 0);
    if (c.blocked) {
      EXPECT_EQ(e.audio()->oneShots().back().id, "se-clang");
    }
    // Fire and bombs pass every shield.
    EXPECT_EQ(strike(*this, e, tags::kFire).hpLost, 1);
    // This is the third hit on the same enemy. P-wood has 13 hit points in area 13, so all three
    // land well before it runs out.
    EXPECT_EQ(strike(*this, e, tags::kBomTag).hpLost, 1);
  }
}

// Same direction and yaw as the first blocked case above; only the area differs, which shows that
// the shield comes from the area's variant.
TEST_F(EnemyWeapons, UnshieldedChargerTakesEverySwordWave) {
  enterArea(9);
  GameObject e = spawn("P-wood", {10, 0.7f, 40});
  faceCharger(*this, e, 2, 180);
  EXPECT_EQ(strike(*this, e, tags::kShowdTag).hpLost, 1);
}

TEST_F(EnemyWeapons, CoffinBlocksSwordWavesThatMeetItHeadOn) {
  struct Case {
    float heroYaw, ownYaw;
    bool blocked;
  };
  // The angle between the two yaws does not settle the result alone. 30 against 180 and 330
  // against 180 are both 150 degrees apart, yet only the first is blocked.
  const Case cases[] = {
      {180, 0, true},  {200, 59, true},  {180, 90, false}, {30, 180, true},   {30, 200, false},
      {90, 270, true}, {110, 289, true}, {270, 90, true},  {270, 270, false}, {330, 180, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.heroYaw) + " against " + std::to_string(c.ownYaw));
    enterArea(14);
    GameObject e = spawn("P-kanoke1-6", {10, 0.7f, 40}, c.ownYaw);
    hero().setRotation(Quat::yaw(c.heroYaw));
    const Outcome o = strike(*this, e, tags::kShowdTag);
    EXPECT_EQ(o.hpLost, c.blocked ? 0 : 1);
    EXPECT_EQ(o.clangs, c.blocked ? 1 : 0);
  }
}

TEST_F(EnemyWeapons, DecorativeButterflyPassesThroughEverything) {
  for (int area : {4, 9}) {
    SCOPED_TRACE(area);
    enterArea(area);
    GameObject b = spawn("P-tyou1-1", {10, 0.7f, 40});
    EXPECT_TRUE(b.colliders()[0].trigger);
    EXPECT_EQ(as<EnemyBase>(b).hitPoints(), 999);
  }
  enterArea(8);  // the runner is caught by touch, so it stays solid
  EXPECT_FALSE(spawn("P-tyou1-1", {10, 0.7f, 40}).colliders()[0].trigger);
}

}  // namespace
}  // namespace kelso::testing
