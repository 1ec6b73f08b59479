#include "world/register_world.h"

#include "world/destroyz.h"

namespace kelso {

void registerWorldClasses(ClassRegistry& reg) {
  Destroyz::registerClass(reg);
}

}  // namespace kelso
