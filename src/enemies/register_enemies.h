#pragma once
// The ordinary enemy classes and the enemy shots, registered by name for templates and scenes.
#include "platform/behaviour.h"

namespace kelso {

void registerEnemyClasses(ClassRegistry& reg);

}  // namespace kelso
