#include "bosses/emoon.h"

#include <span>

#include "state/names.h"

namespace kelso {
namespace {

using Stats = Emoon::Stats;
constexpr enemy::AreaRow<Stats> kRows[] = {
    {2, nullptr, {15, 0.07f}},
};

// Where the director spawns it; every dash ends with the boss put back here.
constexpr Vec3 kStartPoint{416.63f, 33.67f, 295.01f};
constexpr Vec3 kBombChest{437.1f, 33.49f, 295.83f};
constexpr float kWalkTime = 3;
constexpr float kRestTime = 2;
constexpr float kDashTime = 2;
// The row volley: seven shots along x, raised 1 and half a unit ahead, all toward -z.
constexpr float kRowOffsets[] = {7.5f, 5, 2.5f, 0, -2.5f, -5, -7.5f};
constexpr float kRowRise = 1;
constexpr float kRowAhead = 0.5f;
constexpr float kFacingSouth = 180;
// Rest ends in a dash on one draw in three; the new heading is yaw 90 or 270.
constexpr int kRestDraws = 3;
constexpr int kDashDraw = 1;
constexpr int kSideFirst = 3, kSideEnd = 5;
constexpr int kStartCode = 4;

}  // namespace

void Emoon::start() {
  findSwordsman();
  turnTo(kStartCode);
  captureCreation();
  Stats s;
  enemy::applyAreaRows<Stats>(kRows, ReciveAria, gameObject().name(), s);
  ehp = maxehp = s.ehp;
  Espd = s.Espd;
  fillGauge();
  takeAnimator();
  place(names::kTresBom, kBombChest);
}

void Emoon::fixedUpdate() {
  if (bosPat == Walk) walk();
  if (bosPat == Rest) rest();
  if (bosPat == Dash) dash();
}

void Emoon::walk() {
  moveForward(Espd);
  delta += step();
  if (delta > kWalkTime) {
    delta = 0;
    bosPat = Rest;
    rowVolley();
  }
}

void Emoon::rowVolley() {
  trigger(names::anim::kEmagicTrig);
  const Vec3 at = position();
  for (float dx : kRowOffsets) spawnAt(EtamaObj, at + Vec3{dx, kRowRise, kRowAhead}, kFacingSouth);
  setYaw(kFacingSouth);
}

void Emoon::rest() {
  delta += step();
  if (delta > kRestTime) {
    delta = 0;
    bosPat = world().random().range(0, kRestDraws) == kDashDraw ? Dash : Walk;
    drawHeading(kSideFirst, kSideEnd);
  }
}

void Emoon::dash() {
  if (delta == 0) {
    tmpB = swordsmanPosition();
    setYaw(kFacingSouth);
  }
  delta += step();
  dashStep();
  if (delta > kDashTime) {
    delta = 0;
    bosPat = Walk;
    gameObject().setPosition(kStartPoint);
    drawHeading(kSideFirst, kSideEnd);
  }
}

void Emoon::unlock() {
  remove(names::kLockBoxR);
}

void Emoon::registerClass(ClassRegistry& reg) {
  auto b = reg.add<Emoon>("Emoon");
  commonFields(b);
}

}  // namespace kelso
