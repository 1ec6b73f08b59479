/*
 * Hands the registry to each behaviour class, which adds its own name and fields.
 */
#include "world/register_world.h"

#include "world/break_swd.h"
#include "world/burst_pieces.h"
#include "world/destroyz.h"

namespace kelso {

void registerWorldClasses(ClassRegistry& reg) {
  Destroyz::registerClass(reg);
  BreakSwd::registerClass(reg);
  BurstPieces::registerClass(reg);
}

}  // namespace kelso
