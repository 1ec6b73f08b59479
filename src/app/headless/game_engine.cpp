/*
 * Assembles a ready engine in a fixed order: the services go into the configuration, the
 * configuration into the engine, and only then come the classes, the templates that name them and
 * the optional progress record.
 */
#include "app/headless/game_engine.h"

#include "app/game_classes.h"
#include "app/headless/progress_json.h"
#include "app/headless/runner.h"
#include "engine/ads/ad_settings.h"

namespace kelso::headless {

GameEngine makeGameEngine(const EngineSetup& setup, std::unique_ptr<FilePrefStore> prefs) {
  // The simulated service behaves the same in every run, so runs repeat.
  auto ads = std::make_unique<SimulatedAdService>(AdSettings::fromEnvironment(), 0.5f, setup.adShowSeconds);
  GameEngine out;
  // Taken before the moves below, which leave `prefs` and `ads` null; the objects themselves stay
  // at the same address.
  out.prefs = prefs.get();
  out.ads = ads.get();

  EngineConfig cfg;
  cfg.dataDir = dataDir();
  cfg.seed = setup.seed;
  cfg.language = setup.language;
  cfg.date = setup.date;
  cfg.prefs = std::move(prefs);
  cfg.ads = std::move(ads);
  cfg.logSink = setup.logSink;
  out.engine = std::make_unique<Engine>(std::move(cfg));
  registerGameClasses(out.engine->classes());
  out.engine->loadTemplates();
  if (!setup.statePath.empty()) loadProgressFile(setup.statePath);
  return out;
}

}  // namespace kelso::headless
