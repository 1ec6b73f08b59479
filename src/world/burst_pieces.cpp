/*
 * Steps each child outward once a frame, scaled by frame time so that the speed does not depend on
 * the frame rate.
 */
#include "world/burst_pieces.h"

#include "platform/world.h"

namespace kelso {

void BurstPieces::update() {
  const float step = speed * world().deltaTime();
  for (GameObject piece : gameObject().children()) {
    const Vec3 p = piece.localPosition();
    // A piece exactly at the middle has no direction to follow and stays there.
    if (p.length() > 0) piece.setLocalPosition(p + p.normalized() * step);
  }
}

void BurstPieces::registerClass(ClassRegistry& reg) {
  reg.add<BurstPieces>("BurstPieces").field("speed", &BurstPieces::speed);
}

}  // namespace kelso
