/*
 * Accumulates physics time until it passes `span`, then swaps the bomb for a short-lived
 * explosion.
 */
#include "player/magic_bom.h"

#include "platform/world.h"
#include "state/names.h"

namespace kelso {
namespace {
constexpr float kBlastLife = 0.5f;
}

void MagicBom::fixedUpdate() {
  delta += world().fixedDeltaTime();
  if (delta <= span) return;
  // Removal waits for the frame's end, so without this another physics step in that frame would
  // spawn a second explosion.
  delta = 0;
  world().spawn(ExploadObj, gameObject().position(), Quat::identity());
  world().destroy(gameObject());
  ObjDestroyer = world().find(names::kExplosionMobileClone);
  world().destroy(ObjDestroyer, kBlastLife);
}

}  // namespace kelso
