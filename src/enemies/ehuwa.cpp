/*
 * Moves the floater by force: start() settles its strength, fixes its facing and keeps its rigid
 * body, and each fixed step pushes that body along the diagonal held in `a`. Timer,
 * near-standstill and walls all redraw `a`, so the next push goes the new way. The "toge" values
 * have to be written after the table is settled, because settling replaces the whole of `stats`.
 */
#include "enemies/ehuwa.h"

#include <cmath>
#include <string>

#include "enemies/enemy_names.h"
#include "platform/world.h"
#include "state/names.h"

namespace kelso {
namespace {

using Stats = Ehuwa::Stats;
using Row = enemy::AreaRow<Stats>;
namespace en = enemy_names;

constexpr Stats kVirus{.ehp = 8, .maxSpd = 7.5f, .pow = 35, .strongS = Ehuwa::Dropper};
constexpr Stats kTop{.ehp = 13, .maxSpd = 9.5f, .pow = 35};
constexpr Stats kField{.ehp = 1, .maxSpd = 5, .pow = 25};
constexpr Stats kTower{.ehp = 6, .maxSpd = 5.6f, .pow = 31};

// The last matching row wins, so a named copy's row has to stand after the general one of its
// area: the virus copy in area 14 first takes 13 hit points from kTop, then ends with 8.
constexpr Row kRows[] = {
    {4, nullptr, kField},     {5, nullptr, {.ehp = 0, .maxSpd = 5.5f, .pow = 30}},
    {6, nullptr, kField},     {7, nullptr, kField},
    {8, nullptr, kField},     {9, nullptr, {.ehp = 3, .maxSpd = 5.2f, .pow = 26}},
    {11, nullptr, kTower},    {13, nullptr, {.ehp = 6, .maxSpd = 7.5f, .pow = 35, .strongS = Ehuwa::Dropper}},
    {14, nullptr, kTop},      {14, en::kVirus, kVirus},
    {16, nullptr, kTop},      {16, en::kHuwa, kTower},
    {16, en::kVirus, kVirus},
};

// The minions the speed guardian names "toge" are the same in every area.
constexpr int kTogeHp = 0;
constexpr float kTogeMaxSpd = 7;
constexpr float kTogePow = 29;

constexpr float kFacing = 180;
constexpr float kAlmostStill = 1;
constexpr float kShotDrop = 2;

// Signs of the push along its own right and forward axes, by diagonal code.
struct Diagonal {
  float right, forward;
};
constexpr Diagonal kDiagonals[] = {{0, 0}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};

}  // namespace

void Ehuwa::start() {
  scatterTimer();
  a = drawCode();
  setYaw(kFacing);
  settleIn(kRows);
  if (gameObject().name() == names::kToge) {
    stats.ehp = kTogeHp;
    stats.maxSpd = kTogeMaxSpd;
    stats.pow = kTogePow;
  }
  rigidy = gameObject().rigidBody();
}

void Ehuwa::fixedUpdate() {
  if (wanderTimerFires()) {
    a = drawCode();
    if (stats.strongS == Dropper) spawnShot(gameObject().position() + Vec3{0, kShotDrop, 0}, 180);
  }
  if (!rigidy) return;
  const Vec3 v = rigidy->velocity();
  // The sum of the two axis speeds, not the length of the velocity: x 3 and z 4 count as 7, so a
  // limit of 7.5 still allows a push.
  nowSpd = std::fabs(v.x) + std::fabs(v.z);
  if (nowSpd < kAlmostStill) a = drawCode();
  // The limit only withholds the push; a floater already above it is not slowed here.
  if (stats.maxSpd > nowSpd) {
    const Diagonal d = kDiagonals[a >= 1 && a <= 4 ? a : 0];
    GameObject self = gameObject();
    rigidy->addForce(self.right() * (d.right * stats.pow) + self.forward() * (d.forward * stats.pow), ForceMode::Force);
  }
}

void Ehuwa::onWall() {
  a = drawCode();
  world().log(enemy_names::kFloaterWallLine + std::to_string(a));
}

void Ehuwa::registerClass(ClassRegistry& reg) {
  auto b = reg.add<Ehuwa>("Ehuwa");
  commonFields(b);
}

}  // namespace kelso
