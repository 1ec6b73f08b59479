#pragma once
// Every behaviour class of the game, registered by name so that scenes and templates can attach
// them. Each logic folder offers a register function for its own classes; only the program joins
// them, so that no logic folder depends on all the others.
#include "platform/behaviour.h"

namespace kelso {

void registerGameClasses(ClassRegistry& reg);

}  // namespace kelso
