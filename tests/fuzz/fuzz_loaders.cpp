#include "fuzz/fuzz_loaders.h"

#include <memory>
#include <string>
#include <vector>

#include "app/headless/progress_json.h"
#include "app/headless/script.h"
#include "app/window/settings.h"
#include "engine/engine.h"
#include "engine/prefs/pref_json.h"
#include "headless_game.h"
#include "player/my_move.h"

namespace kelso::fuzz {

namespace {

// What the engines log while one input loads; nobody reads it, and each input starts it anew
// so that a long fuzzing run does not grow it.
std::vector<std::string>& engineLog() {
  static std::vector<std::string> lines;
  return lines;
}

std::unique_ptr<Engine> freshEngine(bool withTemplates) {
  auto engine = testing::headlessGame(engineLog());
  if (withTemplates) engine->loadTemplates();
  return engine;
}

// Scenes load into one engine with the game's templates, as every scene of a run does.
Engine& sceneEngine() {
  static std::unique_ptr<Engine> engine = freshEngine(true);
  return *engine;
}

void load(Loader which, const std::string& text) {
  switch (which) {
    case Loader::Prefs: {
      std::string problem;
      decodePrefs(text, problem);
      return;
    }
    case Loader::Settings:
      window::parseSettings(text);
      return;
    case Loader::State:
      headless::applyProgressText(text, "fuzz.json");
      return;
    case Loader::Script:
      headless::parseScript(text, "fuzz.script");
      return;
    case Loader::Scene:
      sceneEngine().loadSceneText(text, "Fuzz", "fuzz.json");
      return;
    case Loader::Templates: {
      auto engine = freshEngine(false);
      engine->addTemplates(text, "fuzz.json");
      engine->checkTemplates();
      return;
    }
    case Loader::Count:
      break;
  }
}

}  // namespace

Loader pickedLoader(std::string_view input) {
  return static_cast<Loader>(static_cast<unsigned char>(input[0]) % static_cast<unsigned>(Loader::Count));
}

void fuzzLoaders(std::string_view input) {
  if (input.empty()) return;
  const Loader which = pickedLoader(input);
  MyMove::resetProgress();
  engineLog().clear();
  try {
    load(which, std::string(input.substr(1)));
  } catch (const nlohmann::json::exception&) {
    throw;  // the library's own words would reach the player
  } catch (const DataError&) {
  } catch (const headless::StateError&) {
  } catch (const headless::ScriptError&) {
  } catch (const std::runtime_error&) {
    // The settings' own refusals; the other loaders raise only the kinds above.
    if (which != Loader::Settings) throw;
  }
}

}  // namespace kelso::fuzz
