// The save-point and bonus-object branches of the swordsman's contact handler.
#include "player/my_move.h"

namespace kelso {

// The save and bonus payouts come with the town services.
void MyMove::TouchSavePoint(GameObject) {}
void MyMove::TouchBonus(GameObject) {}

}  // namespace kelso
