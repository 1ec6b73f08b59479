#pragma once
// The behaviour classes of the town services, and the action-button handlers of the swordsman.
#include "platform/behaviour.h"

namespace kelso {

class MyMove;

void registerTownClasses(ClassRegistry& reg);
void registerActionButtons(ClassBuilder<MyMove>& cls);  // town/action_buttons.cpp

}  // namespace kelso
