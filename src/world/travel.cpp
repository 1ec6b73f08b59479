// Doors and passages: a door opens for a good enough key, the gate of area 13 leads to area 7,
// and a travel trigger sends the swordsman on by the area and the room he touches it in.
#include <algorithm>
#include <iterator>
#include <utility>

#include "player/my_move.h"
#include "state/names.h"

namespace kelso {
namespace {

constexpr int kKeySlot = 5;

// The gate leads on only when touched away from its middle span.
constexpr char kGate[] = "torii13";
constexpr float kGateSpanFrom = 307.14f, kGateSpanTo = 336.45f;
constexpr int kGateArea = 7, kGateEntryCode = 67;

struct Door {
  const char* name;
  int key;  // the least key level that opens it
};
constexpr Door kDoors[] = {{"O-door1-3", 1}, {"O-door2-2", 2}, {"O-door3-2", 3}};

constexpr int kNone = -1;
struct Passage {
  int area;
  int cell[3];
  int next;
  int entryCode;
  const char* logLine = nullptr;
  int marksSlot = kNone;  // an item slot set to 2 by taking this passage
  bool anyCell = false;
};
// No two rows share an area and a room; area 7 leads back to area 6 from anywhere.
const Passage kPassages[] = {
    {1, {5, 0, 4}, 2, 12, "gogogo1"},
    {1, {0, 1, 6}, 12, 112},
    {2, {1, 0, 0}, 1, 21, "gogogo2"},
    {2, {12, 0, 5}, 3, 23, "gogogo3"},
    {3, {1, 0, 2}, 2, 32, "gogogo4"},
    {3, {7, 0, 1}, 4, 34, "gogogo5"},
    {3, {5, 0, 3}, 8, 38},
    {4, {1, 0, 0}, 3, 43, "gogogo6"},
    {4, {0, 0, 5}, 5, 45, "gogogo7"},
    {4, {3, 0, 5}, 6, 46},
    {4, {7, 0, 4}, 11, 411},
    {5, {1, 0, 0}, 4, 54, "gogogo8"},
    {5, {3, 0, 3}, 4, 54, "gogogo9"},
    {6, {5, 0, 0}, 4, 64},
    {6, {0, 0, 4}, 8, 68},
    {7, {0, 0, 0}, 6, 76, nullptr, kNone, true},
    {8, {6, 0, 2}, 6, 86},
    {8, {0, 0, 2}, 9, 89},
    {8, {0, 0, 0}, 3, 83},
    {8, {4, 0, 0}, 13, 813},
    {9, {6, 0, 2}, 8, 98},
    {9, {5, 0, 4}, 10, 910},
    {9, {0, 0, 3}, 14, 914},
    {10, {1, 0, 0}, 9, 109},
    {10, {4, 2, 3}, 9, 109},
    {11, {0, 0, 0}, 4, 114},
    {11, {2, 2, 10}, 4, 114},
    {12, {2, 0, 0}, 1, 121},
    {12, {4, 0, 4}, 1, 121},
    {13, {1, 0, 0}, 8, 138},
    {13, {5, 2, 3}, 8, 138},
    {13, {0, 3, 3}, 8, 138},
    {14, {5, 0, 0}, 9, 149},
    {14, {5, 4, 3}, 15, 1415, nullptr, 9},
    {15, {2, 0, 0}, 9, 149},
    {15, {1, 1, 3}, 16, 1516},
    {16, {3, 0, 0}, 15, 1615},
    {16, {0, 4, 7}, 17, 1617},
};

}  // namespace

void MyMove::TouchDoor(GameObject other) {
  if (Item[kKeySlot] == 0) return;
  if (other.name() == kGate) {
    float x = other.position().x;
    if (x < kGateSpanFrom || x > kGateSpanTo) {
      AriaMove = kGateEntryCode;
      Aria = kGateArea;
      world().loadScene(names::fieldScene(kGateArea));
    }
    return;
  }
  // A door whose key is not held yet stays, without a word.
  for (const Door& d : kDoors)
    if (other.name() == d.name && Item[kKeySlot] >= d.key) world().destroy(other);
}

void MyMove::TouchTravel(GameObject) {
  // A pending entry code means the cell fields already hold the room to decide by.
  if (AriaMove == 0) ComputeCell();
  Money = pubMoney;
  auto row = std::find_if(std::begin(kPassages), std::end(kPassages), [this](const Passage& p) {
    return p.area == Aria && (p.anyCell || (p.cell[0] == itiX && p.cell[1] == itiY && p.cell[2] == itiZ));
  });
  if (row == std::end(kPassages)) {
    const std::pair<const char*, int> lines[] = {{"itiX", itiX}, {"itiY", itiY}, {"itiZ", itiZ}, {"Aria", Aria}, {"AriaMove", AriaMove}};
    for (const auto& [label, value] : lines) world().log(label + std::to_string(value));
    return;
  }
  AriaMove = row->entryCode;
  Aria = row->next;
  if (row->marksSlot != kNone) Item[row->marksSlot] = 2;
  if (row->logLine) world().log(row->logLine);
  world().loadScene(names::fieldScene(row->next));
}

}  // namespace kelso
