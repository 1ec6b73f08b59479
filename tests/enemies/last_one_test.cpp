// Rules that open something when the last enemy goes: the locked room of area 7 and the hidden
// reward of "BosMira". Enemies dying in the same frame still let the last of them open the way.
#include "enemies/enemy_fixture.h"

namespace kelso::testing {
namespace {

using LastOne = EnemyTest;

const Vec3 kLockAShut{275.7f, 0.21f, 253.72f}, kLockBShut{276.45f, 4.96f, 298.7f};
const Vec3 kLockAOpen{275.7f, 0.21f, -14.1f}, kLockBOpen{276.45f, 4.96f, -14.1f};

TEST_F(LastOne, FlyersOfArea7ShutTheSwordsmanIn) {
  enterArea(7);
  spawn("P-ufo", {10, 0.7f, 40});
  expectNear(obj("LockInA").position(), kLockAShut);
  expectNear(obj("LockInB").position(), kLockBShut);
  expectNear(hero().position(), {276.32f, 0.06f, 255.5f});
}

TEST_F(LastOne, LocksOfArea7OpenWhenTheLastFlyerFallsBySwordOrFire) {
  struct Case {
    const char* first;  // weapon of the first death
    const char* last;   // of the last
    bool sameFrame;
  };
  const Case cases[] = {
      {tags::kShowdTag, tags::kShowdTag, false},
      {tags::kShowdTag, tags::kFire, false},
      {tags::kFire, tags::kShowdTag, true},  // both go in one frame
      {tags::kShowdTag, tags::kShowdTag, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.last + (c.sameFrame ? " in one frame" : ""));
    enterArea(7, 7);  // one sword wave kills; fire needs six hits
    GameObject a = spawn("P-ufo", {10, 0.7f, 40});
    GameObject b = spawn("P-ufo", {20, 0.7f, 40});
    hitsToKill(a, c.first);
    if (!c.sameFrame) engine->frame(0);
    expectNear(obj("LockInA").position(), kLockAShut);
    hitsToKill(b, c.last);
    expectNear(obj("LockInA").position(), kLockAOpen);
    expectNear(obj("LockInB").position(), kLockBOpen);
    // The diagnostic line lists what is still found, the dying flyer included.
    EXPECT_EQ(log.back(), c.sameFrame ? "objects=[P-ufo(Clone), P-ufo(Clone)]" : "objects=[P-ufo(Clone)]");
  }
}

TEST_F(LastOne, LocksStayShutWhileAnotherEnemyOrShotRemains) {
  enterArea(7, 7);
  GameObject a = spawn("P-ufo", {10, 0.7f, 40});
  spawn("EtaPreB", {30, 0.7f, 40});
  hitsToKill(a, tags::kShowdTag);
  expectNear(obj("LockInA").position(), kLockAShut);
  EXPECT_EQ(log.back(), "objects=[P-ufo(Clone), EtaPreB(Clone)]");
}

TEST_F(LastOne, HiddenRewardOpensWhenBosMiraFallsLast) {
  struct Case {
    bool otherLeft;  // another enemy is still alive when it falls
    bool sameFrame;  // the other one dies in the same frame, before it
  };
  for (const Case& c : {Case{true, false}, Case{false, false}, Case{false, true}}) {
    SCOPED_TRACE(std::string(c.otherLeft ? "another left" : "last") + (c.sameFrame ? " in one frame" : ""));
    enterArea(13, 7);  // 34 hit points: five sword waves at level 7
    GameObject other = spawn("P-slime", {30, 0.7f, 40});
    GameObject mira = spawn("P-wood", {10, 0.7f, 40}, 0, names::kBosMira);
    if (!c.otherLeft) {
      hitsToKill(other, tags::kShowdTag);
      if (!c.sameFrame) engine->frame(0);
    }
    EXPECT_EQ(hitsToKill(mira, tags::kFire, 40), 35);
    const bool opens = !c.otherLeft;
    const Vec3 parked{-50, -50, -50};
    expectNear(obj(names::kTresHP).position(), opens ? Vec3{275.68f, 49.44f, 187.67f} : parked);
    expectNear(obj("Break3Fi").position(), opens ? Vec3{-109, -26, -60} : parked);
    expectNear(obj("Break1F").position(), opens ? Vec3{-109, -12, -60} : parked);
    EXPECT_EQ(log.back().rfind("objects=[", 0), 0u);
  }
}

}  // namespace
}  // namespace kelso::testing
