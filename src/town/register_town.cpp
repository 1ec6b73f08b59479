#include "town/register_town.h"

#include "town/human.h"
#include "town/items.h"
#include "town/town_data.h"

namespace kelso {

void registerTownClasses(ClassRegistry& reg) {
  // A wrong entry in the town's tables stops the game at launch, not at the first word spoken.
  townData();
  Human::registerClass(reg);
  Items::registerClass(reg);
}

}  // namespace kelso
