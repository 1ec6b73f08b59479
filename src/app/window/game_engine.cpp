/*
 * Builds an engine from the arguments: the preference store and advertising service are made first
 * and handed over in the config, then the game's classes, the templates and any progress file are
 * loaded in turn.
 */
#include "app/window/game_engine.h"

#include <limits>

#include "app/headless/progress_json.h"
#include "app/headless/runner.h"
#include "engine/ads/ad_settings.h"
#include "state/game_classes.h"

namespace kelso::window {

GameEngine makeGameEngine(const EngineArgs& args) {
  auto prefs = std::make_unique<FilePrefStore>(args.prefsDir);
  // In the window an advertisement stays up until the player closes its card.
  auto ads = std::make_unique<SimulatedAdService>(AdSettings::fromEnvironment(), 0.5f, std::numeric_limits<float>::infinity());
  GameEngine out;
  // Taken while the unique_ptrs still hold the objects; the moves below leave them null.
  out.prefs = prefs.get();
  out.ads = ads.get();

  EngineConfig cfg;
  cfg.dataDir = headless::dataDir();
  cfg.seed = args.seed;
  cfg.language = args.language;
  cfg.date = args.date;
  cfg.prefs = std::move(prefs);
  cfg.ads = std::move(ads);
  cfg.logSink = args.logSink;
  out.engine = std::make_unique<Engine>(std::move(cfg));
  registerGameClasses(out.engine->classes());
  out.engine->loadTemplates();
  if (!args.statePath.empty()) headless::loadProgressFile(args.statePath);
  return out;
}

}  // namespace kelso::window
