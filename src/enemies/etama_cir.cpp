/*
 * Spins its object at a steady rate about the vertical axis, with the divisor settled once at
 * start from the area.
 */
#include "enemies/etama_cir.h"

#include "platform/world.h"
#include "player/my_move.h"

namespace kelso {
namespace {
constexpr int kFastSpinArea = 16;
constexpr float kFastSpin = 0.5f;
constexpr float kQuarterTurn = 90;
}  // namespace

void EtamaCir::start() {
  ReciveAria = MyMove::SendAriaNum();
  if (ReciveAria == kFastSpinArea) Espd = kFastSpin;
}

void EtamaCir::fixedUpdate() {
  // A smaller Espd spins faster: 2 gives 45 degrees a second, 0.5 gives 180.
  gameObject().rotate({0, kQuarterTurn * world().fixedDeltaTime() / Espd, 0});
}

void EtamaCir::registerClass(ClassRegistry& reg) {
  reg.add<EtamaCir>("EtamaCir");
}

}  // namespace kelso
