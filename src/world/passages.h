#pragma once
// The ways out of the areas: the travel triggers, decided by the area and the room the
// swordsman touches one in, the doors and the keys that open them, and the gate to area 7.
#include <span>

#include "area/cell.h"

namespace kelso {

inline constexpr int kNoItemSlot = -1;

struct PassageRow {
  int area;
  Cell cell;
  int next;
  int entryCode;
  const char* logLine = nullptr;
  int marksSlot = kNoItemSlot;  // an item slot set to 2 by taking this passage
  bool anyCell = false;
};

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

std::span<const PassageRow> passageRows();
// The row that a touch of a travel trigger in `cell` of `area` takes, or null.
const PassageRow* passageFor(int area, const Cell& cell);
std::span<const DoorRow> doorRows();
const GateRow& gate();

}  // namespace kelso
