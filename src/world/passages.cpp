// The door and gate data.
#include "world/passages.h"

namespace kelso {
namespace {

constexpr DoorRow kDoors[] = {{"O-door1-3", 1}, {"O-door2-2", 2}, {"O-door3-2", 3}};

constexpr GateRow kGate{"torii13", 307.14f, 336.45f, 7, 67};

}  // namespace

std::span<const DoorRow> doorRows() {
  return kDoors;
}

const GateRow& gate() {
  return kGate;
}

}  // namespace kelso
