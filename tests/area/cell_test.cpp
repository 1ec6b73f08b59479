// The cell of a world position and the tables that have no entry outside the grid.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "area/cell.h"

namespace kelso {
namespace {

// The expected cell is given even for positions outside the grid, so the rounding is checked there
// too and not just the verdict of inGrid.
struct CellCase {
  Vec3 position;
  Cell cell;
  bool inside;
};

// A room is 50 wide along x and z and 23 high. Rounding toward zero makes cell 0 reach below zero:
// -49.9 becomes -49 and then 0, while -50 gives -1. Flooring would put -0.5 in cell -1 and break
// these rows. For the last row, 409 / 50, 34 / 23 and 275 / 50 give (8, 1, 5).
TEST(AreaCell, TruncatesTowardZeroInBothSteps) {
  const CellCase cases[] = {
      {{49.9f, 0, 0}, {0, 0, 0}, true},   {{49.5f, 0, 0}, {0, 0, 0}, true},   {{50, 0, 0}, {1, 0, 0}, true},
      {{-0.5f, 0, 0}, {0, 0, 0}, true},   {{-0.7f, 0, 0}, {0, 0, 0}, true},   {{-49.9f, 0, 0}, {0, 0, 0}, true},
      {{-50, 0, 0}, {-1, 0, 0}, false},   {{-60, 0, 0}, {-1, 0, 0}, false},   {{-100, 0, 0}, {-2, 0, 0}, false},
      {{749.9f, 0, 0}, {14, 0, 0}, true}, {{750, 0, 0}, {15, 0, 0}, false},   {{0, 22.5f, 0}, {0, 0, 0}, true},
      {{0, 23, 0}, {0, 1, 0}, true},      {{0, 114.9f, 0}, {0, 4, 0}, true},  {{0, 115, 0}, {0, 5, 0}, false},
      {{0, -22.9f, 0}, {0, 0, 0}, true},  {{0, -27, 0}, {0, -1, 0}, false},   {{0, 0, 149}, {0, 0, 2}, true},
      {{0, 0, 151}, {0, 0, 3}, true},     {{0, 0, 760}, {0, 0, 15}, false},   {{0, 0, -60}, {0, 0, -1}, false},
      {{75, 3, 120}, {1, 0, 2}, true},    {{115, -27, 7}, {2, -1, 0}, false}, {{409.6f, 34.6f, 275.07f}, {8, 1, 5}, true},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.position.x << ", " << c.position.y << ", " << c.position.z << ")");
    EXPECT_EQ(cellOf(c.position), c.cell);
    EXPECT_EQ(inGrid(cellOf(c.position)), c.inside);
  }
}

// Converting NaN or a float beyond int's range to int is undefined in C++, so such positions need
// handling before the cast.
TEST(AreaCell, UnusablePositionsLandOutsideTheGrid) {
  const float huge = 1e30f, nan = std::numeric_limits<float>::quiet_NaN();
  for (const Vec3& p : {Vec3{huge, 0, 0}, Vec3{-huge, 0, 0}, Vec3{0, nan, 0}, Vec3{0, 0, std::numeric_limits<float>::infinity()}})
    EXPECT_FALSE(inGrid(cellOf(p)));
}

TEST(AreaCell, GridHasNoEntryOutside) {
  RoomGrid<int> grid;
  *grid.find({14, 4, 14}) = 5;
  *grid.find({0, 0, 0}) = 3;
  EXPECT_EQ(grid.get({14, 4, 14}), 5);
  EXPECT_EQ(grid.get({0, 0, 0}), 3);
  // An entry not yet written reads 0, the same as a cell outside; find tells the two apart, giving
  // null outside.
  EXPECT_EQ(grid.get({0, 0, 1}), 0);  // neighbours keep their own entries
  EXPECT_EQ(grid.get({1, 0, 0}), 0);
  // One step beyond each of the six faces.
  for (const Cell& c : {Cell{-1, 0, 0}, Cell{15, 0, 0}, Cell{0, 5, 0}, Cell{0, -1, 0}, Cell{0, 0, 15}, Cell{0, 0, -1}}) {
    EXPECT_EQ(grid.find(c), nullptr);
    EXPECT_EQ(grid.get(c), 0);
  }
}

}  // namespace
}  // namespace kelso
