// Doors open for a good enough key; the gate and the travel triggers load the next area with
// an entry code, decided by the area and the room he touches them in.
#include "world/world_fixture.h"

namespace kelso::testing {
namespace {

using Travel = WorldTest;
using M = MyMove;

// A room is 50 wide, 23 high and 50 deep. The offsets keep the point well inside it, so truncating
// division gives the indices back: (5, 0, 4) becomes (275, 1, 225), and 275/50, 1/23 and 225/50
// give 5, 0 and 4.
Vec3 roomCentre(int x, int y, int z) {
  return {x * 50 + 25.0f, y * 23 + 1.0f, z * 50 + 25.0f};
}

TEST_F(Travel, DoorsOpenForTheirKey) {
  const char* const doors[] = {"O-door1-3", "O-door2-2", "O-door3-2"};
  for (int key = 0; key <= 3; ++key) {
    SCOPED_TRACE(key);
    startScene();
    // The key is set after the start-up because the touch reads the slot as it stands then.
    M::Item[5] = key;
    for (int d = 0; d < 3; ++d) {
      GameObject door = add(doors[d], tags::kDoorTag);
      touch(door);
      // Doors count from 0, so key 2 removes the first two and leaves the third, and key 0 opens
      // none.
      EXPECT_EQ(door.removing(), d < key) << doors[d];
    }
  }
}

TEST_F(Travel, TheGateLeadsOnOnlyOutsideItsMiddleSpan) {
  struct Case {
    int key;
    float x;
    bool leads;
  };
  // The gate's own x decides, not the swordsman's. Both edges, 307.14 and 336.45, still belong to
  // the closed span, and without a key even x = 300 leads nowhere.
  const Case cases[] = {{1, 320, false}, {1, 300, true}, {3, 340, true}, {0, 300, false}, {2, 307.14f, false}, {2, 336.45f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    M::resetProgress();
    startScene();
    M::Aria = 13;
    M::Item[5] = c.key;
    GameObject gate = add("torii13", tags::kDoorTag, {c.x, 0, 100});
    touch(gate);
    EXPECT_FALSE(gate.removing());
    EXPECT_EQ(M::Aria, c.leads ? 7 : 13);
    // The gate gives 67 although the area left is 13, so this code does not follow the pattern of
    // the passage table.
    EXPECT_EQ(M::AriaMove, c.leads ? 67 : 0);
    EXPECT_EQ(sceneAfterFrame(), c.leads ? "MainField7" : "WorldTest");
  }
}

TEST_F(Travel, EveryPassageOfTheTable) {
  struct Row {
    int area;
    int x, y, z;
    int next;
    // The code is the area's number written before the next one's: 1 to 12 gives 112, 14 to 15
    // gives 1415. It cannot be split without knowing the area, since 114 here means 11 to 4.
    int code;
    const char* line;
  };
  const Row rows[] = {
      {1, 5, 0, 4, 2, 12, "gogogo1"},   {1, 0, 1, 6, 12, 112, nullptr},   {2, 1, 0, 0, 1, 21, "gogogo2"},   {2, 12, 0, 5, 3, 23, "gogogo3"},
      {3, 1, 0, 2, 2, 32, "gogogo4"},   {3, 7, 0, 1, 4, 34, "gogogo5"},   {3, 5, 0, 3, 8, 38, nullptr},     {4, 1, 0, 0, 3, 43, "gogogo6"},
      {4, 0, 0, 5, 5, 45, "gogogo7"},   {4, 3, 0, 5, 6, 46, nullptr},     {4, 7, 0, 4, 11, 411, nullptr},   {5, 1, 0, 0, 4, 54, "gogogo8"},
      {5, 3, 0, 3, 4, 54, "gogogo9"},   {6, 5, 0, 0, 4, 64, nullptr},     {6, 0, 0, 4, 8, 68, nullptr},     {7, 0, 0, 0, 6, 76, nullptr},
      {7, 9, 2, 13, 6, 76, nullptr},    {8, 6, 0, 2, 6, 86, nullptr},     {8, 0, 0, 2, 9, 89, nullptr},     {8, 0, 0, 0, 3, 83, nullptr},
      {8, 4, 0, 0, 13, 813, nullptr},   {9, 6, 0, 2, 8, 98, nullptr},     {9, 5, 0, 4, 10, 910, nullptr},   {9, 0, 0, 3, 14, 914, nullptr},
      {10, 1, 0, 0, 9, 109, nullptr},   {10, 4, 2, 3, 9, 109, nullptr},   {11, 0, 0, 0, 4, 114, nullptr},   {11, 2, 2, 10, 4, 114, nullptr},
      {12, 2, 0, 0, 1, 121, nullptr},   {12, 4, 0, 4, 1, 121, nullptr},   {13, 1, 0, 0, 8, 138, nullptr},   {13, 5, 2, 3, 8, 138, nullptr},
      {13, 0, 3, 3, 8, 138, nullptr},   {14, 5, 0, 0, 9, 149, nullptr},   {14, 5, 4, 3, 15, 1415, nullptr}, {15, 2, 0, 0, 9, 149, nullptr},
      {15, 1, 1, 3, 16, 1516, nullptr}, {16, 3, 0, 0, 15, 1615, nullptr}, {16, 0, 4, 7, 17, 1617, nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << "area " << r.area << " cell " << r.x << "," << r.y << "," << r.z);
    M::resetProgress();
    M::Aria = r.area;
    startScene();
    // The running purse lives in the behaviour, which goes with the scene. The touch must copy it
    // to the static Money for the next area to have it.
    me().pubMoney = 4321;
    hero().setPosition(roomCentre(r.x, r.y, r.z));
    touch(add("trigger", tags::kIventTag));
    EXPECT_EQ(M::AriaMove, r.code);
    EXPECT_EQ(M::Aria, r.next);
    EXPECT_EQ(M::Money, 4321);
    // The passage from 14 to 15 is the one row that also sets slot 9.
    EXPECT_EQ(M::Item[9], r.code == 1415 ? 2 : 0);
    EXPECT_EQ(log, r.line ? std::vector<std::string>{r.line} : std::vector<std::string>{});
    EXPECT_EQ(sceneAfterFrame(), names::fieldScene(r.next));
  }
}

TEST_F(Travel, NoPassageHereWritesTheCellAndKeepsTheScene) {
  M::Aria = 1;
  startScene();
  me().pubMoney = 2500;
  // The cell is (0, 1, 5): -10/50 truncates to 0, 30/23 to 1 and 260/50 to 5.
  hero().setPosition({-10, 30, 260});
  touch(add("trigger", tags::kIventTag));
  EXPECT_EQ(log, (std::vector<std::string>{"itiX0", "itiY1", "itiZ5", "Aria1", "AriaMove0"}));
  // The purse is copied to the record even though no passage was found.
  EXPECT_EQ(M::Money, 2500);
  EXPECT_EQ(M::Aria, 1);
  EXPECT_EQ(M::AriaMove, 0);
  EXPECT_EQ(M::Item[9], 0);
  EXPECT_EQ(sceneAfterFrame(), "WorldTest");
}

TEST_F(Travel, APendingEntryCodeDecidesByTheCellAsItStands) {
  struct Case {
    int pending;
    const char* scene;
  };
  // He stands in room (0, 0, 0), where area 1 has no passage; the fields name (5, 0, 4).
  const Case cases[] = {{5, "MainField2"}, {0, "WorldTest"}};
  // With a nonzero code the touch keeps the cell fields, and (5, 0, 4) leads from area 1 to area
  // 2. With 0 it computes the cell afresh from his position, which overwrites them and finds no
  // passage.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pending);
    M::Aria = 1;
    startScene();
    M::AriaMove = c.pending;
    me().itiX = 5;
    me().itiY = 0;
    me().itiZ = 4;
    touch(add("trigger", tags::kIventTag));
    EXPECT_EQ(sceneAfterFrame(), c.scene);
  }
}

TEST_F(Travel, TheCellTruncatesTowardZero) {
  struct Case {
    Vec3 at;
    int x, y, z;
  };
  // Truncation makes cell 0 reach from just above -50 to just below 50 in x and z, twice a normal
  // room. Rounding down would instead give -1 for -0.7 and -3 for -100.5/50.
  const Case cases[] = {
      {{49.5f, 22.5f, 0}, 0, 0, 0},
      {{50, 23, 99.9f}, 1, 1, 1},
      {{-0.7f, -22.9f, -49.9f}, 0, 0, 0},
      {{-50, -23, -100.5f}, -1, -1, -2},
  };
  startScene();
  for (const Case& c : cases) {
    hero().setPosition(c.at);
    me().ComputeCell();
    EXPECT_EQ(me().itiX, c.x) << c.at.x;
    EXPECT_EQ(me().itiY, c.y) << c.at.y;
    EXPECT_EQ(me().itiZ, c.z) << c.at.z;
  }
}

}  // namespace
}  // namespace kelso::testing
