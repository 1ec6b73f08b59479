#pragma once
// A headless engine with the real enemy, shot, effect and coin templates and a small scene: the
// swordsman (a plain trigger body, so that only the enemies' side of a contact runs and nothing
// bumps into him) and the objects that enemies move. Cases spawn copies as the area director would.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "enemies/enemy_common.h"
#include "engine/engine.h"
#include "headless_game.h"
#include "player/my_move.h"
#include "state/names.h"

namespace kelso::testing {

inline std::string readDataFile(const std::string& rel) {
  std::ifstream in(std::string(KELSO_DATA_DIR) + "/" + rel);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct EnemyTest : ::testing::Test {
  std::vector<std::string> log;
  std::unique_ptr<Engine> engine;
  Vec3 heroAt{25, 0.7f, 25};

  void SetUp() override {
    MyMove::resetProgress();
    makeEngine(1);
  }

  void makeEngine(uint64_t seed) {
    engine.reset();
    engine = headlessGame(log, std::make_unique<MemoryPrefStore>(), nullptr, seed);
    for (const char* f : {"templates/coins.json", "templates/enemies.json"}) engine->addTemplates(readDataFile(f), f);
    using nlohmann::json;
    json objects = json::array();
    objects.push_back({{"name", names::kSwordsman},
                       {"tag", tags::kMyTag},
                       {"position", {heroAt.x, heroAt.y, heroAt.z}},
                       {"rigidbody", {{"kinematic", true}, {"useGravity", false}}},
                       // A trigger volume: enemies stalking or charging him are not shoved back.
                       {"colliders", {{{"shape", "capsule"}, {"radius", 0.5}, {"height", 1.4}, {"trigger", true}}}}});
    for (const char* n : {names::kArea14Stop2, "LockInA", "LockInB", "fairlyStone", names::kTresHP, "Break3Fi", "Break1F"})
      objects.push_back({{"name", n}, {"position", {-50, -50, -50}}});
    engine->loadSceneText(json{{"objects", objects}}.dump(), "EnemyTest");
    engine->frame(0);
    log.clear();
  }

  // A copy of the template as the director spawns it, through its start-up; `rename` is the
  // name a spawner gives it before its start-up ("BosMira", "toge").
  GameObject spawn(const std::string& tmpl, const Vec3& at = {10, 0.7f, 10}, float yaw = 0, const std::string& rename = "") {
    GameObject o = engine->spawn(engine->templateNamed(tmpl), at, Quat::yaw(yaw));
    EXPECT_TRUE(o) << tmpl;
    if (!rename.empty()) o.setName(rename);
    engine->frame(0);
    return o;
  }
  // A fresh engine with the progress record of an area and a sword level.
  void enterArea(int area, int swordLevel = 1, uint64_t seed = 1) {
    MyMove::Aria = area;
    MyMove::KenLV = swordLevel;
    makeEngine(seed);
  }
  template <class T>
  T& as(GameObject o) {
    T* b = o.behaviour<T>();
    EXPECT_NE(b, nullptr);
    return *b;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine->frame(Engine::kFixedStep);
  }
  GameObject weapon(const std::string& tag) {
    GameObject w = engine->createObject("weapon", tag);
    w.setPosition({-80, -80, -80});
    return w;
  }
  void hit(GameObject enemy, const std::string& tag) { engine->simulateContact(enemy, weapon(tag), false); }
  void wall(GameObject enemy) { hit(enemy, tags::kConstTag); }
  void touchHero(GameObject enemy) { engine->simulateContact(enemy, hero(), false); }
  GameObject obj(const std::string& name) { return engine->find(name); }
  GameObject hero() { return obj(names::kSwordsman); }
  int count(const std::string& name) {
    int n = 0;
    for (GameObject o : engine->allObjects())
      if (o.name() == name) ++n;
    return n;
  }
  std::vector<GameObject> named(const std::string& name) {
    std::vector<GameObject> out;
    for (GameObject o : engine->allObjects())
      if (o.name() == name) out.push_back(o);
    return out;
  }
  // Sword waves (or other weapons) until the enemy is removed, at most `limit`.
  int hitsToKill(GameObject e, const std::string& tag, int limit = 100) {
    for (int i = 1; i <= limit; ++i) {
      hit(e, tag);
      if (e.removing()) return i;
    }
    return -1;
  }
};

inline void expectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace kelso::testing
