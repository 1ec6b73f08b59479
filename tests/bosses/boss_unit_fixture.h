#pragma once
// A boss on a small scene built for the test, spawned as the director spawns it (turned 180
// degrees): the swordsman as a kinematic trigger body that the test moves, the boss gauge, and
// the locks and treasures that deaths move. Every physics step is one frame, so the boss's
// timers advance by exactly one step per call.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "bosses/boss_common.h"
#include "enemies/enemy_fixture.h"
#include "engine/engine.h"
#include "headless_game.h"
#include "player/my_move.h"
#include "state/names.h"

namespace kelso::testing {

// A copy spawned during the run, with the boss's pattern code in the step it appeared.
struct Spawned {
  std::string name;
  int pattern;
  int step;
  Vec3 position;
  Vec3 forward;
};

struct BossUnitTest : ::testing::Test {
  std::vector<std::string> log;
  std::unique_ptr<Engine> engine;
  Vec3 heroAt{0, 0.7f, 0};
  uint64_t seed = 3;

  void SetUp() override { MyMove::resetProgress(); }

  void makeEngine(int area, int swordLevel) {
    MyMove::Aria = area;
    MyMove::KenLV = swordLevel;
    engine.reset();
    engine = headlessGame(log, std::make_unique<MemoryPrefStore>(), nullptr, seed);
    for (const char* f : {"templates/coins.json", "templates/enemies.json", "templates/bosses.json"})
      engine->addTemplates(readDataFile(f), f);
    using nlohmann::json;
    json objects = json::array();
    objects.push_back({{"name", names::kSwordsman},
                       {"tag", tags::kMyTag},
                       {"position", {heroAt.x, heroAt.y, heroAt.z}},
                       {"rigidbody", {{"kinematic", true}, {"useGravity", false}, {"freeze", {"Rotation"}}}},
                       {"colliders", {{{"shape", "capsule"}, {"radius", 0.5}, {"height", 1.4}, {"trigger", true}}}}});
    objects.push_back({{"name", names::kBossGauge}, {"scale", {0, 0, 0}}});
    for (const char* n : {names::kLockBoxL, names::kLockBoxR, names::kLockA16L, "O-door3-2", names::kTresBom, names::kTresCur,
                          names::kTresWat, names::kTresFire, names::kTresSpd, names::kTresKey3})
      objects.push_back({{"name", n}, {"position", {-50, -50, -50}}});
    engine->loadSceneText(json{{"objects", objects}}.dump(), "BossUnitTest");
    engine->frame(0);
  }

  // A copy of the boss template as the director spawns it, through its start-up.
  GameObject spawnBoss(const std::string& tmpl, const Vec3& at) {
    GameObject o = engine->spawn(engine->templateNamed(tmpl), at, Quat::yaw(180));
    EXPECT_TRUE(o) << tmpl;
    engine->frame(0);
    skipExisting();
    return o;
  }
  template <class B>
  B& as(GameObject o) {
    B* b = o.behaviour<B>();
    EXPECT_NE(b, nullptr);
    return *b;
  }
  GameObject hero() { return engine->find(names::kSwordsman); }
  GameObject obj(const std::string& name) { return engine->find(name); }

  // One physics step; the copies it spawned join `spawned`.
  void step(const BossBase* boss) {
    engine->frame(Engine::kFixedStep);
    ++steps_;
    for (GameObject o : engine->allObjects()) {
      if (o.serial() <= lastSerial_) continue;
      spawned.push_back({o.name(), boss ? boss->pattern() : -1, steps_, o.position(), o.forward()});
    }
    skipExisting();
  }
  void run(const BossBase* boss, int n) {
    for (int i = 0; i < n; ++i) step(boss);
  }
  int count(const std::string& name) const {
    int n = 0;
    for (const Spawned& s : spawned)
      if (s.name == name) ++n;
    return n;
  }
  void hit(GameObject boss, const std::string& tag) {
    GameObject w = engine->createObject("weapon", tag);
    w.setPosition({-80, -80, -80});
    engine->simulateContact(boss, w, false);
  }
  int hitsToKill(GameObject boss, const std::string& tag, int limit = 400) {
    for (int i = 1; i <= limit; ++i) {
      hit(boss, tag);
      if (boss.removing()) return i;
    }
    return -1;
  }

  std::vector<Spawned> spawned;

 private:
  // What exists now (the boss and its figure's parts) is not counted as spawned.
  void skipExisting() {
    for (GameObject o : engine->allObjects())
      if (o.serial() > lastSerial_) lastSerial_ = o.serial();
  }

  uint64_t lastSerial_ = 0;
  int steps_ = 0;
};

}  // namespace kelso::testing
