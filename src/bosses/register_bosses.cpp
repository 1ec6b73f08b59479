/*
 * Passes one registry to the registerClass of seven boss classes in turn; a further boss needs
 * both its include and its own call here.
 */
#include "bosses/register_bosses.h"

#include "bosses/eakuma.h"
#include "bosses/efenix.h"
#include "bosses/egolem.h"
#include "bosses/elast.h"
#include "bosses/emedius.h"
#include "bosses/emon_r.h"
#include "bosses/emoon.h"

namespace kelso {

void registerBossClasses(ClassRegistry& reg) {
  Elast::registerClass(reg);
  EmonR::registerClass(reg);
  Emedius::registerClass(reg);
  Eakuma::registerClass(reg);
  Egolem::registerClass(reg);
  Efenix::registerClass(reg);
  Emoon::registerClass(reg);
}

}  // namespace kelso
