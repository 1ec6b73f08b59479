/*
 * Loads, checks and saves the window's settings as JSON. loadSettings reads the file and hands its
 * bytes to parseSettings, which is strict: an unknown entry or a bad value throws, and the whole
 * file is then set aside. Problems end up as warnings in the returned SettingsFile, whose path
 * saveSettings later writes to.
 */
#include "app/window/settings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/environment.h"
#include "engine/json_text.h"
#include "engine/prefs/durable_file.h"
#include "engine/prefs/storage_error.h"

namespace kelso::window {

Settings parseSettings(const std::string& bytes, std::vector<std::string>* warnings) {
  std::vector<std::string> ignored;
  nlohmann::json j = parseJsonText(bytes);
  if (!j.is_object()) throw std::runtime_error("expected an object");
  Settings s;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "language") {
      // is_string comes first because get<std::string> on another type would throw the JSON
      // library's own error instead of this message.
      if (!it->is_string() || !parseLanguage(it->get<std::string>())) throw std::runtime_error("\"language\": expected \"ja\" or \"en\"");
      s.language = parseLanguage(it->get<std::string>());
    } else if (it.key() == "volume") {
      if (!it->is_number() || it->get<double>() < 0 || it->get<double>() > 1)
        throw std::runtime_error("\"volume\": expected a number from 0 to 1");
      s.volume = it->get<float>();
    } else if (it.key() == "keys") {
      s.keys = parseKeyBindings(*it, warnings ? *warnings : ignored);
    } else {
      throw std::runtime_error("unknown entry \"" + it.key() + "\"");
    }
  }
  return s;
}

SettingsFile loadSettings(const std::filesystem::path& dir) {
  SettingsFile out;
  out.file = dir / "settings.json";
  FileRead read = readWholeFile(out.file);
  if (read.status == FileRead::Status::Missing) return out;
  std::string problem = read.error;
  if (read.status == FileRead::Status::Ok) {
    try {
      std::vector<std::string> keyWarnings;
      // The assignment happens only if parsing succeeds, so after a throw out.settings still holds
      // the defaults, even when earlier entries were good.
      out.settings = parseSettings(read.bytes, &keyWarnings);
      for (const std::string& w : keyWarnings) out.warnings.push_back(out.file.string() + ": " + w);
      return out;
    } catch (const std::exception& e) {
      problem = e.what();
    }
  }
  std::string outcome = "using the default settings";
  try {
    // If moveAside throws, outcome has not been assigned yet, so the handler can still append the
    // plain default text.
    outcome = "kept as " + moveAside(out.file).string() + "; " + outcome;
  } catch (const StorageError& e) {
    outcome = std::string("could not be kept aside (") + e.what() + "); " + outcome;
  }
  out.warnings.push_back(out.file.string() + ": " + problem + "; " + outcome);
  return out;
}

void saveSettings(const SettingsFile& s) {
  nlohmann::ordered_json j;
  // An unset language is left out, so the next load leaves it unset too and does not fix a choice
  // the player never made.
  if (s.settings.language) j["language"] = *s.settings.language == Language::Japanese ? "ja" : "en";
  // A volume of 1.2 is written as 1, which parseSettings accepts.
  j["volume"] = std::clamp(s.settings.volume, 0.0f, 1.0f);
  if (nlohmann::ordered_json keys = keyBindingsJson(s.settings.keys); !keys.empty()) j["keys"] = keys;
  replaceFileDurably(s.file, j.dump(2) + "\n");
}

}  // namespace kelso::window
