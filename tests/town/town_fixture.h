#pragma once
// The game's real field scenes on the headless engine, for the town services: a language and a
// date per boot, and a preference store that outlives the engine as it outlives an app launch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_classes.h"
#include "engine/engine.h"
#include "engine/prefs/memory_pref_store.h"
#include "player/my_move.h"
#include "state/names.h"

namespace kelso::testing {

// Forwards to a store the fixture keeps, so a second launch finds what the first stored.
class SharedPrefs : public PrefStore {
 public:
  explicit SharedPrefs(PrefStore& s) : s_(s) {}
  int getInt(const std::string& k, int d) const override { return s_.getInt(k, d); }
  std::string getString(const std::string& k, const std::string& d) const override { return s_.getString(k, d); }
  bool hasKey(const std::string& k) const override { return s_.hasKey(k); }
  void setInt(const std::string& k, int v) override { s_.setInt(k, v); }
  void setString(const std::string& k, const std::string& v) override { s_.setString(k, v); }

 private:
  PrefStore& s_;
};

struct TownTest : ::testing::Test {
  std::vector<std::string> log;
  MemoryPrefStore store;
  std::unique_ptr<Engine> engine;

  void SetUp() override {
    MyMove::resetProgress();
    boot();
  }

  // A fresh launch on that day in that language; the progress record is left as it is.
  void boot(Language lang = Language::English, LocalDate date = {4, 1}, std::unique_ptr<AdService> ads = nullptr) {
    engine.reset();
    log.clear();
    EngineConfig cfg;
    cfg.dataDir = KELSO_DATA_DIR;
    cfg.language = lang;
    cfg.date = date;
    cfg.prefs = std::make_unique<SharedPrefs>(store);
    cfg.ads = std::move(ads);
    cfg.logSink = [this](const std::string& line) { log.push_back(line); };
    engine = std::make_unique<Engine>(std::move(cfg));
    registerGameClasses(engine->classes());
    engine->loadTemplates();
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->frame(1.0f / 60);
  }
  // Area `area` entered with `entry` (0: where the scene puts him), through its start-ups.
  void enterArea(int area, int entry = 0) {
    MyMove::Aria = area;
    MyMove::AriaMove = entry;
    engine->loadSceneNow(names::fieldScene(area));
    frames(1);
  }
  void press(const std::string& handler) {
    engine->pressHandler(handler);
    frames(1);
  }

  GameObject obj(const std::string& name) { return engine->find(name); }
  GameObject hero() { return obj(names::kSwordsman); }
  MyMove& me() {
    MyMove* m = hero().behaviour<MyMove>();
    EXPECT_NE(m, nullptr);
    return *m;
  }
  // Puts him at `at` and lets the physics see where he is.
  void walkTo(const Vec3& at, int settle = 3) {
    hero().setPosition(at);
    if (RigidBody* rb = hero().rigidBody()) rb->setVelocity(Vec3::zero());
    frames(settle);
  }
  // The swordsman walks into the volume of `other`, as the script's `trigger` does.
  void enterVolume(GameObject other) { engine->simulateContact(hero(), other, true); }
  void touch(GameObject other) { engine->simulateContact(hero(), other, false); }

  std::string serif() { return obj(names::kSerif).text()->text; }
  bool panelShown() { return obj(names::kMessagePanel).localScale() == Vec3{1.3f, 1, 1}; }
  Vec3 buttonAt(int n) { return obj(names::actionButton(n)).localPosition(); }
  bool buttonShown(int n) { return buttonAt(n).y > -999 && obj(names::actionButton(n)).localScale() != Vec3::zero(); }
  std::string buttonLabel(int n) {
    for (GameObject c : obj(names::actionButton(n)).children())
      if (c.text()) return c.text()->text;
    return "";
  }
  std::string hud() { return obj(names::kStatusText).text()->text; }
  bool logged(const std::string& line) const {
    for (const std::string& l : log)
      if (l == line) return true;
    return false;
  }
};

}  // namespace kelso::testing
