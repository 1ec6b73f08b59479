// The area gimmicks that hang on a room change and on every frame: the push-back at the
// northern edge of area 6, and the run animation driven by the run button.
#include "area/main_r.h"
#include "state/names.h"

namespace kelso {
namespace {

constexpr int kPushBackArea = 6;
constexpr int kPushBackFromRow = 6;  // beyond this room row he is turned back
constexpr float kPushBack = 40;
constexpr int kRunIdle = 0;
constexpr int kRunPlaying = 2;

}  // namespace

void MainR::AreaSixPushBack() {
  if (ReciveAria != kPushBackArea || mz <= kPushBackFromRow) return;
  if (GameObject n = world().find(names::kSwordsman)) n.setPosition(n.position() - Vec3{0, 0, kPushBack});
}

// One press gives one "RunTrigger" and its release one "RunEndTrigger", each on the first
// frame after the change; a press released within the frame gives neither.
void MainR::RunAnimationStep() {
  auto fire = [&](const char* trig) {
    GameObject body = world().find(names::kBodyModel);
    animator = body ? body.animator() : nullptr;
    if (animator) animator->setTrigger(trig);
  };
  if (Lnow && runCnt == kRunIdle) {
    fire(names::anim::kRunTrigger);
    runCnt = kRunPlaying;
  }
  if (!Lnow && runCnt == kRunPlaying) {
    fire(names::anim::kRunEndTrigger);
    runCnt = kRunIdle;
  }
}

void MainR::PushL() {}
void MainR::Losita() {
  Lnow = true;
}
void MainR::Lhanasita() {
  Lnow = false;
}

}  // namespace kelso
