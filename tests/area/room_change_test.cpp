// The director's frame: camera, room cell, clearing, encounters by facing, townspeople, and the
// cells outside the grid.
#include <climits>
#include <cmath>

#include "area_fixture.h"
#include "engine/random.h"

namespace kelso::testing {
namespace {

struct MainRRoomChange : AreaTest {
  // Area 1: (3, 0, 4) holds four "SlimG", (1, 0, 4) (the initial room) and (1, 0, 3) nothing.
  const Cell kSlimeRoom{3, 0, 4};
  const Cell kEmptyRoom{1, 0, 4};
  void SetUp() override {
    AreaTest::SetUp();
    storedInts = {{"SVday", 4}};  // no visitor
  }
  std::vector<GameObject> slimes() { return named("SlimG(Clone)"); }
};

TEST_F(MainRRoomChange, CameraFollowsWithoutARoomChangeWhileHeStays) {
  startArea(1, {75, 3, 120});  // the initial room is (1, 0, 4): one change at once
  EXPECT_EQ(roomLines(), std::vector<std::string>{"mx = 1 : my = 0 : mz = 2 : Aria = 1"});
  log.clear();
  for (int n = 0; n < 3; ++n) frame();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(engine->find("Dep-2cam").position(), (Vec3{75, 5, 115}));
  EXPECT_EQ(engine->find("Dep-2cam").rotation(), Quat::euler(40, 0, 0)) << "its rotation is its own";
  walkTo({80, 4, 130});
  EXPECT_EQ(engine->find("Dep-2cam").position(), (Vec3{80, 6, 125}));
  EXPECT_TRUE(log.empty());
}

TEST_F(MainRRoomChange, CrossingABorderIsOneRoomChange) {
  startArea(1, {75, 0.5f, 149});
  log.clear();
  walkTo({75, 0.5f, 151});
  EXPECT_EQ(log, std::vector<std::string>{"mx = 1 : my = 0 : mz = 3 : Aria = 1"});
  EXPECT_EQ(director().lastCell(), (Cell{1, 0, 3}));
  log.clear();
  walkTo({75, 0.5f, 152});
  EXPECT_TRUE(log.empty());
}

struct BandCase {
  float yaw;
  int xLow, xHigh, zLow, zHigh;  // offsets, both ends included
  float turn;
};

// Entering over and over (he leaves with the slimes alive, so the room stays uncleared), the
// offsets cover exactly their ranges and every copy stands at his height, turned to face him.
TEST_F(MainRRoomChange, EncounterBandsSpawnTheCountAheadOfHim) {
  const BandCase cases[] = {
      {0, -10, 9, 12, 34, 180},   {45.5f, -10, 9, 12, 34, 180}, {60, -10, 9, 12, 34, 180},
      {70, 10, 34, -2, 9, 270},   {90, 10, 34, -2, 9, 270},     {110, 10, 34, -2, 9, 270},
      {250, -34, -10, -2, 9, 90}, {270, -34, -10, -2, 9, 90},   {290, -34, -10, -2, 9, 90},
  };
  const Vec3 at = cellCentre(kSlimeRoom) + Vec3{0.25f, 2, 0.5f};
  for (const BandCase& c : cases) {
    SCOPED_TRACE(c.yaw);
    startArea(1, cellCentre(kEmptyRoom));
    int xMin = INT_MAX, xMax = INT_MIN, zMin = INT_MAX, zMax = INT_MIN;
    for (int entry = 0; entry < 150; ++entry) {
      walkTo(at, c.yaw);
      const auto copies = slimes();
      ASSERT_EQ(copies.size(), 4u);
      for (const GameObject& s : copies) {
        const Vec3 off = s.position() - at;
        const int dx = static_cast<int>(std::lround(off.x)), dz = static_cast<int>(std::lround(off.z));
        EXPECT_NEAR(off.x, dx, 1e-3);
        EXPECT_NEAR(off.z, dz, 1e-3);
        EXPECT_EQ(s.position().y, at.y);
        EXPECT_NEAR(s.yaw(), c.turn, 1e-3);
        xMin = std::min(xMin, dx), xMax = std::max(xMax, dx), zMin = std::min(zMin, dz), zMax = std::max(zMax, dz);
      }
      walkTo(cellCentre(kEmptyRoom));
      ASSERT_EQ(director().room(kSlimeRoom).state, 0);
    }
    EXPECT_EQ(xMin, c.xLow);
    EXPECT_EQ(xMax, c.xHigh);
    EXPECT_EQ(zMin, c.zLow);
    EXPECT_EQ(zMax, c.zHigh);
  }
}

TEST_F(MainRRoomChange, FacingOutsideTheBandsSpawnsNothing) {
  for (float yaw : {60.2f, 65.0f, 69.0f, 110.5f, 135.0f, 159.0f, 200.5f, 225.0f, 249.0f, 290.5f, 330.0f, 359.5f}) {
    SCOPED_TRACE(yaw);
    startArea(1, cellCentre(kEmptyRoom));
    walkTo(cellCentre(kSlimeRoom), yaw);
    EXPECT_TRUE(slimes().empty());
    EXPECT_TRUE(named("damy(Clone)").empty());
    // Nothing was left, so leaving clears it and it stays empty from any side.
    walkTo(cellCentre(kEmptyRoom));
    EXPECT_EQ(director().room(kSlimeRoom).state, MainR::kRoomCleared);
    walkTo(cellCentre(kSlimeRoom), 0);
    EXPECT_TRUE(slimes().empty());
  }
}

TEST_F(MainRRoomChange, FacingBackBringsOnlyTheDummyFarBelow) {
  for (float yaw : {160.0f, 180.0f, 200.0f}) {
    SCOPED_TRACE(yaw);
    startArea(1, cellCentre(kEmptyRoom));
    const Vec3 at{170, 3, 210};
    walkTo(at, yaw);
    EXPECT_TRUE(slimes().empty());
    const auto dummies = named("damy(Clone)");
    ASSERT_EQ(dummies.size(), 1u);
    EXPECT_EQ(dummies[0].position(), (Vec3{170, -47, 210}));
    EXPECT_EQ(dummies[0].rotation(), Quat::identity());
  }
}

TEST_F(MainRRoomChange, SameSeedSameEncounter) {
  auto draw = [this](uint64_t s) {
    seed = s;
    startArea(1, cellCentre(kEmptyRoom));
    walkTo(cellCentre(kSlimeRoom), 0);
    std::vector<Vec3> out;
    for (const GameObject& g : slimes()) out.push_back(g.position());
    return out;
  };
  EXPECT_EQ(draw(11), draw(11));
  EXPECT_NE(draw(11), draw(12));

  // Copy by copy, the x offset is drawn before the z offset, from the engine's generator.
  SeededRandom same(11);
  std::vector<Vec3> expected;
  const Vec3 at = cellCentre(kSlimeRoom);
  for (int k = 0; k < 4; ++k) {
    const int dx = same.range(-10, 10);
    const int dz = same.range(12, 35);
    expected.push_back(at + Vec3{static_cast<float>(dx), 0, static_cast<float>(dz)});
  }
  EXPECT_EQ(draw(11), expected);
}

TEST_F(MainRRoomChange, LeavingWithNoEnemyMarksTheRoomCleared) {
  startArea(1, cellCentre(kEmptyRoom));
  walkTo(cellCentre(kSlimeRoom), 0);
  ASSERT_EQ(slimes().size(), 4u);
  for (GameObject s : slimes()) engine->destroy(s);  // all four beaten
  frame();
  walkTo(cellCentre(kEmptyRoom));
  EXPECT_EQ(director().room(kSlimeRoom).state, MainR::kRoomCleared);
  for (float yaw : {0.0f, 90.0f, 270.0f}) {
    walkTo(cellCentre(kSlimeRoom), yaw);
    EXPECT_TRUE(slimes().empty());
    walkTo(cellCentre(kEmptyRoom));
  }
  EXPECT_EQ(director().room(kEmptyRoom).state, MainR::kRoomCleared);  // left empty, too
}

TEST_F(MainRRoomChange, AnEnemyLeftAnywhereKeepsTheRoomUncleared) {
  // A beaten enemy still counts in the frame of its removal, like a shot elsewhere in the scene.
  startArea(1, cellCentre(kEmptyRoom));
  walkTo(cellCentre(kSlimeRoom), 0);
  ASSERT_EQ(slimes().size(), 4u);
  for (GameObject s : slimes()) engine->destroy(s);
  walkTo(cellCentre(kEmptyRoom));
  EXPECT_EQ(director().room(kSlimeRoom).state, 0);

  extraObjects = nlohmann::json::array({{{"name", "shot"}, {"tag", "EnemyTag"}, {"position", {600, 1, 600}}}});
  startArea(1, cellCentre(kEmptyRoom));
  walkTo(cellCentre(kSlimeRoom), 150);  // nothing spawned on this entry
  ASSERT_TRUE(slimes().empty());
  EXPECT_FALSE(engine->find("shot")) << "every enemy object goes on a room change";
  walkTo(cellCentre(kEmptyRoom));
  EXPECT_EQ(director().room(kSlimeRoom).state, MainR::kRoomCleared) << "the shot went one room earlier";
}

TEST_F(MainRRoomChange, EnemiesLeftAliveGoAndComeBackInFull) {
  startArea(1, cellCentre(kEmptyRoom));
  walkTo(cellCentre(kSlimeRoom), 0);
  auto first = slimes();
  ASSERT_EQ(first.size(), 4u);
  engine->destroy(first[0]);
  frame();  // one beaten, three alive
  walkTo(cellCentre(kEmptyRoom));
  EXPECT_TRUE(slimes().empty());
  for (const GameObject& s : first) EXPECT_FALSE(s);
  EXPECT_EQ(director().room(kSlimeRoom).state, 0);
  walkTo(cellCentre(kSlimeRoom), 90);
  EXPECT_EQ(slimes().size(), 4u);
}

TEST_F(MainRRoomChange, TownspersonComesOnEveryEntryAndGoesOnLeaving) {
  const Cell square{0, 0, 0};  // area 1: "ziziy", a room with no enemies
  startArea(1, cellCentre(kEmptyRoom));
  for (int entry = 0; entry < 2; ++entry) {
    SCOPED_TRACE(entry);
    walkTo(cellCentre(square), 180);
    const auto people = named("ziziy(Clone)");
    ASSERT_EQ(people.size(), 1u);
    EXPECT_EQ(people[0].position(), (Vec3{21.16f, 0.1f, 39.54f}));
    EXPECT_NEAR(people[0].yaw(), 180, 1e-3);
    EXPECT_EQ(people[0].tag(), "HumanTag");
    walkTo(cellCentre(kEmptyRoom));
    EXPECT_TRUE(named("ziziy(Clone)").empty());
    EXPECT_EQ(director().room(square).state, MainR::kRoomCleared);
  }
}

TEST_F(MainRRoomChange, RoomsWithoutATemplateSpawnNothing) {
  // The boss room of area 2 holds an empty template with count 1 (the bombs held, so its boss
  // is not staged either).
  MyMove::Item[1] = 2;
  startArea(2, cellCentre({7, 1, 5}));
  log.clear();
  walkTo(cellCentre({8, 1, 5}), 0);
  EXPECT_EQ(log, std::vector<std::string>{"mx = 8 : my = 1 : mz = 5 : Aria = 2"});
  EXPECT_EQ(engine->objectCount(), 3u);

  // A scene that leaves a slot empty: the rooms of that slot are quiet, with no extra log line.
  leaveEmpty = {"PrefSlimG"};
  startArea(1, cellCentre(kEmptyRoom));
  log.clear();
  walkTo(cellCentre(kSlimeRoom), 0);
  EXPECT_EQ(log, std::vector<std::string>{"mx = 3 : my = 0 : mz = 4 : Aria = 1"});
  EXPECT_EQ(engine->objectCount(), 3u);
}

// Outside the 15 x 5 x 15 grid a cell has no entry: crossing into it and out of it are room
// changes, nothing is spawned or marked there, and the room left for it is still marked.
TEST_F(MainRRoomChange, CellsOutsideTheGridAreEmptyRooms) {
  const struct {
    Vec3 position;
    const char* line;
  } cases[] = {
      {{-60, 0.5f, 225}, "mx = -1 : my = 0 : mz = 4 : Aria = 1"}, {{760, 0.5f, 225}, "mx = 15 : my = 0 : mz = 4 : Aria = 1"},
      {{175, 120, 225}, "mx = 3 : my = 5 : mz = 4 : Aria = 1"},   {{175, -30, 225}, "mx = 3 : my = -1 : mz = 4 : Aria = 1"},
      {{175, 0.5f, -60}, "mx = 3 : my = 0 : mz = -1 : Aria = 1"}, {{175, 0.5f, 760}, "mx = 3 : my = 0 : mz = 15 : Aria = 1"},
      {{115, -27, 7}, "mx = 2 : my = -1 : mz = 0 : Aria = 1"},    {{1e30f, 0.5f, 225}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line ? c.line : "far away");
    startArea(1, cellCentre(kEmptyRoom));
    walkTo(cellCentre(kSlimeRoom), 150);  // in without a spawn
    log.clear();
    walkTo(c.position, 0);
    ASSERT_EQ(roomLines().size(), 1u);
    if (c.line) {
      EXPECT_EQ(roomLines()[0], c.line);
    }
    EXPECT_EQ(director().room(kSlimeRoom).state, MainR::kRoomCleared);
    EXPECT_EQ(engine->objectCount(), 3u) << "nothing spawned outside";
    const Cell outside = director().lastCell();
    EXPECT_FALSE(inGrid(outside));
    EXPECT_EQ(director().room(outside).state, 0);

    // Further out is another cell; back into the grid is a room change with the usual spawn.
    walkTo(c.position + (c.position.x > 700 ? Vec3{60, 0, 0} : Vec3{-60, 0, 0}), 0);
    walkTo(cellCentre({3, 0, 3}), 0);  // area 1: three "Wood"
    EXPECT_EQ(roomLines().back(), "mx = 3 : my = 0 : mz = 3 : Aria = 1");
    EXPECT_EQ(named("Wood(Clone)").size(), 3u);
  }
}

}  // namespace
}  // namespace kelso::testing
