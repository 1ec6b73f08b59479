// Doors and passages: a door opens for a good enough key, the gate of area 13 leads to area 7,
// and a travel trigger sends the swordsman on by the area and the room he touches it in.
#include <utility>

#include "area/area_data.h"
#include "player/my_move.h"
#include "state/names.h"
#include "world/passages.h"

namespace kelso {

void MyMove::TouchDoor(GameObject other) {
  if (Item[kDoorKeySlot] == 0) return;
  const GateRow& g = gate();
  if (other.name() == g.name) {
    float x = other.position().x;
    if (x < g.spanFrom || x > g.spanTo) {
      AriaMove = g.entryCode;
      Aria = g.next;
      world().loadScene(names::fieldScene(g.next));
    }
    return;
  }
  // A door whose key is not held yet stays, without a word.
  for (const DoorRow& d : doorRows())
    if (other.name() == d.name && Item[kDoorKeySlot] >= d.key) world().destroy(other);
}

void MyMove::TouchTravel(GameObject) {
  // A pending entry code means the cell fields already hold the room to decide by.
  if (AriaMove == 0) ComputeCell();
  Money = pubMoney;
  const AreaData* area = AreaData::of(world(), Aria);
  const PassageRow* row = area ? area->passageAt({itiX, itiY, itiZ}) : nullptr;
  if (!row) {
    const std::pair<const char*, int> lines[] = {{"itiX", itiX}, {"itiY", itiY}, {"itiZ", itiZ}, {"Aria", Aria}, {"AriaMove", AriaMove}};
    for (const auto& [label, value] : lines) world().log(label + std::to_string(value));
    return;
  }
  AriaMove = row->entryCode;
  Aria = row->next;
  if (row->marksSlot != kNoItemSlot) Item[row->marksSlot] = 2;
  if (!row->logLine.empty()) world().log(row->logLine);
  world().loadScene(names::fieldScene(row->next));
}

}  // namespace kelso
