// The swordsman touches an enemy, a boss or an enemy shot: he is hurt and knocked back, and at
// the end of his hit points either the holy stone revives him or the game is over.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "player/my_move.h"
#include "state/names.h"
#include "state/saved_record.h"

namespace kelso {
namespace {

// Knock-back impulse by facing code 1 to 4 (-x, +x, +z, -z): always against the facing.
constexpr Vec3 kKnockBack[] = {{100, 0, 0}, {-100, 0, 0}, {0, 0, -100}, {0, 0, 100}};

// The game-over scene's entry code: not in the entry table, so he stays where that scene puts him.
constexpr int kDeathEntryCode = 444;
constexpr int kHolyStoneSlot = 7;
constexpr int kRingSlot = 6;

}  // namespace

void MyMove::TouchEnemy(GameObject) {
  if (audioSource) audioSource->playOneShot(sound1);
  world().log("ouchi=" + formatGeneral(std::floor(gameObject().yaw())));
  if (animatorz) animatorz->setTrigger(names::anim::kDmgTrigger);
  if (DIST >= 1 && DIST <= static_cast<int>(std::size(kKnockBack)))
    if (RigidBody* rb = gameObject().rigidBody()) rb->addForce(kKnockBack[DIST - 1], ForceMode::Impulse);

  // A touch at 0 hit points or below takes nothing but still ends in revival or death below.
  if (hp > 0) {
    DMG = std::max(Estr - Item[kRingSlot], 0);
    hp -= static_cast<float>(DMG);
    SetGauge();
    WriteHud();
  }
  if (hp >= 1) return;

  if (Item[kHolyStoneSlot] == 2) {
    Item[kHolyStoneSlot] = 0;
    SetItemPanel(kHolyStoneSlot, false);
    world().spawn(CureObj, gameObject().position(), Quat::identity());
    hp = maxhp;
    WriteHud();
    SetGauge();
    return;
  }
  AriaMove = kDeathEntryCode;
  Aria = names::kGameOverArea;
  world().loadScene(names::fieldScene(names::kGameOverArea));
}

}  // namespace kelso
