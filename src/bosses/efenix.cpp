/*
 * Moves a boss between sidestepping, dashing and returning to its line, as bosPat tells. Sidestep
 * and dash end by the timer delta; the return ends by position, once z lies in the band. The shot
 * draw runs while the boss sidesteps or returns, not while it dashes.
 */
#include "bosses/efenix.h"

#include "state/names.h"

namespace kelso {
namespace {

constexpr Vec3 kFireChest{112.7f, 49.42f, 533.69f};
constexpr float kStartYaw = 180;
constexpr int kStartCode = 4;
// Codes 3 and 4 sidestep along the own x axis; 1 and 2 stand.
constexpr int kStepMinus = 3, kStepPlus = 4;
constexpr float kSidestepTime = 5;
constexpr float kDashTime = 2;
// The line it keeps to, in world z.
constexpr float kLineSouth = 480.6f, kLineNorth = 480.72f;
// One step in a hundred drops a shot 4 above and 6 toward -z (its own +z).
constexpr int kShotDraws = 100;
constexpr int kShotDraw = 7;
constexpr Vec3 kShotOffset{0, 4, -6};

}  // namespace

Efenix::Efenix() {
  ehp = maxehp = 75;
  a = kStartCode;
  Espd = 0.03f;
}

void Efenix::start() {
  captureCreation();
  findSwordsman();
  a = kStartCode;
  setYaw(kStartYaw);
  fillGauge();
  lockHeight();
}

void Efenix::fixedUpdate() {
  if (bosPat == Sidestep) sidestep();
  if (bosPat == Dash) dash();
  if (bosPat == Return) returnToLine();
}

void Efenix::sidestep() {
  delta += step();
  if (a == kStepMinus) gameObject().translate({-Espd, 0, 0});
  if (a == kStepPlus) gameObject().translate({Espd, 0, 0});
  randomShot();
  if (delta > kSidestepTime) {
    bosPat = Dash;
    delta = 0;
    // Taken directly, not through look(), which would turn the boss; the dash keeps this point
    // even if he moves on.
    tmpB = swordsmanPosition();
  }
}

void Efenix::dash() {
  delta += step();
  dashStep();
  if (delta > kDashTime) {
    delta = 0;
    bosPat = Return;
  }
}

void Efenix::returnToLine() {
  // At z 480.5 an own step of -0.03 is +0.03 in the world, giving 480.53. The band is 0.12 wide,
  // so steps of 0.03 cannot jump it.
  if (position().z < kLineSouth) gameObject().translate({0, 0, -Espd});
  if (position().z > kLineNorth) gameObject().translate({0, 0, Espd});
  randomShot();
  if (enemy::within(kLineSouth, position().z, kLineNorth)) {
    delta = 0;
    // The upper bound is exclusive, so the draw is 3 or 4.
    a = world().random().range(kStepMinus, kStepPlus + 1);
    bosPat = Sidestep;
  }
}

void Efenix::randomShot() {
  b = world().random().range(0, kShotDraws);
  if (b != kShotDraw) return;
  spawnAt(EtamaObj, position() + kShotOffset, 0);
  b = 0;
}

void Efenix::unlock() {
  remove(names::kLockBoxR);
  place(names::kTresFire, kFireChest);
}

void Efenix::registerClass(ClassRegistry& reg) {
  auto builder = reg.add<Efenix>("Efenix");
  commonFields(builder);
}

}  // namespace kelso
