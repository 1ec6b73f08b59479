// Every boss hall on its real scene, walked into as a player arrives there: the fight staged
// while the guarded slot allows it and not otherwise, ended for the scene by the room behind,
// and won in play by the scripted fighter with the sword level and items a player holds at that
// point of the game; the way on then opens and its treasure is reached on foot.
#include <array>
#include <string>
#include <vector>

#include "bosses/boss_fixture.h"

namespace kelso::testing {
namespace {

// The final hall is staged while the hall itself is not cleared, whatever the record holds.
constexpr int kRoomGuard = -1;

struct Progress {
  int swordLevel;
  float hitPoints;
  std::array<int, kItemSlots> items;
};

struct BossCase {
  const char* name;
  Hall hall;
  Progress progress;
  int guardSlot;  // the item slot the hall's staging reads, or kRoomGuard
  int guardHeld;  // a value of it with which the hall stays quiet
  ProgressCopy copy;
  const char* bossCopy;
  Vec3 bossAt;
  Vec3 swordsmanAt;
  std::vector<const char*> locks;  // the lock boxes the staging spawns
  bool locksHeight;
  const char* opened;              // the lock its death takes away
  const char* treasure;            // the treasure it guards
  Vec3 treasureAt;                 // where the treasure waits once the fight is won
  bool treasureAtStart;            // placed there by the boss's start-up already
  std::vector<Vec3> route;         // from the hall to the treasure, once the way is open
  float fightSeconds;              // a generous bound on the fight
  const char* endScene = nullptr;  // the way on leads to this scene rather than to a treasure
};

// What a player holds at each hall: bombs from area 2, the first key from area 5, the second
// sword from area 6, the cure from area 7 and so on.
const BossCase kCases[] = {
    {"BombGuardian",
     {2, {8, 1, 5}, {397, 34.4f, 275}, Key::Right, {9, 1, 5}, {455, 31, 275}},
     {1, 40, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
     1,
     2,
     ProgressCopy::Bom,
     "P-moon(Clone)",
     {416.63f, 33.67f, 295.01f},
     {409.6f, 34.6f, 275.07f},
     {names::kLockBoxL, names::kLockBoxR},
     false,
     names::kLockBoxR,
     names::kTresBom,
     {437.1f, 33.49f, 295.83f},
     true,
     {{425, 0, 275}, {441, 0, 275}, {437.1f, 0, 295.83f}},
     120},
    {"MiniBoss",
     {5, {3, 0, 2}, {175.85f, 0.6f, 96}, Key::Up, {3, 0, 3}, {175, 0.7f, 170}},
     {1, 50, {0, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
     5,
     1,
     ProgressCopy::Key,
     "P-Vazz3-2(Clone)",
     {175.7f, 0.4f, 136.2f},
     {175.7f, 0.4f, 113.1f},
     {names::kLockBoxL, names::kLockBoxR},
     false,
     names::kLockBoxR,
     names::kTresKey1,
     {165, 0.6f, 178},
     true,
     {{175.85f, 0, 140}, {175.85f, 0, 160}, {165, 0, 170}, {165, 0, 178}},
     120},
    {"CureGuardian",
     {7, {7, 0, 7}, {378.89f, 16.7f, 345}, Key::Up, {8, 0, 7}, {425, 14.3f, 375}},
     {3, 60, {0, 2, 0, 0, 0, 1, 0, 0, 0, 0}},
     3,
     2,
     ProgressCopy::Cur,
     "P-golem(Clone)",
     {378.72f, 17.36f, 385.15f},
     {379.03f, 17.33f, 364.02f},
     {names::kLockBoxR, names::kLockBoxL},
     true,
     names::kLockBoxR,
     names::kTresCur,
     {423.09f, 13.43f, 394.36f},
     true,
     {{392, 0, 374.43f}, {410, 0, 374.43f}, {423.09f, 0, 385}, {423.09f, 0, 394.36f}},
     120},
    {"WaterGuardian",
     {10, {3, 2, 3}, {146, 49.81f, 175.57f}, Key::Right, {4, 2, 3}, {215, 49.81f, 175}},
     {3, 80, {0, 2, 0, 2, 0, 2, 0, 0, 0, 0}},
     8,
     2,
     ProgressCopy::Wat,
     "P-medius(Clone)",
     {175.71f, 49.8f, 186.39f},
     {164.92f, 49.81f, 174.81f},
     {names::kLockBoxR, names::kLockBoxL},
     true,
     names::kLockBoxR,
     names::kTresWat,
     {223.6f, 49.6f, 190.6f},
     true,
     {{180, 0, 175.57f}, {205, 0, 175.57f}, {223.6f, 0, 185}, {223.6f, 0, 190.6f}},
     120},
    {"FireGuardian",
     {11, {2, 2, 9}, {125, 49.61f, 446}, Key::Up, {2, 2, 10}, {125, 49.61f, 515}},
     {3, 80, {0, 2, 0, 2, 0, 2, 0, 0, 2, 0}},
     2,
     2,
     ProgressCopy::Fir,
     "P-fenix(Clone)",
     {125.14f, 49.62f, 480.36f},
     {125, 49.61f, 463.49f},
     {names::kLockBoxR, names::kLockBoxL},
     true,
     names::kLockBoxR,
     names::kTresFire,
     {112.7f, 49.42f, 533.69f},
     false,
     {{125, 0, 490}, {125, 0, 512}, {112.7f, 0, 525}, {112.7f, 0, 533.69f}},
     180},
    {"SpeedGuardian",
     {12, {3, 0, 4}, {146, 0.2f, 223.81f}, Key::Right, {4, 0, 4}, {215, 0.05f, 223.81f}},
     {3, 80, {0, 2, 2, 2, 0, 2, 0, 0, 2, 0}},
     4,
     2,
     ProgressCopy::Spd,
     "P-akuma(Clone)",
     {175.36f, 0.05f, 232.83f},
     {161.81f, 0.04f, 223.93f},
     {names::kLockBoxR, names::kLockBoxL},
     true,
     nullptr,
     names::kTresSpd,
     {220.25f, -0.15f, 234.44f},
     false,
     {{185, 0, 223.81f}, {205, 0, 223.81f}, {220.25f, 0, 228}, {220.25f, 0, 234.44f}},
     180},
    {"KeyGuardian",
     {13, {1, 3, 3}, {104, 75.3f, 175}, Key::Left, {0, 3, 3}, {25, 75.3f, 175}},
     {3, 110, {0, 2, 2, 2, 2, 2, 2, 0, 2, 0}},
     5,
     3,
     ProgressCopy::Key,
     "P-monR(Clone)",
     {74.72f, 75.41f, 184.62f},
     {85.6f, 75.4f, 173.29f},
     {names::kLockBoxR, names::kLockBoxL},
     true,
     nullptr,
     names::kTresKey3,
     {33.99f, 75.21f, 189.1f},
     false,
     {{70, 0, 175}, {40, 0, 175}, {33.99f, 0, 183}, {33.99f, 0, 189.1f}},
     300},
    {"FinalBoss",
     {16, {2, 4, 7}, {154, 102.57f, 375}, Key::Left, {1, 4, 7}, {75, 102.57f, 375}},
     {7, 120, {0, 2, 2, 2, 2, 3, 0, 0, 2, 0}},
     kRoomGuard,
     0,
     ProgressCopy::Bom,
     "P-last(Clone)",
     {125.18f, 102.57f, 387.07f},
     {135.77f, 102.57f, 374.24f},
     {names::kLockBoxR},
     true,
     nullptr,
     nullptr,
     {},
     false,
     {{110, 0, 375}, {60, 0, 375}, {44, 0, 374.24f}, {36, 0, 374.24f}, {20, 0, 390}, {6, 0, 396}},
     300,
     "MainField17"},
};

struct HallTest : BossTest {
  virtual const BossCase& c() const = 0;
  void arriveWith(int guardValue) {
    MyMove::KenLV = c().progress.swordLevel;
    MyMove::hp = MyMove::maxhp = c().progress.hitPoints;
    MyMove::Item = c().progress.items;
    if (c().guardSlot != kRoomGuard) MyMove::Item[static_cast<size_t>(c().guardSlot)] = guardValue;
    arrive(c().hall.area);
  }
  int guardOpen() const { return c().guardSlot == kRoomGuard ? 0 : c().progress.items[static_cast<size_t>(c().guardSlot)]; }
  GameObject bossObject() { return obj(c().bossCopy); }
  // The boss track replaces the area's.
  bool bossTrackPlaying() {
    const auto& sources = obj("AreaDirector").audioSources();
    for (const AudioSource* s : sources)
      if (s->isPlaying()) return s->clip.id == "bgm-boss";
    return false;
  }
  Vec3 insideHall() const { return c().swordsmanAt; }
};

struct BossHall : HallTest, ::testing::WithParamInterface<BossCase> {
  const BossCase& c() const override { return GetParam(); }
};

TEST_P(BossHall, EnteringWhileItsSlotIsOpenStagesTheFight) {
  arriveWith(guardOpen());
  EXPECT_FALSE(bossTrackPlaying());
  walkIn(c().hall);
  GameObject b = bossObject();
  ASSERT_TRUE(b) << "no " << c().bossCopy;
  expectNear(b.position(), c().bossAt, 0.6f);
  expectNear(swordsmanObject().position(), c().swordsmanAt, 0.3f);
  for (const char* lock : c().locks) EXPECT_EQ(namedCount(lock), 1) << lock;
  EXPECT_EQ(gaugeScale(), Vec3::one());
  EXPECT_EQ(heightLocked(), c().locksHeight);
  EXPECT_TRUE(bossTrackPlaying());
  if (c().treasureAtStart) {
    expectNear(obj(c().treasure).position(), c().treasureAt);
  }
}

// The halls staged by an item slot of the record.
struct GuardedHall : BossHall {};

TEST_P(GuardedHall, WithItsSlotHeldTheHallStaysQuiet) {
  arriveWith(c().guardHeld);
  walkIn(c().hall);
  EXPECT_FALSE(bossObject());
  for (const char* lock : c().locks) EXPECT_EQ(namedCount(lock), 0) << lock;
  EXPECT_EQ(gaugeScale(), Vec3::zero());
  EXPECT_FALSE(heightLocked());
  EXPECT_FALSE(bossTrackPlaying());
}

// Until he has been in the room behind, every entry stages the fight again; after it, none.
// The lock boxes bar the doors, so he is put back in by hand.
TEST_P(GuardedHall, TheRoomBehindEndsTheStagingForTheScene) {
  arriveWith(guardOpen());
  walkIn(c().hall);
  ASSERT_TRUE(bossObject());
  warp(c().hall.approach);
  frames(2);
  EXPECT_FALSE(bossObject()) << "the director clears the boss with the room";
  warp(insideHall());
  frames(2);
  EXPECT_TRUE(bossObject()) << "staged again";

  warp(c().hall.behindSpot);
  frames(2);
  ASSERT_EQ(cellNow(), c().hall.behind);
  EXPECT_EQ(director().progressCopy(c().copy), 999);
  EXPECT_FALSE(bossTrackPlaying());
  warp(insideHall());
  frames(2);
  EXPECT_FALSE(bossObject());
}

TEST_P(BossHall, WonInPlayItOpensTheWayOn) {
  arriveWith(guardOpen());
  walkIn(c().hall);
  GameObject b = bossObject();
  ASSERT_TRUE(b);
  const float took = fightToTheEnd(*this, b, c().fightSeconds);
  ASSERT_GE(took, 0) << "the boss still lives";
  EXPECT_GT(MyMove::hp, 0);
  if (c().opened) {
    EXPECT_EQ(namedCount(c().opened), 0);
  }
  EXPECT_EQ(gaugeScale(), Vec3::zero());
  EXPECT_FALSE(heightLocked());
  EXPECT_GE(namedCount("CoinPref(Clone)"), 1);
  if (c().treasure) {
    expectNear(obj(c().treasure).position(), c().treasureAt);
  }

  if (c().endScene) {
    const std::string end = c().endScene;
    EXPECT_TRUE(walkThrough(
        *this, c().route, [&] { return engine->sceneName() == end; }, 3000))
        << "the way on was not found open";
    return;
  }
  const auto slot = static_cast<size_t>(c().guardSlot);
  const bool reached = walkThrough(*this, c().route, [slot, open = guardOpen()] { return MyMove::Item[slot] != open; });
  EXPECT_TRUE(reached) << "the treasure was not reached on foot";

  // The next visit holds the treasure: no fight.
  const int held = MyMove::Item[slot];
  MyMove::Aria = c().hall.area;
  MyMove::AriaMove = 0;
  enter(names::fieldScene(c().hall.area));
  EXPECT_EQ(MyMove::Item[slot], held);
  walkIn(c().hall);
  EXPECT_FALSE(bossObject());
}

// The final hall stages its boss while the hall is not cleared: leaving it with the boss alive
// keeps it so, and leaving it after the win (no enemy left) marks it cleared for the scene.
struct FinalHall : HallTest {
  const BossCase& c() const override { return *(std::end(kCases) - 1); }
};

TEST_F(FinalHall, StagedUntilTheHallIsCleared) {
  arriveWith(0);
  walkIn(c().hall);
  ASSERT_TRUE(bossObject());
  warp(c().hall.approach);
  frames(2);
  EXPECT_FALSE(bossObject());
  warp(insideHall());
  frames(2);
  ASSERT_TRUE(bossObject()) << "staged again: the hall was left with its boss alive";
  ASSERT_GE(fightToTheEnd(*this, bossObject(), c().fightSeconds), 0);
  warp(c().hall.behindSpot);
  frames(2);
  EXPECT_EQ(director().room(c().hall.hall).state, MainR::kRoomCleared);
  EXPECT_FALSE(obj("AreaDirector").audioSources()[1]->isPlaying()) << "the room behind stops the boss track";
  warp(insideHall());
  frames(2);
  EXPECT_FALSE(bossObject());
}

auto caseName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Halls, BossHall, ::testing::ValuesIn(kCases), caseName);
INSTANTIATE_TEST_SUITE_P(Halls, GuardedHall, ::testing::ValuesIn(std::begin(kCases), std::end(kCases) - 1), caseName);

}  // namespace
}  // namespace kelso::testing
