// The swordsman picks up a coin. Only the scene's count changes; the class-wide coins follow at
// the next save or passage. The coin removes itself on the same touch.
#include "player/my_move.h"

namespace kelso {

void MyMove::TouchCoin(GameObject) {
  if (audioSource) audioSource->playOneShot(sound2);
  pubMoney += eMoney;
  WriteHud();
}

}  // namespace kelso
