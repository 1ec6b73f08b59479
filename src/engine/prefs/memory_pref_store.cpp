/*
 * Keeps integers and texts in two maps; each setter erases the key from the other map, so a key
 * that is set holds one kind at a time.
 */
#include "engine/prefs/memory_pref_store.h"

#include <utility>

namespace kelso {

// Takes the maps as they are, without looking for a key present in both; decodePrefs rejects such
// a key before calling this.
MemoryPrefStore::MemoryPrefStore(IntMap ints, StringMap strings) : ints_(std::move(ints)), strings_(std::move(strings)) {}

int MemoryPrefStore::getInt(const std::string& key, int def) const {
  auto it = ints_.find(key);
  return it == ints_.end() ? def : it->second;
}

std::string MemoryPrefStore::getString(const std::string& key, const std::string& def) const {
  auto it = strings_.find(key);
  return it == strings_.end() ? def : it->second;
}

bool MemoryPrefStore::hasKey(const std::string& key) const {
  return ints_.count(key) != 0 || strings_.count(key) != 0;
}

void MemoryPrefStore::setInt(const std::string& key, int value) {
  strings_.erase(key);
  ints_[key] = value;
}

void MemoryPrefStore::setString(const std::string& key, const std::string& value) {
  ints_.erase(key);
  strings_[key] = value;
}

}  // namespace kelso
