#pragma once
// The engine as every run of the game builds it: the game's classes and templates, the
// preference store on disk, the simulated advertising service and, when asked, a progress
// record loaded before the first scene. Headless runs and the window share it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/simulated_ads.h"
#include "engine/engine.h"
#include "engine/prefs/file_pref_store.h"

namespace kelso::headless {

struct EngineSetup {
  uint64_t seed = 1;
  Language language = Language::English;
  LocalDate date;
  std::string statePath;  // optional progress record (--state)
  std::function<void(const std::string&)> logSink;
  // How long a simulated advertisement stays up; the window keeps it until its card is closed.
  float adShowSeconds = 3.0f;
};

struct GameEngine {
  std::unique_ptr<Engine> engine;
  FilePrefStore* prefs = nullptr;     // owned by the engine
  SimulatedAdService* ads = nullptr;  // owned by the engine
};

// Builds the engine over `prefs` (opened by the caller, who reports its warnings first) with
// the game's classes and templates loaded; no scene yet. Throws DataError, StorageError or
// StateError.
GameEngine makeGameEngine(const EngineSetup& setup, std::unique_ptr<FilePrefStore> prefs);

}  // namespace kelso::headless
