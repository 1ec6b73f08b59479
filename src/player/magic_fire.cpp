/*
 * Physics steps move and age the ball, and both ways of ending it request removal at the frame's
 * end.
 */
#include "player/magic_fire.h"

#include "platform/world.h"
#include "state/names.h"

namespace kelso {
namespace {
// Not scaled by time, so speed follows the physics rate: steps of 0.02 s would give 3 units a
// second.
constexpr float kStep = 0.06f;  // distance a physics step
}

void MagicFire::fixedUpdate() {
  gameObject().translate({kStep, 0, 0});
  delta += world().fixedDeltaTime();
  if (delta > span) world().destroy(gameObject());
}

void MagicFire::onCollisionEnter(GameObject other) {
  if (other.tag() == tags::kEnemyTag) world().destroy(gameObject());
}

}  // namespace kelso
