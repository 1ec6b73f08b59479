#include "area/register_area.h"

#include "area/main_r.h"

namespace kelso {

void registerAreaClasses(ClassRegistry& reg) {
  MainR::registerClass(reg);
}

}  // namespace kelso
