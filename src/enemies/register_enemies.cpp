/*
 * Passes one registry through the registerClass() of each enemy and shot class, which adds its own
 * entry there.
 */
#include "enemies/register_enemies.h"

#include "enemies/ecobra.h"
#include "enemies/ehaniwa.h"
#include "enemies/ehuwa.h"
#include "enemies/ekiman.h"
#include "enemies/ekinoko.h"
#include "enemies/eslme.h"
#include "enemies/etama_a.h"
#include "enemies/etama_b.h"
#include "enemies/etama_cir.h"
#include "enemies/etonbo.h"
#include "enemies/eufo.h"
#include "enemies/evazz.h"
#include "enemies/ewood.h"

namespace kelso {

// Fills the caller's registry in place. A new enemy class needs its header included above and its
// own call here.
void registerEnemyClasses(ClassRegistry& reg) {
  Eslme::registerClass(reg);
  Ewood::registerClass(reg);
  Ehaniwa::registerClass(reg);
  Etonbo::registerClass(reg);
  Ecobra::registerClass(reg);
  Ekiman::registerClass(reg);
  Eufo::registerClass(reg);
  Ekinoko::registerClass(reg);
  Ehuwa::registerClass(reg);
  Evazz::registerClass(reg);
  EtamaB::registerClass(reg);
  EtamaA::registerClass(reg);
  EtamaCir::registerClass(reg);
}

}  // namespace kelso
