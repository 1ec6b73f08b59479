#pragma once
// The engine of a window run, built as the headless runner builds its own: the game's classes
// and templates, the preference store on disk, the simulated advertising service.
// TODO: the headless runner builds the same engine inline; once it exposes this as
// headless::makeEngine, this file goes and the window calls that.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/simulated_ads.h"
#include "engine/engine.h"
#include "engine/prefs/file_pref_store.h"

namespace kelso::window {

struct EngineArgs {
  uint64_t seed = 1;
  Language language = Language::English;
  LocalDate date;
  std::filesystem::path prefsDir;  // resolved folder of prefs.json
  std::string statePath;           // optional progress record (--state)
  std::function<void(const std::string&)> logSink;
};

struct GameEngine {
  std::unique_ptr<Engine> engine;
  FilePrefStore* prefs = nullptr;     // owned by the engine
  SimulatedAdService* ads = nullptr;  // owned by the engine
};

// Builds the engine with the game's classes and templates loaded; no scene yet.
// Throws DataError, StorageError or StateError as the headless runner does.
GameEngine makeGameEngine(const EngineArgs& args);

}  // namespace kelso::window
