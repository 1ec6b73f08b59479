// The bomb guardian of area 2 on its own scene: the hall staged on entry while the bombs are not
// held, the fight won with sword waves, the lock opened onto the bomb chest, and the chest's
// pickup keeping the fight away from the next visit.
#include "bosses/emoon.h"

#include "bosses/boss_fixture.h"

namespace kelso::testing {
namespace {

const Hall kHall{2, {8, 1, 5}, {397, 34.4f, 275}, Key::Right, {9, 1, 5}, {455, 31, 275}};

struct EmoonHall : BossTest {
  void SetUp() override {
    BossTest::SetUp();
    MyMove::hp = MyMove::maxhp = 40;  // a player's hit points at his first boss
  }
};

TEST_F(EmoonHall, EnteringWithoutTheBombsStagesTheFight) {
  arrive(2);
  walkIn(kHall);
  Emoon* b = boss<Emoon>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->gameObject().name(), "P-moon(Clone)");
  expectNear(b->gameObject().position(), {416.63f, 33.67f, 295.01f}, 0.2f);
  EXPECT_FLOAT_EQ(b->hitPoints(), 15);
  EXPECT_FLOAT_EQ(b->speed(), 0.07f);
  EXPECT_EQ(namedCount(names::kLockBoxL), 1);
  EXPECT_EQ(namedCount(names::kLockBoxR), 1);
  expectNear(obj(names::kLockBoxL).position(), {403, 34.56f, 275.48f});
  expectNear(obj(names::kLockBoxR).position(), {430.86f, 34.56f, 275.48f});
  expectNear(swordsmanObject().position(), {409.6f, 34.6f, 275.07f}, 0.3f);
  EXPECT_EQ(gaugeScale(), Vec3::one());
  EXPECT_FALSE(heightLocked()) << "this guardian leaves his height free";
  // The boss track replaces the field's.
  const auto& sources = obj("AreaDirector").audioSources();
  EXPECT_FALSE(sources[1]->isPlaying());
  EXPECT_TRUE(sources[2]->isPlaying());
  // The bomb chest waits in its alcove behind the right lock.
  expectNear(obj(names::kTresBom).position(), {437.1f, 33.49f, 295.83f});
}

TEST_F(EmoonHall, WithTheBombsHeldTheHallStaysQuiet) {
  MyMove::Item[1] = 2;
  arrive(2);
  walkIn(kHall);
  EXPECT_EQ(boss<Emoon>(), nullptr);
  EXPECT_EQ(namedCount(names::kLockBoxL), 0);
  EXPECT_EQ(namedCount(names::kLockBoxR), 0);
  EXPECT_EQ(gaugeScale(), Vec3::zero());
}

// Until he has been in the room behind, every entry stages the fight again; after it, none.
TEST_F(EmoonHall, TheRoomBehindEndsTheStagingForTheScene) {
  arrive(2);
  walkIn(kHall);
  ASSERT_EQ(bossCount<Emoon>(), 1);
  // Out and in again: the lock boxes bar the doors, so only a jump gets him there.
  warp(kHall.approach);
  frames(2);
  EXPECT_EQ(bossCount<Emoon>(), 0) << "the director clears the boss with the room";
  warp({415, 34.4f, 280});
  frames(2);
  EXPECT_EQ(bossCount<Emoon>(), 1);
  EXPECT_EQ(namedCount(names::kLockBoxL), 2);

  warp(kHall.behindSpot);
  frames(2);
  ASSERT_EQ(cellNow(), kHall.behind);
  EXPECT_EQ(director().progressCopy(ProgressCopy::Bom), 999);
  warp({415, 34.4f, 280});
  frames(2);
  EXPECT_EQ(bossCount<Emoon>(), 0);
  EXPECT_EQ(namedCount(names::kLockBoxL), 2) << "no further lock box";
}

TEST_F(EmoonHall, WonWithTheFirstSwordItOpensTheWayToTheBombs) {
  arrive(2);
  walkIn(kHall);
  ASSERT_NE(boss<Emoon>(), nullptr);
  const float took = fightToTheEnd<Emoon>(*this, 120);
  ASSERT_GE(took, 0) << "the guardian still lives after two minutes";
  EXPECT_GT(MyMove::hp, 0);
  EXPECT_EQ(namedCount(names::kLockBoxR), 0);
  EXPECT_EQ(namedCount(names::kLockBoxL), 1) << "the way back stays shut";
  EXPECT_EQ(gaugeScale(), Vec3::zero());
  EXPECT_EQ(namedCount("CoinPref(Clone)"), 1);

  // Through the opened door to the chest, on foot.
  const bool reached =
      walkThrough(*this, {{425, 0, 275}, {441, 0, 275}, obj(names::kTresBom).position()}, [] { return MyMove::Item[1] != 0; });
  EXPECT_TRUE(reached);
  EXPECT_EQ(MyMove::Item[1], 2) << "the bomb chest was not reached";

  // The next visit holds the bombs: no fight.
  arrive(2);
  walkIn(kHall);
  EXPECT_EQ(boss<Emoon>(), nullptr);
}

}  // namespace
}  // namespace kelso::testing
