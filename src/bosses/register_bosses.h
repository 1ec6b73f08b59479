/*
 * Declares the one call that registers the boss classes.
 */
#pragma once
#include "platform/behaviour.h"

namespace kelso {

void registerBossClasses(ClassRegistry& reg);

}  // namespace kelso
