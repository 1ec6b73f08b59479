#include "playthrough/reflexes.h"

#include <cmath>

#include "player/my_move.h"
#include "scenes/bot_input.h"
#include "scenes/puzzle_play.h"
#include "state/names.h"

namespace kelso::testing {

namespace {

constexpr float kReach = 4.5f;     // the sword wave's flight ahead of him
constexpr float kAcross = 1.2f;    // how far off his line a foe is still hit
constexpr float kAbove = 2;        // how far above or below
constexpr float kLowShare = 0.3f;  // of his most hit points: time to heal

bool inTheWay(const Vec3& d, int facing) {
  const Vec3 look = ahead(facing);  // none: nothing is ahead of him
  const float along = d.x * look.x + d.z * look.z;
  const float across = std::fabs(d.x * look.z - d.z * look.x);
  return along > 0 && along <= kReach && across <= kAcross && std::fabs(d.y) <= kAbove;
}

// The cure magic while it is ready, else the ointment; false when he holds neither.
bool heal(MyMove& m) {
  const int code = MyMove::Item[3] == 2 ? magic_code::kCure : MyMove::Item[0] == 2 ? magic_code::kOintment : 0;
  return code && castMagic(m, code);
}

}  // namespace

void Reflexes::afterFrame(float seconds) {
  sinceSwing_ += seconds;
  GameObject me = engine_.find(names::kSwordsman);
  MyMove* m = me ? me.behaviour<MyMove>() : nullptr;
  if (!m || MyMove::hp <= 0) return;
  if (!magicHeld && MyMove::hp <= MyMove::maxhp * kLowShare && heal(*m)) return;
  // No sooner than the sword's own timer lets him swing again.
  if (sinceSwing_ < m->spanSWD || m->deltaSWD > 0) return;
  const Vec3 at = me.position();
  for (GameObject o : engine_.collectByTag(tags::kEnemyTag)) {
    if (o.removing() || !inTheWay(o.position() - at, m->DIST)) continue;
    press(*m, &MyMove::ShowdOn, "ShowdOn");
    sinceSwing_ = 0;
    return;
  }
}

}  // namespace kelso::testing
