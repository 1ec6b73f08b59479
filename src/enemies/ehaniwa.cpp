/*
 * Walks straight until the wander timer fires or a wall is met; both lead to jump(), which draws a
 * landing pattern and two distances and sets the position outright. The timer path draws its new
 * direction before the jump, the wall path turns after it. The pattern stays in b for the facing
 * step.
 */
#include "enemies/ehaniwa.h"

#include "platform/world.h"
#include "state/names.h"

namespace kelso {
namespace {

using Stats = Ehaniwa::Stats;
using Row = enemy::AreaRow<Stats>;

constexpr Row kRows[] = {
    {7, nullptr, {.Espd = 0.03f, .ehp = 0, .span = 3, .maai = 7}},
    {12, nullptr, {.Espd = 0.06f, .ehp = 5, .span = 3, .maai = 8, .strongS = 1}},
    {13, nullptr, {.Espd = 0.03f, .ehp = 9, .span = 2.5f, .maai = 8, .strongS = Ehaniwa::FacesAfterJump}},
    {14, nullptr, {.Espd = 0.08f, .ehp = 13, .span = 2, .maai = 8, .strongS = 1}},
};

constexpr int kMinJump = 4;

// Landing offsets from the swordsman as multiples of (worpX, worpZ), by pattern.
struct Landing {
  int x, z;
};
constexpr Landing kTimedLandings[] = {{1, 0}, {-1, 0}, {1, 1}, {-1, 1}};
constexpr Landing kWallLandings[] = {{1, 0}, {-1, 0}, {0, 1}, {1, 1}, {-1, 1}};

// After a timed jump the strongest figure turns to face the swordsman: code by pattern.
constexpr int kFacingCode[] = {4, 3, 1, 1};

}  // namespace

void Ehaniwa::start() {
  scatterTimer();
  a = drawCode();
  OBJninja = world().find(names::kSwordsman);
  settleIn(kRows);
  takeHeading();
}

void Ehaniwa::jump(bool wallPatterns) {
  Random& rnd = world().random();
  b = rnd.range(0, wallPatterns ? 5 : 4);
  // The upper bound is excluded, so maai 8 gives distances of 4 to 7. Timed pattern 3 with 5 and 6
  // lands at his x - 5 and z + 6.
  worpX = rnd.range(kMinJump, stats.maai);
  worpZ = rnd.range(kMinJump, stats.maai);
  const Landing l = wallPatterns ? kWallLandings[b] : kTimedLandings[b];
  const Vec3 p = swordsmanPosition();
  gameObject().setPosition({p.x + static_cast<float>(l.x * worpX), p.y, p.z + static_cast<float>(l.z * worpZ)});
}

void Ehaniwa::fixedUpdate() {
  moveForward(stats.Espd);
  if (!wanderTimerFires()) return;
  drawDirection();
  jump(false);
  if (stats.strongS == FacesAfterJump) {
    // b was just drawn by the timed jump, so it is at most 3 and fits this table; a wall jump can
    // leave 4.
    a = kFacingCode[b];
    takeHeading();
  }
}

void Ehaniwa::onWall() {
  jump(true);
  wallTurn();
}

void Ehaniwa::registerClass(ClassRegistry& reg) {
  auto b = reg.add<Ehaniwa>("Ehaniwa");
  commonFields(b);
}

}  // namespace kelso
