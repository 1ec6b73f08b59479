/*
 * Walks forward by `Espd` each fixed step and, when the wander timer passes the row's `span`,
 * turns and spawns a shot. The code in `a` ties this together: heading, shot position and shot yaw
 * all come from it, so the draw has to come before the shot. Walls are left to the base class,
 * which swaps the code for its partner without firing.
 */
#include "enemies/ekinoko.h"

#include "enemies/enemy_names.h"
#include "platform/world.h"

namespace kelso {
namespace {

using Stats = Ekinoko::Stats;
using Row = enemy::AreaRow<Stats>;
namespace en = enemy_names;

constexpr Row kRows[] = {
    {1, nullptr, {.Espd = 0.02f, .ehp = 0, .span = 3}},
    {2, nullptr, {.Espd = 0.04f, .ehp = 0, .span = 3}},
    {4, nullptr, {.Espd = 0.04f, .ehp = 0, .span = 3}},
    {6, nullptr, {.Espd = 0.05f, .ehp = 0, .span = 3}},
    {7, nullptr, {.Espd = 0.05f, .ehp = 0, .span = 3}},
    {8, nullptr, {.Espd = 0.05f, .ehp = 0, .span = 3}},
    {10, nullptr, {.Espd = 0.04f, .ehp = 1, .span = 2}},
    {11, nullptr, {.Espd = 0.1f, .ehp = 5, .span = 1.8f}},
    {12, nullptr, {.Espd = 0.11f, .ehp = 5, .span = 1.8f}},
    {13, nullptr, {.Espd = 0.12f, .ehp = 11, .span = 1.8f}},
    {14, nullptr, {.Espd = 0.1f, .ehp = 22, .span = 2}},
    {14, en::kFish, {.Espd = 0.08f, .ehp = 13, .span = 2}},
    {14, en::kRedSlime, {.Espd = 0.16f, .ehp = 13, .span = 1.2f}},
    {16, nullptr, {.Espd = 0.16f, .ehp = 13, .span = 1.2f}},
};

constexpr float kShotAhead = 2;

}  // namespace

void Ekinoko::start() {
  scatterTimer();
  a = drawCode();
  settleIn(kRows);
  takeHeading();
}

void Ekinoko::fixedUpdate() {
  moveForward(stats.Espd);
  if (!wanderTimerFires()) return;
  drawDirection();
  // With code 3, for example, the shot appears 2 units toward +x with yaw 90.
  spawnShot(gameObject().position() + enemy::headingDirection(a) * kShotAhead, enemy::headingYaw(a));
}

void Ekinoko::registerClass(ClassRegistry& reg) {
  auto b = reg.add<Ekinoko>("Ekinoko");
  commonFields(b);
}

}  // namespace kelso
