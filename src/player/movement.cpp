// Placeholder until the movement work lands (being written now).
#include "player/my_move.h"

namespace kelso {
void MyMove::update() {}
void MyMove::fixedUpdate() {}
void MyMove::onCollisionExit(GameObject) {}
}  // namespace kelso
