/*
 * Runs one class of many behaviours, chosen by the `strongS` of the settled row and by copy name.
 * start() settles the row first and then overwrites parts of it for turret, crab and butterfly.
 * Each fixed step moves first, with extra moves for a burst or a rush, and only when the timer
 * fires does it turn, advance the rush and shoot. `moveSwitch` is the rush state: 0 at rest, set
 * by a hit, counted up by the timer and cleared by the swordsman's touch.
 */
#include "enemies/eslme.h"

#include "enemies/enemy_names.h"
#include "platform/world.h"
#include "state/names.h"

namespace kelso {
namespace {

using Stats = Eslme::Stats;
using Row = enemy::AreaRow<Stats>;
namespace en = enemy_names;

// `spanBox` has to repeat `span`, because it is the period restored after a rush. During the rush
// `EspdR` comes on top of `Espd`, here 0.1 + 0.2 = 0.3 a step.
constexpr Stats kRushSet{
    .ehp = 17, .Espd = 0.1f, .EspdR = 0.2f, .span = 0.8f, .spanR = 0.05f, .spanBox = 0.8f, .strongS = Eslme::Rusher, .cnt = 40};

// An area without a matching row leaves the defaults of EslmeStats: a slime in area 14 that is not
// the kPalte copy has 2 hit points and speed 0.03.
constexpr Row kRows[] = {
    {1, nullptr, {.ehp = 0, .Espd = 0.02f}},
    {2, nullptr, {.ehp = 0, .Espd = 0.04f}},
    {4, nullptr, {.ehp = 1, .Espd = 0.05f}},
    {6, nullptr, {.ehp = 1, .Espd = 0.05f}},
    {7, nullptr, {.ehp = 1, .Espd = 0.06f}},
    {8, nullptr, {.ehp = 1, .Espd = 0.06f}},
    {9, nullptr, {.ehp = 3, .Espd = 0.06f}},
    {10, nullptr, {.ehp = 2, .Espd = 0.06f, .strongS = Eslme::Burst}},
    {11, nullptr, {.ehp = 999, .Espd = 0, .span = 2.4f, .strongS = Eslme::Turret}},
    {11, en::kCrab, {.ehp = 5, .Espd = 0.09f, .span = 2.2f}},
    {12, nullptr, {.ehp = 7, .Espd = 0.06f, .span = 2.2f, .strongS = Eslme::Shooter}},
    {13, nullptr, {.ehp = 17, .Espd = 0.07f, .span = 2, .strongS = Eslme::Burst}},
    {14, en::kPalte, {.ehp = 17, .Espd = 0.09f, .span = 1.8f, .strongS = Eslme::Burst}},
    {15, nullptr, kRushSet},
    {16, nullptr, {.ehp = 1, .Espd = 0.07f, .span = 1.4f}},
    {16,
     en::kBomSlime,
     {.ehp = 17, .Espd = 0.09f, .EspdR = 0.17f, .span = 1.5f, .spanR = 0.5f, .spanBox = 1.5f, .strongS = Eslme::BombRusher, .cnt = 5}},
    {16, en::kLumpSlime, {.ehp = 8, .Espd = 0.07f, .span = 2.2f, .strongS = Eslme::Shooter}},
    {16, en::kWildSlime, kRushSet},
};

// Areas where a butterfly copy is a decoration that nothing touches.
constexpr int kButterflyCheckAreas[] = {4, 9};
constexpr int kRunningButterflyArea = 8;
constexpr Vec3 kFairyStonePlace{149.6f, -12.7f, -16.7f};
constexpr float kBurstWindow = 0.8f;
constexpr float kShotRise = 3;

}  // namespace

bool Eslme::isCrab() const {
  return gameObject().name() == en::kCrab;
}

void Eslme::start() {
  OBJninja = world().find(names::kSwordsman);
  a = drawCode();
  scatterTimer();
  settleIn(kRows);
  const bool butterfly = gameObject().name() == en::kButterfly;
  for (int area : kButterflyCheckAreas)
    if (ReciveAria == area) {
      stats.span = 3;
      if (butterfly) {
        // Weapons, walls and the swordsman pass through it from now on.
        gameObject().setColliderTrigger(0, true);
        stats.ehp = 999;
        stats.Espd = 0.02f;
      }
    }
  // Comes before the special cases below, which replace both code and yaw.
  takeHeading();
  if (stats.strongS == Turret) {
    a = 2;
    setYaw(0);
    // It never moves; its shots appear inside it and must not shove it.
    if (RigidBody* rb = gameObject().rigidBody()) rb->setKinematic(true);
  }
  if (isCrab()) {
    setYaw(180);
    // Codes 3 or 4 only, so a crab begins with a sideways drift.
    a = world().random().range(3, 5);
    kaniX = a == 4 ? kaniSpdX : -kaniSpdX;
    stats.Espd = 0;
  }
  if (ReciveAria == kRunningButterflyArea && butterfly) {
    world().log(en::kButterflyLine);
    a = 3;
    stats.ehp = 999;
    // Far longer than the usual spans, so that the timer does not turn it off its run toward +x.
    stats.span = 9999;
    stats.Espd = 0.28f;
    setYaw(90);
  }
}

// Turns the code into a local drift for a crab facing -z. Its local axes then point against the
// world's x and z, so code 3 needs a negative `kaniX` to travel toward world +x, and code 2 a
// negative `Espd` to travel toward +z.
void Eslme::setCrabDrift() {
  switch (a) {
    case 1:
      kaniX = 0, stats.Espd = kaniSpdZ;
      break;
    case 2:
      kaniX = 0, stats.Espd = -kaniSpdZ;
      break;
    case 3:
      kaniX = -kaniSpdX, stats.Espd = 0;
      break;
    case 4:
      kaniX = kaniSpdX, stats.Espd = 0;
      break;
  }
}

void Eslme::fixedUpdate() {
  GameObject self = gameObject();
  self.translate({kaniX, 0, stats.Espd});
  // Triples the speed for the first 0.8 after each timer turn: 0.06 becomes 0.18 a step.
  if (stats.strongS == Burst && delta < kBurstWindow) self.translate({kaniX, 0, 2 * stats.Espd});
  if (stats.strongS > Shooter && moveSwitch > 0) self.translate({kaniX, 0, stats.EspdR});
  if (!wanderTimerFires()) return;
  a = drawCode();
  // A hit sets the counter to 2, so with `cnt` 5 the fourth firing brings it to 6 and ends the
  // rush. The first of those firings still waits for the period in force at the hit; the short
  // `spanR` applies from then on.
  if (moveSwitch > 0) {
    ++moveSwitch;
    stats.span = stats.spanR;
    if (moveSwitch > stats.cnt) {
      moveSwitch = 0;
      stats.span = stats.spanBox;
    }
  }
  // Undoes the new draw, and also a wall turn that may have swung the turret round since the last
  // firing.
  if (stats.strongS == Turret) {
    a = 2;
    setYaw(0);
  } else {
    takeHeading();
    if (stats.strongS == Shooter || stats.strongS == BombRusher) spawnShot(self.position() + Vec3{0, kShotRise, 0}, a == 2 ? 0 : 180);
  }
  if (isCrab()) {
    // takeHeading() has just turned the crab, so its fixed facing is put back before the drift is
    // set.
    setYaw(180);
    // One redraw makes sideways drift likelier: with even draws, codes 1 and 2 together remain in
    // 1/2 x 1/2 = 1/4 of the cases.
    if (a == 1 || a == 2) a = drawCode();
    setCrabDrift();
  }
  if (stats.strongS == Turret) spawnShot(self.position(), 180);
}

void Eslme::afterDamage() {
  // Relies on the order of Kind: above Shooter stand just the two rushers. A further hit during a
  // rush starts the count again.
  if (stats.strongS > Shooter) {
    moveSwitch = 2;
    delta = 0;
  }
}

void Eslme::onWall() {
  if (!isCrab()) {
    wallTurn();
    return;
  }
  setYaw(180);
  // Facing -z, the drift that goes the opposite world way along the same axis.
  a = enemy::partnerCode(a) ? enemy::partnerCode(a) : a;
  setCrabDrift();
}

void Eslme::onSwordsman() {
  if (ReciveAria == kRunningButterflyArea && gameObject().name() == en::kButterfly) {
    if (GameObject stone = world().find(en::kFairyStone)) stone.setPosition(kFairyStonePlace);
    // Removed directly and not through standardDeath(), so it leaves no explosion and no coin.
    world().destroy(gameObject());
  }
  if (stats.strongS >= Rusher) {
    moveSwitch = 0;
    stats.span = stats.spanBox;
  }
}

void Eslme::registerClass(ClassRegistry& reg) {
  auto b = reg.add<Eslme>("Eslme");
  commonFields(b);
}

}  // namespace kelso
