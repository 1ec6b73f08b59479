#pragma once
// The window's own settings (language, volume, keys), in settings.json beside the saves. The game's
// preference store holds only the keys the game fixes, so these live in their own file.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/window/key_bindings.h"
#include "platform/services.h"

namespace kelso::window {

struct Settings {
  std::optional<Language> language;  // unset: the system language
  float volume = 0.8f;               // 0 to 1
  KeyBindings keys;
};

struct SettingsFile {
  std::filesystem::path file;
  Settings settings;
  std::vector<std::string> warnings;  // for stderr: what was wrong with the file
};

// The settings in `bytes`; throws std::runtime_error naming the bad entry. A bad key binding
// only keeps its default, with a line in `warnings`, so that one key does not cost the others.
Settings parseSettings(const std::string& bytes, std::vector<std::string>* warnings = nullptr);

// Reads DIR/settings.json. A missing file gives the defaults; a damaged one is renamed aside
// (never overwritten) and reported, and the defaults are used.
SettingsFile loadSettings(const std::filesystem::path& dir);
// Replaces the file atomically; throws StorageError naming it.
void saveSettings(const SettingsFile& s);

}  // namespace kelso::window
