#pragma once
// The doors and the keys that open them, and the gate to area 7: they are decided by their
// names in whichever scene they stand. The travel triggers are each area's own (area/area_data.h).
#include <span>

namespace kelso {

struct DoorRow {
  const char* name;
  int key;  // the least key level that opens it
};

// The gate leads on only when touched away from its middle span.
struct GateRow {
  const char* name;
  float spanFrom, spanTo;
  int next;
  int entryCode;
};

inline constexpr int kDoorKeySlot = 5;

std::span<const DoorRow> doorRows();
const GateRow& gate();

}  // namespace kelso
