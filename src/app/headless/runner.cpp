#include "app/headless/runner.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/headless/dump.h"
#include "app/headless/progress_json.h"
#include "app/headless/script.h"
#include "engine/ads/simulated_ads.h"
#include "engine/engine.h"
#include "engine/environment.h"
#include "engine/prefs/data_folder.h"
#include "engine/prefs/file_pref_store.h"
#include "engine/prefs/storage_error.h"
#include "state/game_classes.h"
#include "state/names.h"

namespace kelso::headless {

namespace {

// A step that cannot be carried out (a missing object, a handler nobody has).
struct StepError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The frame at whose start the game time has reached `seconds`. Frame k starts at k / 60 s;
// the small slack keeps 0.1 s at frame 6 although 0.1 * 60 is not exact in binary.
uint64_t frameAt(double seconds) {
  return static_cast<uint64_t>(std::max(0.0, std::ceil(seconds * kFramesPerSecond - 1e-6)));
}

double runSeconds(const Options& opts, const Script* script) {
  if (opts.seconds) return *opts.seconds;
  if (script && !script->lines.empty()) return script->lastTime() + kSecondsAfterLastLine;
  return kDefaultSecondsWithoutScript;
}

GameObject needObject(Engine& engine, const Script& script, const ScriptLine& line, const std::string& name) {
  GameObject obj = engine.find(name);
  if (!obj) throw StepError(script.where(line) + ": scene \"" + engine.sceneName() + "\" has no active object \"" + name + "\"");
  return obj;
}

void runLine(Engine& engine, const Script& script, const ScriptLine& line) {
  switch (line.command) {
    case Command::Call:
      if (!engine.hasHandler(line.name))
        throw StepError(script.where(line) + ": no behaviour in scene \"" + engine.sceneName() + "\" has the handler \"" + line.name +
                        "\"");
      engine.pressHandler(line.name);
      break;
    case Command::Key:
      engine.setKey(line.key, line.down);
      break;
    case Command::Warp: {
      GameObject swordsman = needObject(engine, script, line, names::kSwordsman);
      swordsman.setPosition(line.position);
      if (RigidBody* rb = swordsman.rigidBody()) {
        rb->setVelocity(Vec3::zero());
        rb->setAngularVelocity(Vec3::zero());
      }
      break;
    }
    case Command::Touch:
    case Command::Trigger: {
      GameObject swordsman = needObject(engine, script, line, names::kSwordsman);
      GameObject other = needObject(engine, script, line, line.name);
      if (other == swordsman) throw StepError(script.where(line) + ": the swordsman cannot touch himself");
      engine.simulateContact(swordsman, other, line.command == Command::Trigger);
      break;
    }
  }
}

void reportWarnings(const FilePrefStore& prefs, size_t& shown, std::ostream& err) {
  const auto& warnings = prefs.warnings();
  for (; shown < warnings.size(); ++shown) err << "kelso: " << warnings[shown] << "\n";
}

int runEngine(const Options& opts, const Script* script, std::ostream& log, std::ostream& err) {
  std::optional<std::filesystem::path> prefsFromCommandLine;
  if (!opts.prefsDir.empty()) prefsFromCommandLine = opts.prefsDir;
  auto prefs = std::make_unique<FilePrefStore>(dataFolder(prefsFromCommandLine));
  FilePrefStore& prefsView = *prefs;
  size_t warningsShown = 0;
  reportWarnings(prefsView, warningsShown, err);

  EngineConfig cfg;
  cfg.dataDir = dataDir();
  cfg.seed = opts.seed;
  cfg.language = opts.language ? *opts.language : systemLanguage();
  cfg.date = opts.date ? *opts.date : localToday();
  cfg.prefs = std::move(prefs);
  // The simulated service behaves the same in every run, so runs repeat.
  cfg.ads = std::make_unique<SimulatedAdService>(AdSettings::fromEnvironment());
  // Each line is flushed, so that a run that dies still leaves its log for the bug report.
  cfg.logSink = [&log](const std::string& line) { log << line << '\n' << std::flush; };

  Engine engine(std::move(cfg));
  registerGameClasses(engine.classes());
  engine.loadTemplates();
  if (!opts.statePath.empty()) loadProgressFile(opts.statePath);
  engine.loadSceneNow(opts.scene);

  const uint64_t frames = frameAt(runSeconds(opts, script));
  size_t next = 0;
  for (uint64_t k = 0; k < frames; ++k) {
    for (; script && next < script->lines.size() && frameAt(script->lines[next].time) <= k; ++next)
      runLine(engine, *script, script->lines[next]);
    engine.frame(kFrameTime);
    reportWarnings(prefsView, warningsShown, err);
  }
  if (script)
    for (; next < script->lines.size(); ++next)
      err << "kelso: " << script->where(script->lines[next]) << ": not run, the run ended first\n";
  if (!opts.dumpPath.empty()) writeDump(engine, opts.dumpPath);
  return kExitOk;
}

}  // namespace

std::string dataDir() {
  if (auto fromEnv = envValue(systemEnv, "KELSO_DATA_DIR")) return *fromEnv;
  return KELSO_DATA_DIR;
}

int run(const Options& opts, std::ostream& log, std::ostream& err) {
  try {
    std::optional<Script> script;
    if (!opts.scriptPath.empty()) script = loadScript(opts.scriptPath);
    return runEngine(opts, script ? &*script : nullptr, log, err);
  } catch (const ScriptError& e) {
    err << "kelso: " << e.what() << "\n";
    return kExitUsage;
  } catch (const StepError& e) {
    err << "kelso: " << e.what() << "\n";
    return kExitUsage;
  } catch (const StateError& e) {
    err << "kelso: " << e.what() << "\n";
    return kExitUsage;
  } catch (const DataError& e) {
    err << "kelso: game data: " << e.what() << "\n";
    return kExitData;
  } catch (const StorageError& e) {
    err << "kelso: storage: " << e.what() << "\n";
    return kExitData;
  } catch (const std::exception& e) {
    err << "kelso: " << e.what() << "\n";
    return kExitFailure;
  }
}

}  // namespace kelso::headless
