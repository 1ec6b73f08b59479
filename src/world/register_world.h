#pragma once
// The behaviour classes of the world objects, registered by name for scenes and templates.
#include "platform/behaviour.h"

namespace kelso {

void registerWorldClasses(ClassRegistry& reg);

}  // namespace kelso
