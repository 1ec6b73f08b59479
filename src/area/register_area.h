#pragma once
// The area director's classes, registered by name so that scenes can attach them.
#include "platform/behaviour.h"

namespace kelso {

void registerAreaClasses(ClassRegistry& reg);

}  // namespace kelso
