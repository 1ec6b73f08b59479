// The swordsman's arrival in an area, from its scene's rules: the strength and coin value of its
// enemies, and where the entry code he came with puts him.
#include "area/area_data.h"
#include "player/my_move.h"
#include "state/names.h"

namespace kelso {

// Areas without them (3 holds no enemies; 17 and 18) keep the field's initial values.
void MyMove::TakeAreaStrength() {
  const AreaData* area = AreaData::of(world(), Aria);
  if (!area || !area->strength) return;
  Estr = *area->strength;
  eMoney = *area->coinValue;
}

void MyMove::PlaceByEntryCode() {
  const AreaData* area = AreaData::of(world(), Aria);
  const EntryRow* entry = area ? area->entry(AriaMove) : nullptr;
  // An unknown code (444 after a death) leaves him where the scene put him, and stays set.
  if (!entry) return;
  Need(names::kSwordsman).setPosition(entry->position);
  if (!entry->extra.empty()) Need(entry->extra).setPosition(entry->extraPosition);
  AriaMove = 0;
}

}  // namespace kelso
