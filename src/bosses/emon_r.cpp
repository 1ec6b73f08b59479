#include "bosses/emon_r.h"

#include "state/names.h"

namespace kelso {
namespace {

constexpr Vec3 kThirdKey{33.99f, 75.21f, 189.1f};
constexpr char kDoor32[] = "O-door3-2";
constexpr Vec3 kDoorOpen{9.43f, 78.25f, 185.94f};
constexpr int kStartCode = 4;
constexpr float kFirstDrops = 1, kThirdDrop = 2, kDashFrom = 3;
constexpr float kDashTime = 2;
// Two windows of the walk turn the boss and drop a shot.
struct Window {
  float from, to;
};
constexpr Window kTurnWindows[] = {{1.5f, 1.53f}, {3, 3.03f}};
// The hall's limits: its ceiling and its south side.
constexpr float kCeiling = 75.51f, kCeilingBack = 75.41f;
constexpr float kSouthSide = 167.19f;
constexpr int kFaceNorth = 2;
constexpr float kFacingSouth = 180;
// A drop lands 8 toward -x to 7 toward +x, 0 to 8 above and 4 to 9 toward +z of him.
constexpr int kDropXFrom = -8, kDropXTo = 8;
constexpr int kDropYFrom = 0, kDropYTo = 9;
constexpr int kDropZFrom = 4, kDropZTo = 10;

}  // namespace

EmonR::EmonR() {
  ehp = maxehp = 200;
  Espd = 0.07f;
  a = kStartCode;
}

void EmonR::start() {
  findSwordsman();
  turnTo(kStartCode);
  captureCreation();
  Espd = 0.07f;
  ehp = maxehp = 200;
  fillGauge();
  lockHeight();
}

void EmonR::fixedUpdate() {
  delta += step();
  if (bosPat != Dash && !walk()) return;
  if (bosPat == Dash) dash();
}

bool EmonR::walk() {
  moveForward(Espd);
  for (const Window& w : kTurnWindows)
    if (enemy::between(w.from, delta, w.to)) turnAndDrop();
  if (bosPat == Walk) {
    if (delta <= kFirstDrops) return false;
    bosPat = Walk1;
    drop();
  }
  if (bosPat == Walk1) {
    drop();
    bosPat = Walk2;
  }
  if (bosPat == Walk2 && delta > kThirdDrop) {
    drop();
    bosPat = Walk3;
  }
  if (bosPat == Walk3 && delta > kDashFrom) {
    drop();
    delta = 0;
    bosPat = Dash;
    tmpB = swordsmanPosition();
    setYaw(kFacingSouth);
  }
  return true;
}

// The dash's timer grows a second time each step, so it lasts half its threshold.
void EmonR::dash() {
  delta += step();
  dashStep();
  if (delta > kDashTime) {
    delta = 0;
    drawHeading();
    southLimit();
    bosPat = Walk;
    heightLimit();
    drop();
  }
}

void EmonR::turnAndDrop() {
  drawHeading();
  heightLimit();
  southLimit();
  drop();
}

void EmonR::heightLimit() {
  const Vec3 p = position();
  if (p.y > kCeiling) gameObject().setPosition({p.x, kCeilingBack, p.z});
}

void EmonR::southLimit() {
  if (position().z < kSouthSide) turnTo(kFaceNorth);
}

void EmonR::drop() {
  tmpB = swordsmanPosition();
  Random& rnd = world().random();
  tamaX = static_cast<float>(rnd.range(kDropXFrom, kDropXTo));
  tamaY = static_cast<float>(rnd.range(kDropYFrom, kDropYTo));
  tamaZ = static_cast<float>(rnd.range(kDropZFrom, kDropZTo));
  spawnAt(EtamaObj, tmpB + Vec3{tamaX, tamaY, tamaZ}, 0);
}

void EmonR::unlock() {
  place(names::kTresKey3, kThirdKey);
  hide(names::kLockBoxL);
  place(kDoor32, kDoorOpen);
}

void EmonR::registerClass(ClassRegistry& reg) {
  auto b = reg.add<EmonR>("EmonR");
  commonFields(b);
}

}  // namespace kelso
