/*
 * Runs a boss that walks, drops a volley around the swordsman and then charges along his row or
 * column. The walk ends in a volley, the volley opens the charge, and the charge gives way to the
 * walk when he is out of line or to a new volley when its time runs out. His touch cuts in from
 * the collision side and puts the boss back into the walk.
 */
#include "bosses/egolem.h"

#include <cmath>

#include "state/names.h"

namespace kelso {
namespace {

constexpr Vec3 kCureChest{423.09f, 13.43f, 394.36f};
constexpr float kWalkFrom = 1, kWalkUntil = 3;
constexpr float kChargeFrom = 1, kChargeUntil = 10;
constexpr int kRainDrops = 8;
// The rain falls around where he stood: x in [-15, 15), z in [0, 15), 4.5 to 6.3 above him.
constexpr int kRainXFrom = -15, kRainXTo = 15;
constexpr int kRainZFrom = 0, kRainZTo = 15;
constexpr float kRainLow = 4.5f, kRainHigh = 6.3f;
constexpr float kPitchDown = 90;
constexpr float kStartYaw = 180;
// His touch turns it around: the yaw it has, in whole degrees, and the one it takes.
struct TurnAround {
  int from;
  float to;
};
constexpr TurnAround kTurnArounds[] = {{0, 180}, {180, 0}, {270, 90}, {90, 270}};
constexpr float kTouchTimer = 2;

}  // namespace

Egolem::Egolem() {
  ehp = maxehp = 20;
  Espd = 0.06f;
  a = 1;
}

void Egolem::start() {
  captureCreation();
  findSwordsman();
  fillGauge();
  takeAnimator();
  // The chest stands from the start; death only removes the lock.
  place(names::kTresCur, kCureChest);
  setYaw(kStartYaw);
  lockHeight();
}

void Egolem::fixedUpdate() {
  const Vec3 p = swordsmanPosition();
  delta += step();
  if (bosPat == Walk && enemy::between(kWalkFrom, delta, kWalkUntil)) moveForward(Espd);
  if (bosPat == Walk && delta >= kWalkUntil) {
    delta = 0;
    drawHeading();
    bosPat = Rain;
  }
  if (bosPat == Rain) rainVolley();
  // The time window is tested first, so charge is not called in the first second, and its false
  // return ends the pattern early.
  if (bosPat == Charge && enemy::between(kChargeFrom, delta, kChargeUntil) && !charge(p.x, p.z)) {
    delta = 0;
    bosPat = Walk;
  }
  if (bosPat == Charge && delta >= kChargeUntil) {
    delta = 0;
    bosPat = Rain;
  }
}

void Egolem::rainVolley() {
  trigger(names::anim::kEmagicTrig);
  delta = 0;
  tmpB = swordsmanPosition();
  Random& rnd = world().random();
  const Quat down = Quat::euler(kPitchDown, 0, 0);
  for (int i = 0; i < kRainDrops; ++i) {
    tamaX = static_cast<float>(rnd.range(kRainXFrom, kRainXTo));
    tamaY = rnd.rangeF(kRainLow, kRainHigh);
    tamaZ = static_cast<float>(rnd.range(kRainZFrom, kRainZTo));
    spawnAt(EtamaObj, tmpB + Vec3{tamaX, tamaY, tamaZ}, down);
  }
  bosPat = Charge;
}

// Returns false without moving when he is in neither row nor column. The lambdas read the position
// anew, so the column test sees where a row rush has left the boss.
bool Egolem::charge(float px, float pz) {
  auto inRow = [&] { return enemy::between(pz - rengeG, position().z, pz + rengeG); };
  auto inColumn = [&] { return enemy::between(px - rengeG, position().x, px + rengeG); };
  auto rush = [&](int code) {
    turnTo(code);
    moveForward(EspdR);
  };
  if (!inRow() && !inColumn()) return false;
  if (inRow()) {
    if (position().x < px) rush(3);
    if (position().x > px) rush(4);
  }
  if (inColumn()) {
    if (position().z < pz) rush(2);
    if (position().z > pz) rush(1);
  }
  return true;
}

void Egolem::onSwordsman() {
  // With the timer at 2 the walk has about one second left and skips its opening pause.
  delta = kTouchTimer;
  bosPat = Walk;
  // Read back, a yaw carries float noise (179.99998 for 180), so it is taken to the nearest
  // thousandth before its whole degrees are compared.
  const int whole = static_cast<int>(std::floor(gameObject().yaw() + 0.001f)) % 360;
  // A yaw of 359.9995 becomes 360 and wraps to 0, so it turns to 180; a yaw off the four headings
  // stays.
  for (const TurnAround& t : kTurnArounds)
    if (t.from == whole) {
      setYaw(t.to);
      return;
    }
}

void Egolem::unlock() {
  remove(names::kLockBoxR);
}

void Egolem::registerClass(ClassRegistry& reg) {
  auto b = reg.add<Egolem>("Egolem");
  commonFields(b);
}

}  // namespace kelso
