/*
 * Measures the distance to the swordsman each fixed step and either walks on along its wander
 * heading or glides at him. start() looks him up once, and the wander timer advances only while he
 * is outside the radius. After a chase the stalker therefore walks on the way it last faced until
 * the timer draws a new heading.
 */
#include "enemies/ekiman.h"

#include "enemies/enemy_names.h"
#include "platform/world.h"
#include "state/names.h"

namespace kelso {
namespace {

using Stats = Ekiman::Stats;
using Row = enemy::AreaRow<Stats>;
namespace en = enemy_names;

constexpr Stats kFieldRow{.ehp = 0, .span = 3, .Espd = 0.05f, .EspdR = 0.02f, .maai = 50};
constexpr Stats kCaveRow{.ehp = 1, .span = 3, .Espd = 0.05f, .EspdR = 0.05f, .maai = 80};
constexpr Stats kTowerRow{.ehp = 15, .span = 2.3f, .Espd = 0.06f, .EspdR = 0.12f, .maai = 100};
constexpr Stats kTopRow{.ehp = 13, .span = 2, .Espd = 0.06f, .EspdR = 0.09f, .maai = 90};
constexpr Stats kGhost{.ehp = 1, .span = 2.3f, .Espd = 0.06f, .EspdR = 0.12f, .maai = 100, .flyFLG = 2};

// The two tables of the stalker one after the other; they name different areas.
constexpr Row kRows[] = {
    {2, nullptr, kFieldRow},
    {4, nullptr, {.ehp = 5, .span = 3, .Espd = 0.06f, .EspdR = 0.06f, .maai = 80}},
    {6, nullptr, kCaveRow},
    {7, nullptr, kCaveRow},
    // The area-2 row, keeping the area-7 stalking speed.
    {7, en::kKiman, {.ehp = 0, .span = 3, .Espd = 0.05f, .EspdR = 0.05f, .maai = 50}},
    {8, nullptr, {.ehp = 1, .span = 3, .Espd = 0.05f, .EspdR = 0.05f, .maai = 60}},
    {9, nullptr, {.ehp = 3, .span = 2.3f, .Espd = 0.05f, .EspdR = 0.05f, .maai = 70}},
    {10, nullptr, {.ehp = 2, .span = 2.3f, .Espd = 0.06f, .EspdR = 0.06f, .maai = 85}},
    {12, nullptr, {.ehp = 0, .span = 2.3f, .Espd = 0.06f, .EspdR = 0.12f, .maai = 100, .flyFLG = 2}},
    {13, nullptr, kTowerRow},
    {14, nullptr, kTopRow},
    {14, en::kGhost, kGhost},
    {14, en::kBook, kTowerRow},
    {16, nullptr, kTopRow},
    {16, en::kGhost, kGhost},
};

}  // namespace

void Ekiman::start() {
  OBJninja = world().find(names::kSwordsman);
  scatterTimer();
  a = drawCode();
  settleIn(kRows);
  takeHeading();
}

void Ekiman::fixedUpdate() {
  GameObject self = gameObject();
  const Vec3 target = swordsmanPosition();
  const Vec3 d = self.position() - target;
  kyorin = dot(d, d);
  // `maai` is already a squared radius, so no root is needed: 100 means 10 units, 50 about 7.
  const float radius2 = static_cast<float>(stats.maai);
  if (kyorin > radius2) {
    moveForward(stats.Espd);
    if (wanderTimerFires()) drawDirection();
  }
  // Uses the distance measured before any wandering move, so one step runs at most one of the two
  // branches, and at exact equality neither. With no swordsman found the target is its own
  // position: the distance is 0 and it stays where it is.
  if (kyorin < radius2) {
    self.setPosition(moveTowards(self.position(), target, stats.EspdR));
    // Standing on him there is no direction to face.
    if (self.position() != target) self.lookAt(target);
  }
}

// Asked before any damage is counted, so a flyer touched by sword or bomb gives no hit sound and
// no hit effect either.
bool Ekiman::ignores(Weapon w) {
  return stats.flyFLG == 2 && w != Weapon::Fire;
}

void Ekiman::registerClass(ClassRegistry& reg) {
  auto b = reg.add<Ekiman>("Ekiman");
  commonFields(b);
}

}  // namespace kelso
