/*
 * Drives a flyer through a cycle of free flight, hanging still and a new launch, all timed by
 * delta. Switching the rigid body to kinematic is what stops it in the air, and switching back
 * lets the next impulse act. In area 7, start() and die() work as a pair that moves two lock
 * objects shut and open. The table sets the timing, the force and what the flyer shrugs off.
 */
#include "enemies/eufo.h"

#include "enemies/enemy_names.h"
#include "platform/world.h"
#include "state/names.h"

namespace kelso {
namespace {

using Stats = Eufo::Stats;
using Row = enemy::AreaRow<Stats>;
namespace en = enemy_names;

constexpr Stats flyer(int maai, float span, float impulse, int ehp, float wait) {
  return {.maai = maai, .span = span, .Espd = impulse, .ehp = ehp, .Wtime = wait, .flyFLG = 2};
}
// The coffin keeps whatever flying mark its area gave it.
constexpr Stats coffin(int flyFLG) {
  // With maai 0 the coffin aims at the swordsman himself, without scatter.
  return {.maai = 0, .span = 1.2f, .Espd = 15, .ehp = 22, .Wtime = 1, .flyFLG = flyFLG, .strongS = Eufo::Coffin};
}

constexpr Row kRows[] = {
    {7, nullptr, flyer(4, 3, 12, 5, 1.5f)},
    {8, nullptr, flyer(1, 1.5f, 7, 1, 2)},
    {9, nullptr, flyer(1, 1.5f, 7, 3, 1.5f)},
    {11, nullptr, flyer(4, 1.25f, 16, 5, 0.75f)},
    {12, nullptr, flyer(4, 1.25f, 16, 5, 0.75f)},
    {13, nullptr, flyer(4, 1.5f, 18, 11, 0.5f)},
    {14, en::kCoffin, coffin(0)},
    {14, en::kBlackBird, flyer(4, 1.2f, 18, 13, 0.7f)},
    {15, nullptr, flyer(4, 1.2f, 18, 13, 0.7f)},
    {16, nullptr, flyer(4, 1.5f, 18, 11, 0.5f)},
    {16, en::kCoffin, coffin(2)},
};

constexpr int kLockArea = 7;
constexpr Vec3 kLockAShut{275.7f, 0.21f, 253.72f};
constexpr Vec3 kLockBShut{276.45f, 4.96f, 298.7f};
constexpr Vec3 kSwordsmanInside{276.32f, 0.06f, 255.5f};
// Opening changes only z; x and y equal the shut positions.
constexpr Vec3 kLockAOpen{275.7f, 0.21f, -14.1f};
constexpr Vec3 kLockBOpen{276.45f, 4.96f, -14.1f};

using enemy::between;
using enemy::within;
// A name that is not found is passed over, so the remaining objects are still placed.
void place(World& w, const char* name, const Vec3& at) {
  if (GameObject o = w.find(name)) o.setPosition(at);
}

}  // namespace

void Eufo::start() {
  OBJninja = world().find(names::kSwordsman);
  scatterTimer();
  rigidy = gameObject().rigidBody();
  settleIn(kRows);
  // Runs for each flyer that starts in area 7, so one that starts later puts the swordsman back at
  // the same spot.
  if (ReciveAria == kLockArea) {
    place(world(), enemy_names::kLockInA, kLockAShut);
    place(world(), enemy_names::kLockInB, kLockBShut);
    place(world(), names::kSwordsman, kSwordsmanInside);
  }
}

bool Eufo::hanging() const {
  return rigidy && rigidy->kinematic();
}

void Eufo::fixedUpdate() {
  delta += step();
  // With span 3 and Wtime 1.5 the flyer is free until delta passes 3, hangs until it passes 4.5,
  // then launches and starts again from 0. onWall() sets delta to span, which cuts the flight
  // short and begins the hang on the next step.
  if (delta <= stats.span || !rigidy) return;
  if (!rigidy->kinematic()) rigidy->setKinematic(true);
  if (delta <= stats.span + stats.Wtime) return;
  // Must come before addForce(), since a kinematic body does not respond to forces.
  rigidy->setKinematic(false);
  Random& rnd = world().random();
  dirX = rnd.range(-stats.maai, stats.maai);
  dirZ = rnd.range(-stats.maai, stats.maai);
  const Vec3 p = swordsmanPosition();
  tmpB = {p.x + static_cast<float>(dirX), p.y, p.z + static_cast<float>(dirZ)};
  // A point equal to its own position gives no direction to look in; the old facing is then kept
  // and the impulse follows it.
  if (tmpB != gameObject().position()) gameObject().lookAt(tmpB);
  rigidy->addForce(gameObject().forward() * stats.Espd, ForceMode::Impulse);
  delta = 0;
}

bool Eufo::ignores(Weapon w) {
  if (w == Weapon::Bomb) return stats.flyFLG == 2;
  if (w != Weapon::Sword || stats.strongS != Coffin) return false;
  const float theta = swordsmanYaw();
  const float psi = gameObject().yaw();
  // Blocks when the two face each other, judged by yaw alone. Swordsman at 90 and coffin at 270 is
  // blocked; with both at 90 he strikes from behind and the wave is not ignored.
  const bool headOn = (within(160, theta, 200) && psi < 60) || (theta <= 60 && between(160, psi, 200)) ||
                      (within(70, theta, 110) && between(250, psi, 290)) || (within(250, theta, 290) && between(70, psi, 110));
  if (headOn)
    if (AudioSource* s = gameObject().audio()) s->playOneShot(sound1);
  return headOn;
}

void Eufo::die(Weapon w) {
  if (ReciveAria == kLockArea && w != Weapon::Bomb) {
    world().log(enemy::enemyListLine(world()));
    // Counted before standardDeath(), so 1 means that this flyer is the last.
    if (enemy::liveEnemies(world()) == 1) {
      place(world(), enemy_names::kLockInA, kLockAOpen);
      place(world(), enemy_names::kLockInB, kLockBOpen);
    }
  }
  standardDeath();
}

void Eufo::registerClass(ClassRegistry& reg) {
  auto b = reg.add<Eufo>("Eufo");
  commonFields(b).field("sound1", &Eufo::sound1);
}

}  // namespace kelso
