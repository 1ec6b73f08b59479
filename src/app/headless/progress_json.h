#pragma once
// The progress record as JSON: read from --state files and written into dumps, one table of
// fields for both so that the two always agree on keys and kinds.
#include <string>

#include <nlohmann/json.hpp>

namespace kelso::headless {

// Message names the file and the key.
struct StateError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The record's fields in declaration order, as {"Aria": 0, "KenLV": 1, ...}.
nlohmann::ordered_json progressToJson();

// Sets the record from a JSON object: the values of a fresh launch, then every key given.
// Nothing is changed when a key is unknown or has a value of the wrong kind.
void applyProgressJson(const nlohmann::json& state, const std::string& file);
// The same from the text of `file`; every error is a StateError naming the file.
void applyProgressText(const std::string& text, const std::string& file);
void loadProgressFile(const std::string& path);

// A float as the shortest decimal that reads back to the same float (0.71f is written 0.71).
nlohmann::ordered_json floatToJson(float f);

}  // namespace kelso::headless
