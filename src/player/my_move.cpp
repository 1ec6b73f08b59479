/*
 * Holds the swordsman's class-wide progress values, writes the status line and registers the class
 * with its fields and handlers. The progress values are static and shared by all instances, while
 * the status line reads its coins from the instance's own `pubMoney` and its hit points from the
 * shared record. Scene objects are looked up by name through one helper that logs what is absent.
 */
#include "player/my_move.h"

#include "player/register_player.h"

#include "state/names.h"
#include "state/saved_record.h"
#include "town/register_town.h"

namespace kelso {

// The values of a fresh launch.
int MyMove::Aria = 0;
// KenLV, Money, hp, maxhp and mp repeat the numbers in SetStartingStats; change both together, or
// a reset will differ from a launch.
int MyMove::KenLV = 1;
int MyMove::Money = 3000;
std::array<int, kItemSlots> MyMove::Item{};
std::array<int, kTreasureSlots> MyMove::Tres{};
int MyMove::AriaMove = 0;
float MyMove::hp = 40;
float MyMove::maxhp = 40;
int MyMove::mp = 30;
int MyMove::AdFlg = 0;
bool MyMove::rewardBasedEventHandlersSet = false;

void MyMove::resetProgress() {
  Aria = 0;
  SetStartingStats();
  Item.fill(0);  // the arrays are kept, only their elements change
  Tres.fill(0);
  AriaMove = 0;
  AdFlg = 0;
  rewardBasedEventHandlersSet = false;
}

// Leaves the area, items, treasures and entry code alone; resetProgress clears those itself.
void MyMove::SetStartingStats() {
  KenLV = 1;
  Money = 3000;
  mp = 30;
  hp = 40;
  maxhp = 40;
}

void MyMove::WriteHud() {
  // Cleared first, so a scene without the status text leaves null here rather than a pointer from
  // an earlier call.
  mojimoji = nullptr;
  if (TextWidget* t = Need(names::kStatusText).text()) {
    mojimoji = t;
    t->text = "Coin : " + std::to_string(pubMoney) + " : HP : " + formatGeneral(hp) + " / " + formatGeneral(maxhp);
  }
}

// The search sees active objects only, so an inactive one is logged as absent too. Logging does
// not stop the caller, which still receives the null handle.
GameObject MyMove::Need(const std::string& name) {
  GameObject obj = world().find(name);
  if (!obj) world().log("MyMove: scene \"" + world().sceneName() + "\" has no object \"" + name + "\"");
  return obj;
}

void MyMove::registerClass(ClassRegistry& reg) {
  auto cls = reg.add<MyMove>("MyMove");
  registerMovementHandlers(cls);
  registerActionButtons(cls);
  // Only instance fields are listed here; the static progress record is not among them.
  cls.startFirst()
      .field(KELSO_FIELD(MyMove, pubMoney))
      .field(KELSO_FIELD(MyMove, Graviga))
      .field(KELSO_FIELD(MyMove, spanSWD))
      .field(KELSO_FIELD(MyMove, power))
      .field(KELSO_FIELD(MyMove, maxSpeed))
      .field(KELSO_FIELD(MyMove, powerZ))
      .field(KELSO_FIELD(MyMove, maxspeedZ))
      .field(KELSO_FIELD(MyMove, DIST))
      .field(KELSO_FIELD(MyMove, SwdObject))
      .field(KELSO_FIELD(MyMove, BomObj))
      .field(KELSO_FIELD(MyMove, FireObj))
      .field(KELSO_FIELD(MyMove, CureObj))
      .field(KELSO_FIELD(MyMove, sound1))
      .field(KELSO_FIELD(MyMove, sound2))
      .field(KELSO_FIELD(MyMove, sound3))
      .field(KELSO_FIELD(MyMove, ImgChange))
      .field(KELSO_FIELD(MyMove, MatChange))
      .field(KELSO_FIELD(MyMove, adUnitIdMov))
      .handler("GameStartJ", &MyMove::GameStartJ)
      .handler("LoadR", &MyMove::LoadR)
      .handler("Show", &MyMove::Show);
}

}  // namespace kelso
