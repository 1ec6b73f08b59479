/*
 * Moves a dragonfly straight ahead on every step and, when the wander timer fires, draws a new
 * heading and gait and lets the armed variants shoot. The heading code in a links the parts: it
 * sets the facing and also the place and direction of the shot. Numbers and variant come from the
 * table through settleIn().
 */
#include "enemies/etonbo.h"

#include "enemies/enemy_names.h"
#include "platform/world.h"
#include "state/names.h"

namespace kelso {
namespace {

using Stats = Etonbo::Stats;
using Row = enemy::AreaRow<Stats>;
namespace en = enemy_names;

constexpr Stats kRockSet{.ehp = 12, .span = 2, .spanR = 0.3f, .Espd = 0.07f, .EspdR = 0.21f, .strongS = Etonbo::Rock};
constexpr Stats spraySet(float cruise, float dash) {
  return {
      .ehp = 9, .span = 1.6f, .spanR = 0.8f, .Espd = cruise, .EspdR = dash, .strongS = Etonbo::Spray, .tamaX = 1, .tamaY = 1, .tamaZ = 1};
}

constexpr Row kRows[] = {
    {4, nullptr, {.ehp = 0}},
    {6, nullptr, {.ehp = 1}},
    {7, nullptr, {.ehp = 1}},
    {8, nullptr, {.ehp = 1}},
    {13, nullptr, spraySet(0.05f, 0.15f)},
    {14, en::kBeetle, kRockSet},
    {14, en::kPumpkin, spraySet(0.06f, 0.16f)},
    {15, nullptr, kRockSet},
    {16, nullptr, kRockSet},
    {16, en::kPumpkin, spraySet(0.06f, 0.16f)},
};

constexpr float kRockAhead = 1.5f;

}  // namespace

void Etonbo::start() {
  scatterTimer();
  a = drawCode();
  settleIn(kRows);
  takeHeading();
}

void Etonbo::fixedUpdate() {
  // The move comes before the timer check, so a newly drawn gait and heading first show on the
  // next step.
  moveForward(doPat == 0 ? stats.Espd : stats.EspdR);
  if (!wanderTimerFires()) return;
  a = drawCode();
  doPat = world().random().range(0, 2);
  // A dash begins with spanR already on the timer, so it ends sooner than a cruise.
  if (doPat == 1) delta = stats.spanR;
  takeHeading();
  const Vec3 at = gameObject().position();
  // Taken from the newly drawn code, so the shot leaves along the new heading, not the one just
  // flown.
  const Vec3 dir = enemy::headingDirection(a);
  if (stats.strongS == Spray) {
    randou = world().random().range(0, 360);
    // The offset ahead is along z by tamaZ or along x by tamaX, whichever axis the heading takes.
    const Vec3 ahead{dir.x * stats.tamaX, 0, dir.z * stats.tamaZ};
    spawnShot(at + Vec3{0, stats.tamaY, 0} + ahead, static_cast<float>(randou));
  } else if (stats.strongS == Rock && EtamaObj) {
    GameObject rock = world().spawn(EtamaObj, at + dir * kRockAhead, Quat::yaw(enemy::headingYaw(a)));
    // The straight shot's speed table looks copies up by name and has rows for this one in areas
    // 14 and 16.
    rock.setName(names::kRockPr);
  }
}

bool Etonbo::ignores(Weapon w) {
  return w == Weapon::Bomb && gameObject().name() == enemy_names::kBombproofDragonfly;
}

void Etonbo::registerClass(ClassRegistry& reg) {
  auto b = reg.add<Etonbo>("Etonbo");
  commonFields(b);
}

}  // namespace kelso
