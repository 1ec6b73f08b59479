/*
 * Drives a boss through a cycle of walking, summoning and resting, held in bosPat and timed by
 * delta. The three checks of a physics step run in cycle order, so the step that ends a walk also
 * summons and starts the rest, while a return to Walk waits for the next step. Each change of
 * pattern goes with a zeroed delta, since walk and rest share it.
 */
#include "bosses/eakuma.h"

#include <span>

#include "state/names.h"

namespace kelso {
namespace {

constexpr Vec3 kSpeedChest{220.25f, -0.15f, 234.44f};
constexpr Vec3 kLockAside{237.56f, 0.05f, 223.81f};
constexpr float kRestTime = 1;
constexpr int kFullRoom = 6;  // enemy objects in the scene, the boss included, that end a summon

// The minions summoned with n enemy objects in the scene: offsets (x, z) at the boss's height.
constexpr Vec3 kRing[] = {{0.5f, 0, 0}, {0, 0, 0.5f}, {-0.5f, 0, 0}, {0, 0, -0.5f}, {0.5f, 0, 0.5f}};
constexpr Vec3 kPair[] = {{0.5f, 0, 0}, {-0.5f, 0, 0}};
struct Summons {
  int present;
  std::span<const Vec3> offsets;
};
// Each row brings the scene to six: 2 present get 4 minions. With 4 present the pair is used,
// whose two stand on opposite sides.
constexpr Summons kSummons[] = {
    {1, std::span(kRing, 5)}, {2, std::span(kRing, 4)}, {3, std::span(kRing, 3)}, {4, std::span(kPair)}, {5, std::span(kRing, 1)},
};

}  // namespace

Eakuma::Eakuma() {
  ehp = maxehp = 75;
  Espd = 0.12f;
  a = 1;
}

// No findSwordsman here: this attack never reads his position, and lockHeight looks him up itself.
void Eakuma::start() {
  captureCreation();
  fillGauge();
  takeAnimator();
  drawHeading();
  lockHeight();
}

void Eakuma::fixedUpdate() {
  if (bosPat == Walk) walk();
  if (bosPat == Summon) summon();
  if (bosPat == Rest) rest();
}

void Eakuma::walk() {
  moveForward(Espd);
  delta += step();
  if (delta > span) {
    bosPat = Summon;
    delta = 0;
    drawHeading();
  }
}

void Eakuma::summon() {
  delta = 0;
  const int n = static_cast<int>(world().countByTag(tags::kEnemyTag));
  trigger(names::anim::kEmagicTrig);
  if (n == kFullRoom) {
    bosPat = Walk;
    return;
  }
  for (const Summons& s : kSummons) {
    if (s.present != n) continue;
    for (const Vec3& off : s.offsets)
      if (GameObject m = spawnAt(EtamaObj, position() + off, 0)) m.setName(names::kToge);
    bosPat = Rest;
  }
}

void Eakuma::rest() {
  delta += step();
  if (delta > kRestTime) {
    delta = 0;
    bosPat = Walk;
  }
}

void Eakuma::unlock() {
  place(names::kTresSpd, kSpeedChest);
  place(names::kLockBoxR, kLockAside);
}

void Eakuma::registerClass(ClassRegistry& reg) {
  auto b = reg.add<Eakuma>("Eakuma");
  commonFields(b);
}

}  // namespace kelso
