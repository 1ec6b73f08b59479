#pragma once
// The swordsman alone in a scene built for the test, on the headless engine with the game's
// classes and templates: his body floats without the engine's gravity and with no drag, so one
// physics step of a force changes his velocity by exactly force * 0.02 / mass. One frame of
// 0.02 s runs exactly one physics step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "headless_game.h"
#include "player/my_move.h"
#include "state/names.h"

namespace kelso::testing {

// Records what touched its object: stands in for the enemies' own contact handling.
struct ContactProbe : Behaviour {
  std::vector<std::string> touchedBy;
  void onCollisionEnter(GameObject other) override { touchedBy.push_back(other.tag()); }
};

inline constexpr float kMass = 10;
inline constexpr float kStep = 0.02f;
inline constexpr Vec3 kStart{25, 5, 25};

inline std::string swordsmanScene(const std::string& extraObjects = "", const std::string& myMoveFields = "") {
  std::string panels;
  for (int i = 0; i < names::kItemPanelCount; ++i) panels += R"(,{"name": ")" + names::itemPanel(i) + R"(", "image": {}})";
  return R"({"objects": [
    {"name": "Mychar4Act7-8", "tag": "MyTag", "position": [25, 5, 25],
     "rigidbody": {"mass": 10, "drag": 0, "useGravity": false, "freeze": ["Rotation"]},
     "colliders": [{"shape": "capsule", "radius": 0.5, "height": 1.4, "axis": 1}],
     "animator": {}, "audio": [{"clip": ""}],
     "behaviours": [{"class": "MyMove", "fields": {
       "SwdObject": "SwdObject", "BomObj": "BomPref", "FireObj": "FirePrefM", "CureObj": "CurePref",
       "ImgChange": ["pic0", "pic1", "pic2", "pic3", "pic4", "pic5", "pic6", "pic7", "pic8"])" +
         myMoveFields + R"(}}]},
    {"name": "Canvas", "children": [
      {"name": "stText", "text": {}}, {"name": "hpgage", "image": {}}, {"name": "hpgageBs", "image": {}},
      {"name": "BTmagic", "image": {}}, {"name": "BTshowd", "image": {}})" +
         panels + R"(]})" + extraObjects + R"(]})";
}

// A box that stands in for an enemy (or a wall, by its tag), moved by the logic like enemies are.
inline std::string probeBox(const std::string& name, const std::string& tag, const Vec3& at, bool kinematicBody = true) {
  auto num = [](float v) { return std::to_string(v); };
  return R"(,{"name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [)" + num(at.x) + "," + num(at.y) + "," + num(at.z) + "]," +
         (kinematicBody ? R"("rigidbody": {"kinematic": true, "useGravity": false},)" : "") +
         R"("colliders": [{"shape": "box", "size": [1, 1, 1]}], "behaviours": [{"class": "ContactProbe"}]})";
}

struct PlayerTest : ::testing::Test {
  std::vector<std::string> log;
  std::unique_ptr<Engine> engine;

  void SetUp() override {
    MyMove::resetProgress();
    engine = headlessGame(log);
    engine->classes().add<ContactProbe>("ContactProbe");
    engine->loadTemplates();
  }

  // Loads the scene and runs its start-ups, without a physics step.
  void load(const std::string& extraObjects = "", const std::string& myMoveFields = "") {
    engine->loadSceneText(swordsmanScene(extraObjects, myMoveFields), "PlayerTest");
    engine->frame(0);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine->frame(kStep);
  }

  GameObject obj(const std::string& name) { return engine->find(name); }
  GameObject body() { return obj(names::kSwordsman); }
  MyMove& me() { return *body().behaviour<MyMove>(); }
  Vec3 velocity() { return body().rigidBody()->velocity(); }
  Animator& anim() { return *body().animator(); }
  std::string picture(const char* widget) { return obj(widget).image()->sprite.id; }
};

inline void expectClose(const Vec3& actual, const Vec3& expected, float tol = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

}  // namespace kelso::testing
