// The director's boss-room rows and gimmicks on a scene built for the test, for the cases no
// boss fight shows: the key guardian that waits for the second key, the passage of area 16 that
// wants all seven rooms cleared, the push-back of area 6 and the run animation's button.
#include "area_fixture.h"

namespace kelso::testing {
namespace {

struct MainRBossRooms : AreaTest {
  void SetUp() override {
    AreaTest::SetUp();
    storedInts = {{"SVday", 4}};  // no visitor
    audioSources = 3;
  }
  Animator* body() { return engine->find("Mychar4Act1-7").animator(); }
};

// Area 13 stages its key guardian only while the second key (Item[5] = 2) was held at the
// start; with the first key only, neither its hall nor the room behind does anything.
TEST_F(MainRBossRooms, TheKeyGuardianWaitsForTheSecondKey) {
  for (int key : {1, 2}) {
    SCOPED_TRACE(key);
    MyMove::Item[5] = key;
    startArea(13, cellCentre({2, 3, 3}));
    walkTo({80, 76, 175});  // (1, 3, 3)
    const bool staged = key == 2;
    EXPECT_EQ(named("eobj4(Clone)").size(), staged ? 1u : 0u);
    EXPECT_EQ(named("LockBoxL").size(), staged ? 1u : 0u);
    if (staged) {
      EXPECT_EQ(swordsman().position(), (Vec3{85.6f, 75.4f, 173.29f}));
    }
    walkTo({25, 76, 175});  // (0, 3, 3), the room behind
    EXPECT_EQ(director().progressCopy(ProgressCopy::Key), staged ? 999 : key);
  }
}

// The passage of floor 4 opens on entering (5, 3, 1) only when all seven rooms are cleared.
TEST_F(MainRBossRooms, FloorFourOpensOnlyWithAllSevenRoomsCleared) {
  const Cell rooms[] = {{4, 3, 3}, {5, 3, 3}, {6, 3, 3}, {4, 3, 2}, {6, 3, 2}, {4, 3, 1}, {5, 3, 1}};
  const Vec3 shut{300, 80, 80};
  extraObjects = nlohmann::json::array({{{"name", "Break4F"}, {"position", {shut.x, shut.y, shut.z}}}});
  for (int cleared : {6, 7}) {
    SCOPED_TRACE(cleared);
    startArea(16, cellCentre({1, 0, 0}));
    // Each room is left with no enemy in the scene, so it is marked cleared; (5, 3, 1) last.
    for (int k = 0; k < cleared; ++k) {
      walkTo(cellCentre(rooms[k]));
      for (GameObject e : engine->collectByTag("EnemyTag")) engine->destroy(e);
      frame();
      walkTo(cellCentre({1, 0, 0}));
    }
    walkTo(cellCentre({5, 3, 1}));
    const Vec3 opened{-5.29f, -11.03f, 0.04f};
    EXPECT_EQ(engine->find("Break4F").position(), cleared == 7 ? opened : shut);
  }
}

// Stepping from row 6 into row 7 of area 6 puts him back 40 along z, and the next frame is the
// room change back into the room he came from.
TEST_F(MainRBossRooms, AreaSixTurnsHimBackAtItsNorthernEdge) {
  startArea(6, {125, 0.5f, 345});
  log.clear();
  walkTo({125, 0.5f, 351});
  EXPECT_EQ(swordsman().position(), (Vec3{125, 0.5f, 311}));
  frame();
  EXPECT_EQ(roomLines(), (std::vector<std::string>{"mx = 2 : my = 0 : mz = 7 : Aria = 6", "mx = 2 : my = 0 : mz = 6 : Aria = 6"}));
}

// One press of the run button gives one "RunTrigger" and its release one "RunEndTrigger"; a
// press released within the same frame gives neither.
TEST_F(MainRBossRooms, TheRunButtonGivesOneTriggerForEachChange) {
  extraObjects = nlohmann::json::array({{{"name", "Mychar4Act1-7"}, {"animator", nlohmann::json::object()}}});
  startArea(1, cellCentre({1, 0, 4}));
  engine->pressHandler("Losita");
  engine->pressHandler("Lhanasita");
  frame();
  frame();
  EXPECT_EQ(body()->triggerCount("RunTrigger"), 0);
  EXPECT_EQ(body()->triggerCount("RunEndTrigger"), 0);

  engine->pressHandler("Losita");
  frame();
  frame();
  EXPECT_EQ(body()->triggerCount("RunTrigger"), 1);
  engine->pressHandler("PushL");
  frame();
  engine->pressHandler("Lhanasita");
  frame();
  frame();
  EXPECT_EQ(body()->triggerCount("RunTrigger"), 1);
  EXPECT_EQ(body()->triggerCount("RunEndTrigger"), 1);
}

}  // namespace
}  // namespace kelso::testing
