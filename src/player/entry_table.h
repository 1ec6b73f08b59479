#pragma once
// Where the swordsman is put when a field scene starts with an entry code: the passages, the
// bonus teleports, the new game and the continues at the save points.
#include <span>

#include "platform/math.h"

namespace kelso {

struct EntryRow {
  int code;
  int area;  // the area the code lands in
  Vec3 position;
  const char* extra = nullptr;  // an object moved along, or none
  Vec3 extraPosition{};
};

std::span<const EntryRow> entryRows();
// The row of an entry code, or null for a code that places nobody (0, 444 after a death).
const EntryRow* entryRow(int code);

}  // namespace kelso
