#pragma once
// The engine the game's fixtures start from: headless, over the real data folder, with the
// game's classes registered and every log line kept in `log`. Templates are left for the
// fixture to load, after any classes of its own.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/game_classes.h"
#include "engine/engine.h"
#include "engine/prefs/memory_pref_store.h"

namespace kelso::testing {

inline std::unique_ptr<Engine> headlessGame(std::vector<std::string>& log,
                                            std::unique_ptr<PrefStore> prefs = std::make_unique<MemoryPrefStore>(),
                                            std::unique_ptr<AdService> ads = nullptr, uint64_t seed = 1) {
  EngineConfig cfg;
  cfg.dataDir = KELSO_DATA_DIR;
  cfg.seed = seed;
  cfg.prefs = std::move(prefs);
  cfg.ads = std::move(ads);
  cfg.logSink = [&log](const std::string& line) { log.push_back(line); };
  auto engine = std::make_unique<Engine>(std::move(cfg));
  registerGameClasses(engine->classes());
  return engine;
}

}  // namespace kelso::testing
