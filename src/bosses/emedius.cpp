#include "bosses/emedius.h"

#include "state/names.h"

namespace kelso {
namespace {

constexpr Vec3 kWaterBracelet{223.6f, 49.6f, 190.6f};
// A leg begins in the step its timer is below this and lasts until the timer passes kLegEnd.
constexpr float kLegStart = 0.05f;
constexpr float kLegEnd = 2.2f;
// A leg forced back into the box keeps one more second.
constexpr float kLegTurnedBack = 1.2f;
constexpr float kRestTime = 1;
// The box in world coordinates, and the own-axis codes that lead back into it (its own axes
// point the opposite way of the world's).
constexpr float kBoxSouth = 168.5f, kBoxNorth = 185.61f, kBoxWest = 166.67f, kBoxEast = 184.96f;
constexpr int kBackNorth = 1, kBackSouth = 0, kBackWest = 2, kBackEast = 3;
// After a leg: draws below 4 of [0, 10) start another leg, the rest a volley.
constexpr int kAfterLegDraws = 10;
constexpr int kLegAgainBelow = 4;

// The cross volley: four shots 2 above the swordsman and 6 (or 6 and 6) away, facing him.
struct Shot {
  Vec3 offset;
  float yaw;
};
constexpr Shot kCrosses[2][4] = {
    {{{0, 2, 6}, 180}, {{0, 2, -6}, 0}, {{-6, 2, 0}, 90}, {{6, 2, 0}, 270}},
    {{{-6, 2, 6}, 135}, {{6, 2, 6}, 225}, {{6, 2, -6}, 315}, {{-6, 2, -6}, 45}},
};

}  // namespace

Emedius::Emedius() {
  ehp = maxehp = 22;
}

void Emedius::start() {
  captureCreation();
  findSwordsman();
  fillGauge();
  takeAnimator();
  place(names::kTresWat, kWaterBracelet);
  lockHeight();
}

void Emedius::fixedUpdate() {
  if (bosPat == Wander) wander();
  if (bosPat == Cross) crossVolley();
  if (bosPat == Rest) rest();
}

void Emedius::wander() {
  delta += step();
  if (delta < kLegStart) {
    delta = kLegStart;
    Random& rnd = world().random();
    doPat = rnd.range(0, boss::kEightWayCodes);
    spdX = rnd.rangeF(minSpd, maxSpd);
    spdZ = rnd.rangeF(minSpd, maxSpd);
  }
  if (delta >= kLegStart) {
    gameObject().translate(boss::eightWayStep(doPat, spdX, spdZ));
    if (keepInBox()) return;
  }
  if (delta > kLegEnd) {
    delta = 0;
    doPat = world().random().range(0, kAfterLegDraws);
    if (doPat >= kLegAgainBelow) bosPat = Cross;
  }
}

bool Emedius::keepInBox() {
  auto back = [&](int code) {
    doPat = code;
    delta = kLegTurnedBack;
  };
  if (position().z < kBoxSouth) back(kBackNorth);
  if (position().z > kBoxNorth) back(kBackSouth);
  if (position().x > kBoxEast) back(kBackWest);
  if (position().x < kBoxWest) {
    back(kBackEast);
    return true;
  }
  return false;
}

void Emedius::crossVolley() {
  trigger(names::anim::kEmagicTrig);
  delta = 0;
  tmpB = swordsmanPosition();
  doPat = world().random().range(0, 2);
  for (const Shot& s : kCrosses[doPat]) spawnAt(EtamaObj, tmpB + s.offset, s.yaw);
  bosPat = Rest;
}

void Emedius::rest() {
  delta += step();
  if (delta > kRestTime) {
    delta = 0;
    bosPat = Wander;
  }
}

void Emedius::onWall() {
  doPat = world().random().range(0, boss::kEightWayCodes);
}

void Emedius::unlock() {
  remove(names::kLockBoxR);
}

void Emedius::registerClass(ClassRegistry& reg) {
  auto b = reg.add<Emedius>("Emedius");
  commonFields(b);
}

}  // namespace kelso
