#include "player/showd_move.h"

#include <cmath>

#include "platform/world.h"
#include "state/names.h"

namespace kelso {
namespace {
constexpr float kFastWalk = 13;    // swordsman speed on an axis above which the wave is fast
constexpr float kFastStep = 0.8f;  // distance a step when fast
constexpr float kLife = 0.225f;
}  // namespace

void ShowdMove::start() {
  GameObject swordsman = world().find(names::kSwordsman);
  rigidy = swordsman ? swordsman.rigidBody() : nullptr;
  Vec3 v = rigidy ? rigidy->velocity() : Vec3{};
  walkSpeed = std::fabs(v.x);
  walkSpeedZ = std::fabs(v.z);
  if (walkSpeed > kFastWalk || walkSpeedZ > kFastWalk) kenSpd = kFastStep;
}

void ShowdMove::fixedUpdate() {
  gameObject().translate({kenSpd, 0, 0});
  // Asked again every step; the first request runs out first, so the life counts from the
  // first step.
  world().destroy(gameObject(), kLife);
}

void ShowdMove::onCollisionEnter(GameObject other) {
  if (other.tag() == tags::kEnemyTag) world().destroy(gameObject());
}

}  // namespace kelso
