#pragma once
// A headless engine holding a field scene built for the test: the swordsman as a bare object
// that the test moves and turns, the camera, a director whose every template slot names a
// template of its own (tagged as the room change expects), with five audio sources, and the
// area block of the area's own field scene.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "area/main_r.h"
#include "area/register_area.h"
#include "area_blocks.h"
#include "engine/engine.h"
#include "engine/prefs/memory_pref_store.h"
#include "player/my_move.h"

namespace kelso::testing {

// Slot field -> template name. The enemy templates carry "EnemyTag", the townspeople "HumanTag".
struct SlotTemplate {
  const char* field;
  const char* templ;
  const char* tag;
};
inline const std::vector<SlotTemplate>& slotTemplates() {
  static const std::vector<SlotTemplate> kSlots = {
      {"PrefSlimG", "SlimG", "EnemyTag"},   {"PrefWood", "Wood", "EnemyTag"},   {"PrefKinoko", "Kinoko", "EnemyTag"},
      {"PrefKiman", "Kiman", "EnemyTag"},   {"PrefMoon", "Moon", "EnemyTag"},   {"PrefHuwa", "Huwa", "EnemyTag"},
      {"PrefTonbo", "Tonbo", "EnemyTag"},   {"PrefTyou", "Tyou", "EnemyTag"},   {"PrefToge", "Toge", "EnemyTag"},
      {"PrefTeru", "Teru", "EnemyTag"},     {"PrefBazz", "Bazz", "EnemyTag"},   {"PrefWind", "Wind", "EnemyTag"},
      {"PrefSasori", "Sasori", "EnemyTag"}, {"PrefCobra", "Cobra", "EnemyTag"}, {"PrefHaniwa", "Haniwa", "EnemyTag"},
      {"PrefUfo", "Ufo", "EnemyTag"},       {"PrefGolem", "Golem", "EnemyTag"}, {"PrefDamy", "damy", "Untagged"},
      {"PHziziy", "ziziy", "HumanTag"},     {"PHakindo", "akindo", "HumanTag"}, {"PHbaba", "baba", "HumanTag"},
      {"PHboy", "boy", "HumanTag"},         {"PHkuro", "kuro", "HumanTag"},     {"PHpink", "pink", "HumanTag"},
      {"PHhat", "hat", "HumanTag"},         {"PHkensi", "kensi", "HumanTag"},   {"PHnars", "nars", "HumanTag"},
      {"PreLock", "lock", "Untagged"},
  };
  return kSlots;
}
inline std::string extraName(int k) {
  return "eobj" + std::to_string(k);
}

inline Vec3 cellCentre(const Cell& c) {
  return {c.x * 50 + 25.0f, c.y * 23 + 0.5f, c.z * 50 + 25.0f};
}

// A store whose writes fail, as a full disk does.
struct FailingPrefStore : MemoryPrefStore {
  using MemoryPrefStore::MemoryPrefStore;
  void setInt(const std::string& key, int) override { throw std::runtime_error("disk full writing " + key); }
};

struct AreaTest : ::testing::Test {
  std::vector<std::string> log;
  std::unique_ptr<Engine> engine;
  MemoryPrefStore* prefs = nullptr;
  LocalDate date{3, 1};
  uint64_t seed = 7;
  MemoryPrefStore::IntMap storedInts;
  bool prefsFail = false;
  int audioSources = 5;
  std::vector<std::string> leaveEmpty;  // slot fields the scene leaves out
  nlohmann::json extraObjects = nlohmann::json::array();
  int area_ = 0;

  void SetUp() override { MyMove::resetProgress(); }

  // Builds the engine and the scene and runs the first frame (start-ups and the first update),
  // with the swordsman at `at` facing `yaw`.
  void startArea(int area, const Vec3& at, float yaw = 0) {
    MyMove::Aria = area;
    area_ = area;
    log.clear();
    EngineConfig cfg;
    cfg.dataDir = "/nonexistent";
    cfg.seed = seed;
    cfg.date = date;
    std::unique_ptr<MemoryPrefStore> store;
    if (prefsFail)
      store = std::make_unique<FailingPrefStore>(storedInts, MemoryPrefStore::StringMap{});
    else
      store = std::make_unique<MemoryPrefStore>(storedInts, MemoryPrefStore::StringMap{});
    prefs = store.get();
    cfg.prefs = std::move(store);
    cfg.logSink = [this](const std::string& line) { log.push_back(line); };
    engine = std::make_unique<Engine>(std::move(cfg));
    registerAreaClasses(engine->classes());
    engine->addTemplates(templatesJson().dump(), "area-test-templates");
    engine->loadSceneText(sceneJson(at, yaw).dump(), "AreaTest");
    frame();
  }

  nlohmann::json templatesJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const SlotTemplate& s : slotTemplates()) list.push_back({{"name", s.templ}, {"tag", s.tag}});
    for (int k = 0; k < kExtraTemplateCount; ++k) list.push_back({{"name", extraName(k)}, {"tag", "EnemyTag"}});
    return {{"templates", list}};
  }

  nlohmann::json sceneJson(const Vec3& at, float yaw) const {
    nlohmann::json fields = nlohmann::json::object();
    for (const SlotTemplate& s : slotTemplates())
      if (std::find(leaveEmpty.begin(), leaveEmpty.end(), s.field) == leaveEmpty.end()) fields[s.field] = s.templ;
    nlohmann::json extras = nlohmann::json::array();
    for (int k = 0; k < kExtraTemplateCount; ++k) extras.push_back(extraName(k));
    fields["PrefEobj"] = extras;
    nlohmann::json audio = nlohmann::json::array();
    for (int k = 0; k < audioSources; ++k) audio.push_back({{"clip", "bgm-" + std::to_string(k)}, {"loop", true}});
    nlohmann::json objects = {
        {{"name", "Mychar4Act7-8"}, {"tag", "MyTag"}, {"position", {at.x, at.y, at.z}}, {"rotation", {0, yaw, 0}}},
        {{"name", "Dep-2cam"}, {"position", {0, 10, -5}}, {"rotation", {40, 0, 0}}},
        {{"name", "director"}, {"audio", audio}, {"behaviours", {{{"class", "MainR"}, {"fields", fields}}}}},
    };
    for (const auto& o : extraObjects) objects.push_back(o);
    nlohmann::json scene = {{"objects", objects}};
    // The area's own rules, as its field scene gives them.
    if (const nlohmann::json& block = areaBlockJson(area_); !block.is_null()) scene[AreaData::kKey] = block;
    return scene;
  }

  void frame() { engine->frame(1.0f / 60); }
  GameObject swordsman() { return engine->find("Mychar4Act7-8"); }
  MainR& director() {
    MainR* d = engine->find("director").behaviour<MainR>();
    EXPECT_NE(d, nullptr);
    return *d;
  }
  // Puts him at `at` facing `yaw` and runs one frame.
  void walkTo(const Vec3& at, float yaw = 0) {
    swordsman().setPosition(at);
    swordsman().setRotation(Quat::yaw(yaw));
    frame();
  }
  std::vector<GameObject> named(const std::string& name) {
    std::vector<GameObject> out;
    for (GameObject o : engine->allObjects())
      if (o.name() == name && !o.removing()) out.push_back(o);
    return out;
  }
  std::vector<std::string> roomLines() const {
    std::vector<std::string> out;
    for (const std::string& l : log)
      if (l.rfind("mx = ", 0) == 0) out.push_back(l);
    return out;
  }
};

}  // namespace kelso::testing
