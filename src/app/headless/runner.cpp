/*
 * Plays one run from start to end: loads the script if one is given, builds the engine on a
 * preference store, loads the scene, then steps a frame count fixed beforehand. Before each frame
 * the script cursor carries out the lines that are due, and after it the advertisement, the
 * recorder and the store's warnings are looked at. Exceptions from any of these stages travel up
 * to one place, where their type decides the exit code.
 */
#include "app/headless/runner.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/headless/dump.h"
#include "app/headless/game_engine.h"
#include "app/headless/progress_json.h"
#include "app/headless/recorder.h"
#include "app/headless/script_step.h"
#include "engine/environment.h"
#include "engine/prefs/data_folder.h"
#include "engine/prefs/storage_error.h"

namespace kelso::headless {

namespace {

// An explicit length wins, even when it cuts the script short. Otherwise a script whose last line
// is at 2 s runs for 3 s, so the effect of that line still plays out. A script holding only
// comments or blank lines counts as no script and gets 5 s.
double runSeconds(const Options& opts, const Script* script) {
  if (opts.seconds) return *opts.seconds;
  if (script && !script->lines.empty()) return script->lastTime() + kSecondsAfterLastLine;
  return kDefaultSecondsWithoutScript;
}

// `shown` belongs to the caller and counts the warnings already printed, so repeated calls print
// each one once.
void reportWarnings(const FilePrefStore& prefs, size_t& shown, std::ostream& err) {
  const auto& warnings = prefs.warnings();
  for (; shown < warnings.size(); ++shown) err << "kelso: " << warnings[shown] << "\n";
}

// Headless there is no card to look at: an advertisement that comes up is told on stderr.
void reportAd(const SimulatedAdService& ads, std::optional<std::string>& shown, double time, std::ostream& err) {
  // Comparing with the previous frame's unit reports an advertisement once, however many frames it
  // stays up. When it goes, `shown` becomes empty, so the same unit is reported again if it
  // returns.
  std::optional<std::string> now = ads.showingUnit();
  if (now && now != shown) err << "kelso: advertisement shown (" << *now << ") at " << time << " s\n";
  shown = std::move(now);
}

int runEngine(const Options& opts, ScriptCursor* script, std::ostream& log, std::ostream& err) {
  std::optional<std::filesystem::path> prefsFromCommandLine;
  if (!opts.prefsDir.empty()) prefsFromCommandLine = opts.prefsDir;
  const std::filesystem::path prefsDir = dataFolder(prefsFromCommandLine);

  EngineSetup setup;
  setup.seed = opts.seed;
  setup.language = opts.language ? *opts.language : systemLanguage();
  setup.date = opts.date ? *opts.date : localToday();
  setup.statePath = opts.statePath;
  // Each line is flushed, so that a run that dies still leaves its log for the bug report.
  setup.logSink = [&log](const std::string& line) { log << line << '\n' << std::flush; };
  // Opened before the preference store, so that it sees the folder as the run found it.
  std::optional<Recorder> recorder;
  if (!opts.recordPath.empty())
    recorder.emplace(opts.recordPath, RecordStart{opts.scene, setup.seed, setup.language, setup.date, setup.statePath, prefsDir},
                     otherFiles(opts));

  auto prefs = std::make_unique<FilePrefStore>(prefsDir);
  // Taken before the store is moved into the game below, because `prefs` is null after that and
  // the frame loop still has to read the warnings.
  FilePrefStore& prefsView = *prefs;
  size_t warningsShown = 0;
  reportWarnings(prefsView, warningsShown, err);
  GameEngine game = makeGameEngine(setup, std::move(prefs));
  Engine& engine = *game.engine;
  engine.loadSceneNow(opts.scene);

  const uint64_t frames = frameAt(runSeconds(opts, script ? &script->script() : nullptr));
  std::optional<std::string> adShown;
  for (uint64_t k = 0; k < frames; ++k) {
    // Before the frame, so that a key or contact from the script already counts in the frame it is
    // due for.
    if (script) script->runDue(engine, recorder ? &*recorder : nullptr);
    engine.frame(kFrameTime);
    reportAd(*game.ads, adShown, engine.time(), err);
    if (recorder) recorder->reached(engine.frameCount());
    reportWarnings(prefsView, warningsShown, err);
  }
  // Reached when the options give a shorter run than the script needs. These lines are only named
  // on `err`; the run still ends with kExitOk.
  if (script)
    for (size_t next = script->next(); next < script->script().lines.size(); ++next)
      err << "kelso: " << script->script().where(script->script().lines[next]) << ": not run, the run ended first\n";
  if (!opts.dumpPath.empty()) writeDump(engine, opts.dumpPath);
  return kExitOk;
}

}  // namespace

int reportFailure(std::ostream& err) {
  try {
    // Rethrows the exception being handled so that the clauses below can sort it by type. Without
    // a current exception this would end the program. The std::exception clause must stay last,
    // since clauses are tried in order and it would catch the specific types first.
    throw;
  } catch (const ScriptError& e) {
    err << "kelso: " << e.what() << "\n";
    return kExitUsage;
  } catch (const StepError& e) {
    err << "kelso: " << e.what() << "\n";
    return kExitUsage;
  } catch (const StateError& e) {
    err << "kelso: " << e.what() << "\n";
    return kExitUsage;
  } catch (const RecordError& e) {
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

int run(const Options& opts, std::ostream& log, std::ostream& err) {
  try {
    std::optional<ScriptCursor> script;
    // Loaded before anything else, so a bad script ends the run before the recorder or the
    // preference store is opened.
    if (!opts.scriptPath.empty()) script.emplace(loadScript(opts.scriptPath));
    return runEngine(opts, script ? &*script : nullptr, log, err);
  } catch (...) {
    return reportFailure(err);
  }
}

}  // namespace kelso::headless
