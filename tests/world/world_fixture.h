#pragma once
// A headless engine over the real data folder (templates, and the scenes that deaths and
// passages load) holding a small scene built for the test: the swordsman with his body,
// collider and HUD widgets, a floor under him, and whatever objects a case adds.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "area_blocks.h"
#include "engine/engine.h"
#include "headless_game.h"
#include "player/my_move.h"
#include "state/names.h"

namespace kelso::testing {

inline nlohmann::json worldTestScene(const Vec3& at, const std::vector<nlohmann::json>& extra) {
  using nlohmann::json;
  // The panels start at half size and with a material of their own, so that showing, hiding and
  // every material change can be seen.
  json panels = json::array();
  for (int i = 0; i < names::kItemPanelCount; ++i)
    panels.push_back({{"name", names::itemPanel(i)},
                      {"scale", {0.5, 0.5, 0.5}},
                      {"image", {{"sprite", "item-" + std::to_string(i)}, {"material", "panel-own"}}}});
  json canvas = {{"name", "Canvas"}, {"children", panels}};
  for (const char* w : {names::kHpGauge, names::kMagicButton, names::kSwordButton, names::kRoadTestButton, names::kMessagePanel})
    canvas["children"].push_back({{"name", w}, {"image", {{"sprite", std::string("scene-") + w}}}});
  canvas["children"].push_back({{"name", names::kBossGauge}, {"image", json::object()}});
  canvas["children"].push_back({{"name", names::kStatusText}, {"text", {{"text", ""}}}});
  json hero = {
      {"name", names::kSwordsman},
      {"tag", tags::kMyTag},
      {"position", {at.x, at.y, at.z}},
      {"rigidbody", {{"mass", 1}, {"freeze", {"Rotation"}}}},
      {"colliders", {{{"shape", "capsule"}, {"radius", 0.5}, {"height", 1.4}, {"axis", 1}}}},
      {"animator", json::object()},
      {"audio", {{{"clip", ""}}}},
      {"behaviours",
       {{{"class", "MyMove"},
         {"fields",
          {{"CureObj", "CurePref"},
           {"sound1", "se-damage"},
           {"sound2", "se-coin"},
           {"sound3", "se-treasure"},
           {"ImgChange",
            {"btn-magic-none", "btn-magic-ointment", "btn-magic-bomb", "btn-magic-fire", "btn-magic-cure", "btn-magic-cure-spent",
             "btn-magic-speed", "btn-sword-3", "btn-sword-7"}},
           {"MatChange", {"", "panel-key2", "panel-key3", "panel-ring2", "panel-ring3"}}}}}}},
  };
  json floor = {{"name", "Floor"},
                {"tag", tags::kGraundTag},
                {"position", {at.x, at.y - 1.2f, at.z}},
                {"colliders", {{{"shape", "box"}, {"size", {20, 1, 20}}}}}};
  json objects = {hero, floor, canvas};
  for (const json& o : extra) objects.push_back(o);
  json scene = {{"objects", objects}};
  // The rules of the area the progress record names, as its field scene gives them.
  if (const json& block = areaBlockJson(MyMove::Aria); !block.is_null()) scene[AreaData::kKey] = block;
  return scene;
}

struct WorldTest : ::testing::Test {
  std::vector<std::string> log;
  std::unique_ptr<Engine> engine;

  void SetUp() override { MyMove::resetProgress(); }

  // A fresh engine and the test scene, through its start-ups. `extra` objects are added as the
  // scene file would hold them, so the start-up sees them.
  void startScene(const std::vector<nlohmann::json>& extra = {}, const Vec3& at = {25, 0.71f, 25}) {
    engine.reset();
    log.clear();
    engine = headlessGame(log);
    engine->loadTemplates();
    engine->loadSceneText(worldTestScene(at, extra).dump(), "WorldTest");
    frame();
    log.clear();
  }

  void frame(float dt = 1.0f / 60) { engine->frame(dt); }
  GameObject obj(const std::string& name) { return engine->find(name); }
  GameObject hero() { return obj(names::kSwordsman); }
  MyMove& me() {
    MyMove* m = hero().behaviour<MyMove>();
    EXPECT_NE(m, nullptr);
    return *m;
  }
  // An object made for the case after the start-up.
  GameObject add(const std::string& name, const std::string& tag, const Vec3& at = {}) {
    GameObject o = engine->createObject(name, tag);
    o.setPosition(at);
    return o;
  }
  // A solid contact between the swordsman and `other`: both sides' handlers run.
  void touch(GameObject other) { engine->simulateContact(hero(), other, false); }

  std::string hud() { return obj(names::kStatusText).text()->text; }
  Vec3 scaleOf(const std::string& name) { return obj(name).localScale(); }
  bool panelShown(int slot) { return scaleOf(names::itemPanel(slot)) == Vec3::one(); }
  std::string pictureOf(const char* button) { return obj(button).image()->sprite.id; }
  std::string materialOf(int slot) { return obj(names::itemPanel(slot)).image()->material.id; }
  // Clips played once on the swordsman's own audio source.
  long plays(const std::string& clip) {
    const auto& shots = hero().audio()->oneShots();
    return std::count_if(shots.begin(), shots.end(), [&](const SoundClip& c) { return c.id == clip; });
  }
  bool logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
  // The scene the engine holds after the frame that carries out a requested load.
  std::string sceneAfterFrame() {
    frame();
    return engine->sceneName();
  }
};

inline nlohmann::json namedObject(const std::string& name, const std::string& tag = "Untagged", const Vec3& at = {0, 40, 0}) {
  return {{"name", name}, {"tag", tag}, {"position", {at.x, at.y, at.z}}};
}

}  // namespace kelso::testing
