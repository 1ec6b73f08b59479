#pragma once
// The engine of the benchmarks that play the real game: the game's classes and the templates of
// the data folder loaded, no scene yet.
#include <cstdint>
#include <memory>
#include <utility>

#include "app/game_classes.h"
#include "engine/engine.h"

namespace kelso {

inline std::unique_ptr<Engine> realDataEngine(uint64_t seed) {
  EngineConfig cfg;
  cfg.dataDir = KELSO_DATA_DIR;
  cfg.seed = seed;
  auto e = std::make_unique<Engine>(std::move(cfg));
  registerGameClasses(e->classes());
  e->loadTemplates();
  return e;
}

}  // namespace kelso
