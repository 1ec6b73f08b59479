#pragma once
// The game on the headless engine with the real data folder, a log that tests can read and the
// progress record back at its launch values.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/prefs/memory_pref_store.h"
#include "headless_game.h"
#include "player/my_move.h"
#include "state/names.h"

namespace kelso::testing {

struct GameTest : ::testing::Test {
  std::vector<std::string> log;
  std::unique_ptr<Engine> engine;

  void SetUp() override {
    MyMove::resetProgress();
    boot(std::make_unique<MemoryPrefStore>());
  }

  // A fresh engine, as after an app launch; the progress record is left as it is.
  void boot(std::unique_ptr<PrefStore> prefs, std::unique_ptr<AdService> ads = nullptr) {
    engine.reset();
    log.clear();
    engine = headlessGame(log, std::move(prefs), std::move(ads));
    engine->loadTemplates();
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->frame(1.0f / 60);
  }
  // Loads the scene and runs its start-ups.
  void enter(const std::string& scene) {
    engine->loadSceneNow(scene);
    frames(1);
  }
  // A button press; the scene it asks for is loaded and started.
  void press(const std::string& handler) {
    engine->pressHandler(handler);
    frames(2);
  }

  GameObject obj(const std::string& name) { return engine->find(name); }
  GameObject swordsmanObject() { return obj(names::kSwordsman); }
  MyMove& swordsman() {
    MyMove* m = swordsmanObject().behaviour<MyMove>();
    EXPECT_NE(m, nullptr);
    return *m;
  }
  std::string hud() { return obj(names::kStatusText).text()->text; }
  bool logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
};

// Positions within a physics step's settling of where the logic put him.
inline void expectNear(const Vec3& actual, const Vec3& expected, float tol = 0.05f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

}  // namespace kelso::testing
