#pragma once
// The preference file's text: {"ints": {key: integer, ...}, "strings": {key: text, ...}}.
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/memory_pref_store.h"

namespace kelso {

// Nothing when a key or a value is not valid UTF-8, which the file cannot hold.
std::optional<std::string> encodePrefs(const MemoryPrefStore& prefs);

// Nothing when the text is not such a file; `problem` then says what is wrong with it.
std::optional<MemoryPrefStore> decodePrefs(std::string_view text, std::string& problem);

}  // namespace kelso
