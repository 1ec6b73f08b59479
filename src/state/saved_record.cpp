/*
 * Turns a progress record into one line of comma-separated text and back. The text carries no
 * field names, so the writer's order, the position enum and the kind of each position must change
 * together. Reading splits the text, checks the field count, then checks and converts each field
 * by its kind. A record is built only after every field has passed; otherwise the first fault
 * comes back as text.
 */
#include "state/saved_record.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#include "platform/decimal.h"

namespace kelso {
namespace {

enum class Kind { Int, Decimal };

// The positions of the fields after the item and treasure slots.
enum Field : int { kAria = kItemSlots + kTreasureSlots, kKenLV, kMoney, kPosX, kPosY, kPosZ, kMp, kHp, kMaxhp, kFieldsEnd };
// A field added to the enum without raising the shared count stops the build here.
static_assert(kFieldsEnd == kSavedRecordFields);

// The kind of each field, by position.
constexpr Kind kindOf(int field) {
  // The magic points lie between the positions and the hit points but are whole, so the decimals
  // form two separate ranges.
  return (field >= kPosX && field <= kPosZ) || field >= kHp ? Kind::Decimal : Kind::Int;
}

// Adds one unit in the last place of a string of decimal digits; returns false on overflow out of it.
bool incrementDigits(std::string& digits) {
  // Carries from the right: "199" becomes "200". "999" becomes "000" with false, and the caller
  // must then put a 1 in front.
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return true;
    }
    *it = '0';
  }
  return false;
}

bool allDigits(std::string_view s) {
  // Refusing an empty run is what rejects an empty field, a lone "-", "5." and ".5".
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// -?digits
bool isWholeNumberText(std::string_view s) {
  if (!s.empty() && s.front() == '-') s.remove_prefix(1);
  return allDigits(s);
}

// -?digits(.digits)?
bool isDecimalText(std::string_view s) {
  if (!s.empty() && s.front() == '-') s.remove_prefix(1);
  auto dot = s.find('.');
  if (dot == std::string_view::npos) return allDigits(s);
  return allDigits(s.substr(0, dot)) && allDigits(s.substr(dot + 1));
}

std::string quoted(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

std::string fieldFault(int field, std::string_view text, const char* what) {
  return "field " + std::to_string(field) + " " + quoted(text) + " " + what;
}

// Parses one field into `out`; returns the fault text, empty when it is fine.
template <class T>
std::string parseNumber(int field, std::string_view text, T& out) {
  bool whole = std::is_integral_v<T>;
  // The shape is tested before conversion, so a plus sign, spaces, an exponent or "nan" never
  // reaches the number readers.
  if (!(whole ? isWholeNumberText(text) : isDecimalText(text)))
    return fieldFault(field, text, whole ? "is not a whole number" : "is not a decimal number");
  DecimalFault fault = DecimalFault::none;
  if constexpr (std::is_integral_v<T>) {
    auto res = std::from_chars(text.data(), text.data() + text.size(), out);
    if (res.ec == std::errc::result_out_of_range)
      fault = DecimalFault::outOfRange;
    else if (res.ec != std::errc() || res.ptr != text.data() + text.size())
      fault = DecimalFault::invalid;
  } else {
    fault = readDecimal(text, out, DecimalForm::fixed);
  }
  if (fault == DecimalFault::outOfRange) return fieldFault(field, text, "is out of range");
  if (fault != DecimalFault::none) return fieldFault(field, text, "is not a number");
  return {};
}

std::vector<std::string_view> splitAtCommas(std::string_view text) {
  std::vector<std::string_view> parts;
  for (;;) {
    auto comma = text.find(',');
    // Without a comma the count is npos and the whole rest is taken. "1,,2" gives three parts, the
    // middle one empty. The parts are views, so the text must outlive them.
    parts.push_back(text.substr(0, comma));
    if (comma == std::string_view::npos) return parts;
    text.remove_prefix(comma + 1);
  }
}

}  // namespace

std::string formatFixed2(float v) {
  // A position that is not a number would make the whole record unreadable; store the origin.
  if (!std::isfinite(v)) v = 0;
  std::string s = shortestFixed(std::fabs(v));
  auto dot = s.find('.');
  std::string intPart = s.substr(0, dot);
  std::string frac = dot == std::string::npos ? "" : s.substr(dot + 1);
  // At least three decimals are needed, because the third decides the rounding: "5" gets "000".
  frac.resize(std::max<size_t>(frac.size(), 3), '0');
  std::string digits = intPart + frac.substr(0, 2);
  // With "9.996" the digits "999" round up to "000", the 1 goes in front, and "1000" is written as
  // "10.00".
  if (frac[2] >= '5' && !incrementDigits(digits)) digits.insert(digits.begin(), '1');
  // Tested after rounding, so -0.004 gives "0.00" without a sign.
  bool zero = digits.find_first_not_of('0') == std::string::npos;
  std::string out = (v < 0 && !zero) ? "-" : "";
  out += digits.substr(0, digits.size() - 2) + "." + digits.substr(digits.size() - 2);
  return out;
}

std::string formatGeneral(float v) {
  if (v == 0) v = 0;  // no "-0"
  return shortestFixed(v);
}

std::string formatSavedRecord(const SavedRecord& r) {
  std::string out;
  auto whole = [&out](int v) { out += std::to_string(v) + ","; };
  for (int v : r.item) whole(v);
  for (int v : r.tres) whole(v);
  whole(r.aria);
  whole(r.kenLV);
  whole(r.money);
  out += formatFixed2(r.posX) + ",";
  out += formatFixed2(r.posY) + ",";
  out += formatFixed2(r.posZ) + ",";
  whole(r.mp);
  out += formatGeneral(r.hp) + ",";
  // No comma follows the last field, since it would read back as one field too many.
  out += formatGeneral(r.maxhp);
  return out;
}

SavedRecordParse parseSavedRecord(const std::string& text) {
  if (text.empty()) return {std::nullopt, "it is empty"};
  std::vector<std::string_view> parts = splitAtCommas(text);
  if (parts.size() != kSavedRecordFields)
    return {std::nullopt, "it has " + std::to_string(parts.size()) + " fields, " + std::to_string(kSavedRecordFields) + " expected"};

  // Both arrays are indexed by field position and only the one matching the kind is filled.
  // Reading a field from the other array below would silently give 0.
  std::array<int, kSavedRecordFields> ints{};
  std::array<float, kSavedRecordFields> decimals{};
  for (int i = 0; i < kSavedRecordFields; ++i) {
    std::string fault = kindOf(i) == Kind::Int ? parseNumber(i, parts[i], ints[i]) : parseNumber(i, parts[i], decimals[i]);
    if (!fault.empty()) return {std::nullopt, fault};
  }

  SavedRecord r;
  for (int i = 0; i < kItemSlots; ++i) r.item[i] = ints[i];
  for (int i = 0; i < kTreasureSlots; ++i) r.tres[i] = ints[kItemSlots + i];
  r.aria = ints[kAria];
  r.kenLV = ints[kKenLV];
  r.money = ints[kMoney];
  r.posX = decimals[kPosX];
  r.posY = decimals[kPosY];
  r.posZ = decimals[kPosZ];
  r.mp = ints[kMp];
  r.hp = decimals[kHp];
  r.maxhp = decimals[kMaxhp];
  return {r, {}};
}

}  // namespace kelso
