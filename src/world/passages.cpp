// The passage, door and gate data. No two passages share an area and a room; area 7 leads back
// to area 6 from anywhere.
#include "world/passages.h"

#include <algorithm>
#include <iterator>

namespace kelso {
namespace {

const PassageRow kPassages[] = {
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
    {7, {0, 0, 0}, 6, 76, nullptr, kNoItemSlot, true},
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

constexpr DoorRow kDoors[] = {{"O-door1-3", 1}, {"O-door2-2", 2}, {"O-door3-2", 3}};

constexpr GateRow kGate{"torii13", 307.14f, 336.45f, 7, 67};

}  // namespace

std::span<const PassageRow> passageRows() {
  return kPassages;
}

const PassageRow* passageFor(int area, const Cell& cell) {
  auto row = std::find_if(std::begin(kPassages), std::end(kPassages),
                          [&](const PassageRow& p) { return p.area == area && (p.anyCell || p.cell == cell); });
  return row == std::end(kPassages) ? nullptr : &*row;
}

std::span<const DoorRow> doorRows() {
  return kDoors;
}

const GateRow& gate() {
  return kGate;
}

}  // namespace kelso
