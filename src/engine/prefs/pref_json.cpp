/*
 * Turns a MemoryPrefStore into JSON text and back. Decoding is all or nothing: the shape is
 * checked first, then each entry as it goes into local maps, and a store is built from them only
 * once every entry has passed.
 */
#include "engine/prefs/pref_json.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/json_text.h"

namespace kelso {

using nlohmann::json;

std::optional<std::string> encodePrefs(const MemoryPrefStore& prefs) {
  json doc = {{"ints", json::object()}, {"strings", json::object()}};
  for (const auto& [key, value] : prefs.ints()) doc["ints"][key] = value;
  for (const auto& [key, value] : prefs.strings()) doc["strings"][key] = value;
  // The library checks UTF-8 when dumping, not when assigning, so bad bytes taken in above raise
  // their error here.
  try {
    return doc.dump(2) + "\n";
  } catch (const json::type_error&) {
    return std::nullopt;
  }
}

namespace {

std::string quoted(const std::string& key) {
  return json(key).dump();
}

bool fitsInt(const json& value) {
  // An unsigned value also counts as is_number_integer, so it is tested first:
  // 18446744073709551615 read as int64_t would become -1 and pass.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
  if (value.is_number_integer()) {
    auto v = value.get<std::int64_t>();
    return v >= INT_MIN && v <= INT_MAX;
  }
  // A floating-point number is refused even when whole, such as 3.0.
  return false;
}

}  // namespace

std::optional<MemoryPrefStore> decodePrefs(std::string_view text, std::string& problem) {
  json doc;
  try {
    doc = parseJsonText(text);
  } catch (const JsonTextError& e) {
    problem = e.what();
    return std::nullopt;
  }
  if (!doc.is_object() || doc.size() != 2 || !doc.contains("ints") || !doc.contains("strings") || !doc["ints"].is_object() ||
      !doc["strings"].is_object()) {
    problem = R"(expected an object with the members "ints" and "strings", each an object)";
    return std::nullopt;
  }
  MemoryPrefStore::IntMap ints;
  MemoryPrefStore::StringMap strings;
  for (const auto& [key, value] : doc["ints"].items()) {
    if (!fitsInt(value)) {
      problem = R"(the "ints" entry )" + quoted(key) + " is not an integer of the store's range";
      return std::nullopt;
    }
    ints.emplace(key, value.get<int>());
  }
  for (const auto& [key, value] : doc["strings"].items()) {
    if (!value.is_string()) {
      problem = R"(the "strings" entry )" + quoted(key) + " is not a text";
      return std::nullopt;
    }
    // Works because `ints` is already complete here; the store's constructor would accept the
    // duplicate.
    if (ints.count(key) != 0) {
      problem = "the key " + quoted(key) + " is both an integer and a text";
      return std::nullopt;
    }
    strings.emplace(key, value.get<std::string>());
  }
  return MemoryPrefStore(std::move(ints), std::move(strings));
}

}  // namespace kelso
