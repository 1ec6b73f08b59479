// The walking planner keeps what it worked out from one grid to the next (the ground, the squares
// each box blocks, the plans): a wall that moved is planned around where it stands now, not where
// it stood, and back in its first place it gives the first way again.
#include <gtest/gtest.h>

#include <algorithm>

#include "scenes/walk_bot.h"
#include "state/names.h"

namespace kelso::testing {
namespace {

// One flat room of the level, cell (0, 0, 0), with its floor a ground box, and a wall 30 long
// across it at x = 25, whose middle is set along z.
struct WalledRoom {
  Engine engine{EngineConfig{}};
  Level level;
  GameObject wall, him;

  WalledRoom() {
    level.rooms.push_back({});
    GameObject floor = engine.createObject("Floor", tags::kGraundTag);
    floor.setPosition({25, -0.5f, 25});
    Collider ground;
    ground.size = {50, 1, 50};
    engine.addCollider(floor, ground);
    wall = engine.createObject("Wall");
    Collider across;
    across.size = {1, 3, 30};
    engine.addCollider(wall, across);
    him = engine.createObject(names::kSwordsman, tags::kMyTag);
  }

  // From the west side to the east side, with the wall's middle at z.
  std::vector<Vec3> wayWithTheWallAt(float z) {
    wall.setPosition({25, 1.5f, z});
    const SolidBox goal{GameObject{}, {45, 0.7f, 25}, Quat::identity(), {0.2f, 1.5f, 0.2f}};
    return WalkGrid(level, solidBoxes(engine), GameObject{}, him).plan({5, 0.7f, 25}, {goal}).points;
  }
};

// Where the way crosses the wall's line.
std::vector<float> crossings(const std::vector<Vec3>& way) {
  std::vector<float> z;
  for (const Vec3& p : way)
    if (p.x > 24 && p.x < 26) z.push_back(p.z);
  return z;
}

TEST(WalkGridMemo, AWallThatMovedIsPlannedAroundWhereItStandsNow) {
  WalledRoom room;
  // The wall from z 5 to 35: round its nearer north end.
  const std::vector<Vec3> first = room.wayWithTheWallAt(20);
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(crossings(first).empty());
  for (float z : crossings(first)) EXPECT_GT(z, 35) << "through the wall";
  // Moved to z 15 to 45, over the squares the first way crossed: round its south end now.
  const std::vector<Vec3> moved = room.wayWithTheWallAt(30);
  ASSERT_FALSE(moved.empty());
  ASSERT_FALSE(crossings(moved).empty());
  for (float z : crossings(moved)) EXPECT_LT(z, 15) << "through the moved wall";
  // Back where it stood: the first way, square for square.
  const std::vector<Vec3> back = room.wayWithTheWallAt(20);
  ASSERT_EQ(back.size(), first.size());
  EXPECT_TRUE(std::equal(back.begin(), back.end(), first.begin(),
                         [](const Vec3& a, const Vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }));
}

}  // namespace
}  // namespace kelso::testing
