#include "bosses/register_bosses.h"

#include "bosses/egolem.h"
#include "bosses/emoon.h"

namespace kelso {

void registerBossClasses(ClassRegistry& reg) {
  Emoon::registerClass(reg);
  Egolem::registerClass(reg);
}

}  // namespace kelso
