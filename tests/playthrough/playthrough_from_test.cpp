// For working on the route: plays it from a given leg over a given record, without the legs
// before it. Disabled, so the suite never takes it for the proof; the proof is the whole run from
// New Game in playthrough_test.cpp. Run it with
//   KELSO_ROUTE_FROM=<leg index> KELSO_ROUTE_STATE=<record.json> build/tests/kelso_tests
// --gtest_also_run_disabled_tests --gtest_filter='*FromALeg*'
// where the record is a --state file whose AriaMove is the entry code to arrive by (KELSO_ROUTE
// may name another route file, KELSO_ROUTE_SEED another seed).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "app/headless/game_engine.h"
#include "app/headless/progress_json.h"
#include "player/my_move.h"
#include "playthrough/player_bot.h"

namespace kelso::testing {
namespace {

namespace fs = std::filesystem;

TEST(PlaythroughForDevelopment, DISABLED_FromALegOverAGivenRecord) {
  const char* from = std::getenv("KELSO_ROUTE_FROM");
  const char* state = std::getenv("KELSO_ROUTE_STATE");
  ASSERT_TRUE(from && state) << "set KELSO_ROUTE_FROM and KELSO_ROUTE_STATE";
  const char* file = std::getenv("KELSO_ROUTE");
  const Route route = loadRoute(file ? file : (fs::path(KELSO_PLAYTHROUGH_DIR) / "route.json").string());
  const size_t leg = std::stoul(from);
  ASSERT_LT(leg, route.legs.size());

  const fs::path prefs = fs::temp_directory_path() / ("kelso-route-from-" + std::to_string(::getpid()));
  fs::remove_all(prefs);
  fs::create_directories(prefs);
  MyMove::resetProgress();
  headless::EngineSetup setup;
  // Another seed (KELSO_ROUTE_SEED) tries the legs over other draws of the game's chances.
  const char* seed = std::getenv("KELSO_ROUTE_SEED");
  setup.seed = seed ? std::stoul(seed) : 1;
  setup.language = Language::English;
  setup.date = {4, 1};
  headless::GameEngine game = headless::makeGameEngine(setup, std::make_unique<FilePrefStore>(prefs));
  headless::loadProgressFile(state);
  ASSERT_EQ(MyMove::Aria, route.legs[leg].area) << "the record's Aria is not the leg's area";
  game.engine->loadSceneNow(route.legs[leg].scene);

  headless::Recorder script((prefs / "from.script").string(), {route.legs[leg].scene, setup.seed, Language::English, {4, 1}, state, prefs});
  PlayerBot bot(*game.engine, script);
  RoutePlace place{leg, 0};
  while (std::optional<RoutePlace> saved = bot.play(route, place)) place = *saved;
  std::cout << bot.table() << "the presses are in " << (prefs / "from.script") << "\n";
  EXPECT_EQ(bot.failure(), "");
}

}  // namespace
}  // namespace kelso::testing
