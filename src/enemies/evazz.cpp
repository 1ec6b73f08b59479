#include "enemies/evazz.h"

#include "platform/world.h"
#include "state/names.h"

namespace kelso {
namespace {

using Stats = Evazz::Stats;
using Row = enemy::AreaRow<Stats>;

constexpr Row kRows[] = {
    {5, nullptr, {.ehp = 1, .minSpd = 0.01f, .maxSpd = 0.05f, .patRange = 8}},
    {14, nullptr, {.ehp = 22, .minSpd = 0.08f, .maxSpd = 0.15f, .patRange = 8}},
    {16, nullptr, {.ehp = 22, .minSpd = 0.08f, .maxSpd = 0.15f, .patRange = 8}},
    // The mini-boss of area 5 draws shots among its legs (codes 8 to 11).
    {5, Evazz::kMiniBossCopy, {.ehp = 16, .minSpd = 0.1f, .maxSpd = 0.17f, .patRange = 12}},
};

// Own-axis moves of the eight-way codes, as signs of (spdX, spdZ).
struct Move {
  float x, z;
};
constexpr Move kMoves[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, -1}, {-1, 1}, {1, -1}};
constexpr int kMoveCodes = 8;

// A leg is drawn in the window just past one second; a leg whose window was stepped over
// starts again after two.
constexpr float kLegOpen = 1;
constexpr float kLegClose = 1.05f;
constexpr float kLegRestart = 2;

}  // namespace

void Evazz::start() {
  OBJninja = world().find(names::kSwordsman);
  settleIn(kRows);
  delta = 0;
  miniBossStartUp();
}

void Evazz::moveByCode() {
  if (doPat < 0 || doPat >= kMoveCodes) return;
  gameObject().translate({kMoves[doPat].x * spdX, 0, kMoves[doPat].z * spdZ});
}

void Evazz::fixedUpdate() {
  delta += step();
  if (kLegOpen < delta && delta < kLegClose) {
    delta = 0;
    Random& rnd = world().random();
    doPat = rnd.range(0, stats.patRange);
    spdX = rnd.rangeF(stats.minSpd, stats.maxSpd);
    spdZ = rnd.rangeF(stats.minSpd, stats.maxSpd);
  }
  moveByCode();
  if (doPat >= kMoveCodes) {
    spawnShot(gameObject().position() + Vec3{0, 3, -2}, 0);
    doPat = 1;
    delta = 0;
  } else if (delta > kLegRestart) {
    delta = 0;
  }
  if (miniBoss_) miniBossBox();
  tmpB = swordsmanPosition();
  if (tmpB != gameObject().position()) gameObject().lookAt(tmpB);
}

void Evazz::die(Weapon /*w*/) {
  if (miniBoss_) miniBossDeath();
  if (ReciveAria == enemy::kStopperArea) {
    world().log(enemy::enemyListLine(world()));
    enemy::liftArea14StopperIfLast(world(), ReciveAria);
  }
  explodeAndDropCoin();
}

void Evazz::onWall() {
  doPat = world().random().range(0, kMoveCodes);
}

void Evazz::registerClass(ClassRegistry& reg) {
  auto b = reg.add<Evazz>("Evazz");
  commonFields(b);
}

}  // namespace kelso
