#pragma once
// The player subsystem's behaviour classes besides MyMove, and the movement, sword and magic
// handlers that MyMove's registration adds.
#include "platform/behaviour.h"

namespace kelso {

class MyMove;

// ShowdMove (the sword wave), MagicBom (the bomb) and MagicFire (the fire ball).
void registerPlayerClasses(ClassRegistry& reg);
// The handlers the direction, sword, magic and select buttons call, and the arrow-key step.
void registerMovementHandlers(ClassBuilder<MyMove>& cls);

}  // namespace kelso
