#pragma once
// The saved game as one line of 39 comma-separated fields: items, treasures, area, sword level,
// coins, position, cure strength and hit points. Numbers always use "." whatever the locale.
#include <array>
#include <optional>
#include <string>

namespace kelso {

// The progress record's item and treasure slots, as the saved line holds them.
inline constexpr int kItemSlots = 10;
inline constexpr int kTreasureSlots = 20;

struct SavedRecord {
  std::array<int, kItemSlots> item{};
  std::array<int, kTreasureSlots> tres{};
  int aria = 0;
  int kenLV = 0;
  int money = 0;
  float posX = 0, posY = 0, posZ = 0;
  int mp = 0;
  float hp = 0;
  float maxhp = 0;

  bool operator==(const SavedRecord&) const = default;
};

inline constexpr int kSavedRecordFields = 39;

// Fixed point with exactly two decimals, half away from zero on the value as it reads
// (72 -> "72.00", -1.5 -> "-1.50", 1.005 -> "1.01"); a value that rounds to zero has no sign.
std::string formatFixed2(float v);
// Whole values without a decimal point ("40"), others in their shortest exact form ("40.5").
std::string formatGeneral(float v);

std::string formatSavedRecord(const SavedRecord& r);

// Either the record, or what is wrong with the text (e.g. "field 12 \"x\" is not a whole number").
struct SavedRecordParse {
  std::optional<SavedRecord> record;
  std::string fault;
};
SavedRecordParse parseSavedRecord(const std::string& text);

}  // namespace kelso
