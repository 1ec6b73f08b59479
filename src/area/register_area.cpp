/*
 * Hands one class registry to the level data block and the director.
 */
#include "area/register_area.h"

#include "area/area_data.h"
#include "area/main_r.h"

namespace kelso {

void registerAreaClasses(ClassRegistry& reg) {
  AreaData::registerBlock(reg);
  MainR::registerClass(reg);
}

}  // namespace kelso
