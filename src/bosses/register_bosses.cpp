#include "bosses/register_bosses.h"

#include "bosses/emoon.h"

namespace kelso {

void registerBossClasses(ClassRegistry& reg) {
  Emoon::registerClass(reg);
}

}  // namespace kelso
