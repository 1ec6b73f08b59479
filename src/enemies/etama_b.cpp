/*
 * Looks up a shot's step, hold and lifetime once at start, then moves it by a fixed distance on
 * each physics step. One clock, delta, drives both the hold and the lifetime. Running out of time
 * and touching the swordsman both end in vanish().
 */
#include "enemies/etama_b.h"

#include <string>

#include "enemies/enemy_common.h"
#include "enemies/enemy_names.h"
#include "platform/world.h"
#include "player/my_move.h"
#include "state/names.h"

namespace kelso {
namespace {

namespace en = enemy_names;
// Marks a hold or life that a row leaves as it was, so a speed row cannot undo the member
// defaults.
constexpr float kKeep = -1;
constexpr int kAnyArea = 0;

struct SpeedRow {
  int area;          // kAnyArea: every area
  const char* copy;  // null: every copy
  float step;
  float hold = kKeep;
  float life = kKeep;
};

// Applied in order; a later matching row wins.
constexpr SpeedRow kRows[] = {
    {1, nullptr, 0.05f},
    {2, nullptr, 0.07f},
    {6, nullptr, 0.1f},
    {7, nullptr, 0.1f},
    {8, nullptr, 0.09f},
    {10, nullptr, 0.11f},
    {11, nullptr, 0.14f},
    {13, nullptr, 0.08f},
    {13, en::kShotPref3, 0.12f},
    {14, nullptr, 0.11f},
    {14, en::kShotPref2, 0.15f},
    {14, names::kRockPr, 0.17f},
    {14, en::kShotPref4, 0.13f},
    {14, en::kShotRS, 0.14f},
    {14, en::kShotP, 0.08f},
    {16, nullptr, 0.13f},
    {16, names::kRockPr, 0.17f},
    {16, en::kShotPref2, 0.15f},
    {16, en::kShotRS, 0.14f},
    {16, en::kShotP, 0.08f},
    {16, en::kShotLB, 0.5f},
    {16, en::kShotSB, 0.27f},
    {15, nullptr, 0.17f},
    {kAnyArea, en::kShotMe, 0.11f, 0.5f},
    {kAnyArea, en::kShotM, 0.13f, kKeep, 3},
    {kAnyArea, en::kShotG, 0.08f, kKeep, 5},
};

}  // namespace

void EtamaB::start() {
  ReciveAria = MyMove::SendAriaNum();
  const std::string& name = gameObject().name();
  // Rows for any area come last and so override area rows: a kShotMe copy in area 14 first takes
  // 0.11 from the plain row, then 0.11 and a hold of 0.5 s.
  for (const SpeedRow& r : kRows) {
    if (r.area != kAnyArea && r.area != ReciveAria) continue;
    if (r.copy && name != r.copy) continue;
    EtamaM = r.step;
    if (r.hold != kKeep) span = r.hold;
    if (r.life != kKeep) dethTime = r.life;
  }
}

void EtamaB::fixedUpdate() {
  delta += world().fixedDeltaTime();
  if (delta > span) gameObject().translate({0, 0, EtamaM});
  // The lifetime includes the hold: with span 0.5 and dethTime 3 the shot glides for about 2.5 s.
  if (delta > dethTime) vanish();
}

void EtamaB::vanish() {
  // A touch and the end of the lifetime can both get here; the second call must not run the
  // stopper check again.
  if (gameObject().removing()) return;
  enemy::liftArea14StopperIfLast(world(), ReciveAria);
  world().destroy(gameObject());
}

void EtamaB::onCollisionEnter(GameObject other) {
  if (other.tag() == tags::kMyTag) vanish();
}

void EtamaB::registerClass(ClassRegistry& reg) {
  reg.add<EtamaB>("EtamaB");
}

}  // namespace kelso
