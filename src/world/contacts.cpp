// Placeholder until the contact work lands (being written now).
#include "player/my_move.h"

namespace kelso {
void MyMove::onCollisionEnter(GameObject) {}
}  // namespace kelso
