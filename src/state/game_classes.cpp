/*
 * Hands one registry to each listed class, which then registers itself.
 */
#include "state/game_classes.h"

#include "player/auto_destroy.h"
#include "player/my_move.h"

namespace kelso {

void registerGameClasses(ClassRegistry& reg) {
  MyMove::registerClass(reg);
  AutoDestroy::registerClass(reg);
}

}  // namespace kelso
