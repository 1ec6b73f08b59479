/*
 * Start-up applies the area table, finds the swordsman and draws a first direction. Each later
 * step walks only if the step before ended outside the band, then tests the band again. moveSwitch
 * carries that result from step to step, and a wall hit clears it.
 */
#include "enemies/ecobra.h"

#include "enemies/enemy_names.h"
#include "platform/world.h"
#include "state/names.h"

namespace kelso {
namespace {

using Stats = Ecobra::Stats;
using Row = enemy::AreaRow<Stats>;
namespace en = enemy_names;

constexpr Stats kFirstDesert{.span = 3, .ehp = 0, .Espd = 0.04f, .EspdR = 0.08f, .rengeG = 1.3f};
constexpr Stats kTower{.span = 2.5f, .ehp = 6, .Espd = 0.08f, .EspdR = 0.11f, .rengeG = 4};
constexpr Stats kZombie{.span = 1.5f, .ehp = 18, .Espd = 0.06f, .EspdR = 0.22f, .rengeG = 1};
constexpr Stats kPlant{.span = 2.1f, .ehp = 9, .Espd = 0.08f, .EspdR = 0.11f, .rengeG = 4};

constexpr Row kRows[] = {
    {6, nullptr, kFirstDesert},
    {7, nullptr, kFirstDesert},
    {9, nullptr, {.span = 1.3f, .ehp = 1, .Espd = 0.06f, .EspdR = 0.06f, .rengeG = 1.3f}},
    {11, nullptr, kTower},
    {12, nullptr, kTower},
    {13, nullptr, {.span = 2.5f, .ehp = 9, .Espd = 0.08f, .EspdR = 0.11f, .rengeG = 4}},
    {14, en::kZombie, kZombie},
    {14, en::kPlant, kPlant},
    {16, en::kZombie, kZombie},
    {16, en::kPlant, kPlant},
};

}  // namespace

void Ecobra::start() {
  settleIn(kRows);
  OBJninja = world().find(names::kSwordsman);
  scatterTimer();
  drawDirection();
}

void Ecobra::fixedUpdate() {
  // The wander timer is asked only on this branch, so it draws no new direction during a charge.
  if (moveSwitch == 0) {
    moveForward(stats.Espd);
    if (wanderTimerFires()) drawDirection();
  }
  // The charge leaves the direction code as it was.
  const bool inBand = lineUpCharge(stats.rengeG, stats.EspdR, [this](int code) { setYaw(enemy::headingYaw(code)); });
  // Set after the walk, so the step that enters the band has already walked once.
  moveSwitch = inBand ? 1 : 0;
}

void Ecobra::onWall() {
  // If a charge were still marked here, the next step would skip its walk.
  moveSwitch = 0;
  wallTurn();
}

void Ecobra::registerClass(ClassRegistry& reg) {
  auto b = reg.add<Ecobra>("Ecobra");
  commonFields(b);
}

}  // namespace kelso
