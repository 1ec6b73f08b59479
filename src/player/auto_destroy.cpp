/*
 * Schedules the object's removal once, at start, so changing `life` afterwards has no effect.
 */
#include "player/auto_destroy.h"

#include "platform/world.h"

namespace kelso {

void AutoDestroy::start() {
  world().destroy(gameObject(), life);
}

void AutoDestroy::registerClass(ClassRegistry& reg) {
  reg.add<AutoDestroy>("AutoDestroy").field("life", &AutoDestroy::life);
}

}  // namespace kelso
