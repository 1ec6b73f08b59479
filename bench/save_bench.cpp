// One save at a save point of the real start field: the touch, both contact handlers, the saved
// record formatted and the preference file written, flushed to disk and renamed into place.
// Beside it the store's own write of the same record, so the game's share can be read off.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_classes.h"
#include "engine/engine.h"
#include "engine/prefs/file_pref_store.h"
#include "player/my_move.h"
#include "state/names.h"

namespace {

using kelso::Engine;
using kelso::EngineConfig;

std::filesystem::path freshFolder(const std::string& what) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("kelso-bench-" + what + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

void BM_SaveAtSavePoint(benchmark::State& state) {
  const std::filesystem::path dir = freshFolder("save");
  kelso::MyMove::resetProgress();
  kelso::MyMove::Aria = 1;
  kelso::MyMove::AriaMove = 9991;  // next to the save point
  EngineConfig cfg;
  cfg.dataDir = KELSO_DATA_DIR;
  cfg.prefs = std::make_unique<kelso::FilePrefStore>(dir);
  Engine engine(std::move(cfg));
  kelso::registerGameClasses(engine.classes());
  engine.loadTemplates();
  engine.loadSceneNow("MainField1");
  engine.frame(1.0f / 60);
  kelso::GameObject hero = engine.find(kelso::names::kSwordsman);
  kelso::GameObject savePoint = engine.find("SavePoint");
  kelso::MyMove* me = hero.behaviour<kelso::MyMove>();
  for (auto _ : state) {
    me->BTfunct = 0;  // as after walking out of its volume
    engine.simulateContact(hero, savePoint, false);
    state.PauseTiming();
    if (me->BTfunct != 1000) state.SkipWithError("the touch did not save");
    engine.frame(1.0f / 60);  // the healing effect's copy comes and goes
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveAtSavePoint)->Unit(benchmark::kMillisecond);

void BM_PrefStoreWriteOfASavedRecord(benchmark::State& state) {
  const std::filesystem::path dir = freshFolder("store");
  kelso::FilePrefStore store(dir);
  const std::string record = "2,2,0,0,0,1,0,0,0,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,3000,87.45,0.71,231.07,30,40,40";
  for (auto _ : state) store.setString("svItmTre", record);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefStoreWriteOfASavedRecord)->Unit(benchmark::kMillisecond);

}  // namespace
