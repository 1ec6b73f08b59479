#include "enemies/ekinoko.h"

#include "enemies/enemy_names.h"
#include "platform/world.h"

namespace kelso {
namespace {

using Stats = Ekinoko::Stats;
using Row = enemy::AreaRow<Stats>;
namespace en = enemy_names;

constexpr Row kRows[] = {
    {1, nullptr, {0.02f, 0, 3}},
    {2, nullptr, {0.04f, 0, 3}},
    {4, nullptr, {0.04f, 0, 3}},
    {6, nullptr, {0.05f, 0, 3}},
    {7, nullptr, {0.05f, 0, 3}},
    {8, nullptr, {0.05f, 0, 3}},
    {10, nullptr, {0.04f, 1, 2}},
    {11, nullptr, {0.1f, 5, 1.8f}},
    {12, nullptr, {0.11f, 5, 1.8f}},
    {13, nullptr, {0.12f, 11, 1.8f}},
    {14, nullptr, {0.1f, 22, 2}},
    {14, en::kFish, {0.08f, 13, 2}},
    {14, en::kRedSlime, {0.16f, 13, 1.2f}},
    {16, nullptr, {0.16f, 13, 1.2f}},
};

constexpr float kShotAhead = 2;

}  // namespace

void Ekinoko::start() {
  scatterTimer();
  a = drawCode();
  const Stats s = settleIn<Stats>(kRows);
  Espd = s.Espd;
  ehp = s.ehp;
  span = s.span;
  takeHeading();
}

void Ekinoko::fixedUpdate() {
  moveForward(Espd);
  if (!wanderTimerFires()) return;
  drawDirection();
  spawnShot(gameObject().position() + enemy::headingDirection(a) * kShotAhead, enemy::headingYaw(a));
}

void Ekinoko::registerClass(ClassRegistry& reg) {
  auto b = reg.add<Ekinoko>("Ekinoko");
  commonFields(b);
}

}  // namespace kelso
