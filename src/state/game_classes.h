#pragma once
// Every behaviour class of the game, registered by name so that scenes and templates can attach them.
#include "platform/behaviour.h"

namespace kelso {

void registerGameClasses(ClassRegistry& reg);

}  // namespace kelso
