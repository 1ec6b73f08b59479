// The enemy templates that every field scene gives its director: each named slot carries the
// class the slot is for, every enemy template names a class whose strength table knows the
// area, the copy-name lists of areas 14 and 16 hold only their named variants, and every room
// that spawns enemies has a template to spawn.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "area/main_r.h"
#include "area_blocks.h"
#include "enemies/enemy_common.h"
#include "engine/template_data.h"
#include "game/game_fixture.h"

namespace kelso::testing {
namespace {

using nlohmann::json;

// The areas each enemy class's strength table names.
const std::map<std::string, std::set<int>>& tableAreas() {
  static const std::map<std::string, std::set<int>> kAreas = {
      {"Eslme", {1, 2, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
      {"Ewood", {1, 4, 8, 9, 13, 14, 16}},
      {"Ehaniwa", {7, 12, 13, 14}},
      {"Etonbo", {4, 6, 7, 8, 13, 14, 15, 16}},
      {"Ecobra", {6, 7, 9, 11, 12, 13, 14, 16}},
      {"Ekiman", {2, 4, 6, 7, 8, 9, 10, 12, 13, 14, 16}},
      {"Eufo", {7, 8, 9, 11, 12, 13, 14, 15, 16}},
      {"Ekinoko", {1, 2, 4, 6, 7, 8, 10, 11, 12, 13, 14, 16}},
      {"Ehuwa", {4, 5, 6, 7, 8, 9, 11, 13, 14, 16}},
      {"Evazz", {5, 14, 16}},
  };
  return kAreas;
}

// The class each named slot is for.
const std::map<std::string, std::string>& slotClasses() {
  static const std::map<std::string, std::string> kSlots = {
      {"PrefSlimG", "Eslme"},    {"PrefWood", "Ewood"},   {"PrefKinoko", "Ekinoko"}, {"PrefKiman", "Ekiman"}, {"PrefHuwa", "Ehuwa"},
      {"PrefTonbo", "Etonbo"},   {"PrefTyou", "Eslme"},   {"PrefToge", "Ehuwa"},     {"PrefTeru", "Evazz"},   {"PrefWind", "Ekiman"},
      {"PrefSasori", "Ekinoko"}, {"PrefCobra", "Ecobra"}, {"PrefHaniwa", "Ehaniwa"}, {"PrefUfo", "Eufo"},
  };
  return kSlots;
}

// The copies whose names change their strength in areas 14 and 16: each must be in the area's
// extra list.
const std::map<int, std::set<std::string>>& namedVariants() {
  static const std::map<int, std::set<std::string>> kNames = {
      {14,
       {"P-palte1-8", "P-snow1-3", "P-miira1-2", "P-musa1-8", "P-pump1-7", "P-zombi1-4", "P-plant2-3", "P-nbaa1-5", "P-book2-1",
        "P-kanoke1-6", "P-birdBL4", "P-fish1-8", "P-slmeR", "P-virus1-5"}},
      {16,
       {"P-bom1-3", "P-lump1-5", "P-slmeW1-4", "P-bone2-4", "P-snow1-3", "P-miira1-2", "P-pump1-7", "P-zombi1-4", "P-plant2-3", "P-nbaa1-5",
        "P-kanoke1-6", "P-huwa1-5", "P-virus1-5"}},
  };
  return kNames;
}

json readJson(const std::string& rel) {
  std::ifstream in(std::string(KELSO_DATA_DIR) + "/" + rel);
  return json::parse(in);
}

// Template name -> the class of its first behaviour ("" for none), over every template file, as
// loaded: a template that extends a base has the base's behaviours unless it gives its own.
std::map<std::string, std::string> templateClasses() {
  std::vector<std::string> log;
  std::unique_ptr<Engine> engine = headlessGame(log, std::make_unique<MemoryPrefStore>());
  engine->loadTemplates();
  std::map<std::string, std::string> out;
  for (const auto& f : std::filesystem::directory_iterator(std::string(KELSO_DATA_DIR) + "/templates")) {
    const json j = readJson("templates/" + f.path().filename().string());
    for (const json& raw : j["templates"]) {
      const std::string name = raw["name"].get<std::string>();
      const json& t = engine->templateNamed(name).data->desc;
      std::string cls;
      if (t.contains("behaviours") && !t["behaviours"].empty()) cls = t["behaviours"][0].value("class", "");
      out[name] = cls;
    }
  }
  return out;
}

const json* findDirector(const json& objects) {
  for (const json& o : objects) {
    if (o.value("name", "") == "AreaDirector") return &o;
    if (o.contains("children"))
      if (const json* d = findDirector(o["children"])) return d;
  }
  return nullptr;
}

json directorFields(int area) {
  const json scene = readJson("scenes/MainField" + std::to_string(area) + ".json");
  const json* d = findDirector(scene["objects"]);
  if (!d) return json::object();
  for (const json& b : (*d)["behaviours"])
    if (b.value("class", "") == "MainR") return b.value("fields", json::object());
  return json::object();
}

TEST(DirectorSlots, EveryFilledEnemySlotNamesAClassThatKnowsTheArea) {
  const std::map<std::string, std::string> classes = templateClasses();
  for (int area = 1; area <= 16; ++area) {
    SCOPED_TRACE("MainField" + std::to_string(area));
    const json fields = directorFields(area);
    auto check = [&](const std::string& slot, const json& value, const std::string& wantClass) {
      if (!value.is_string() || value.get<std::string>().empty()) return;
      const std::string name = value.get<std::string>();
      auto t = classes.find(name);
      ASSERT_NE(t, classes.end()) << slot << " names no template: " << name;
      auto areas = tableAreas().find(t->second);
      if (areas == tableAreas().end()) {
        // Only the extra list may hold others (bosses); the named slots are for enemies.
        EXPECT_TRUE(wantClass.empty()) << slot << " = " << name << " is not an enemy template";
        return;
      }
      if (!wantClass.empty()) {
        EXPECT_EQ(t->second, wantClass) << slot << " = " << name;
      }
      EXPECT_TRUE(areas->second.count(area)) << slot << " = " << name << ": " << t->second << " has no strength for this area";
    };
    for (const auto& [slot, cls] : slotClasses())
      if (fields.contains(slot)) check(slot, fields[slot], cls);
    std::set<std::string> extras;
    if (fields.contains("PrefEobj"))
      for (size_t k = 0; k < fields["PrefEobj"].size(); ++k) {
        const json& v = fields["PrefEobj"][k];
        check("PrefEobj[" + std::to_string(k) + "]", v, "");
        if (v.is_string()) extras.insert(v.get<std::string>());
      }
    auto variants = namedVariants().find(area);
    if (variants != namedVariants().end()) {
      for (const std::string& name : variants->second) {
        EXPECT_TRUE(extras.count(name)) << name << " is missing from PrefEobj";
      }
    }
  }
}

struct DirectorRooms : GameTest {};

// Loaded as the game loads them, every room that spawns enemies has its template, of a class
// that knows the area (boss rooms, whose boss is staged apart, name no slot).
TEST_F(DirectorRooms, EveryEnemyRoomHasATemplateThatKnowsTheArea) {
  const std::map<std::string, std::string> classes = templateClasses();
  for (int area = 1; area <= 16; ++area) {
    SCOPED_TRACE("MainField" + std::to_string(area));
    MyMove::resetProgress();
    MyMove::Aria = area;
    boot(std::make_unique<MemoryPrefStore>());
    enter("MainField" + std::to_string(area));
    GameObject d = obj("AreaDirector");
    ASSERT_TRUE(d);
    MainR* r = d.behaviour<MainR>();
    ASSERT_NE(r, nullptr);
    for (const EnemyRoomRow& row : areaData(area)->rooms) {
      if (row.slot == TemplateSlot::None || row.count == 0) continue;
      const Cell& c = row.cell;
      const std::string where = "room (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " + std::to_string(c.z) + ")";
      const TemplateRef& t = r->slotTemplate(row.slot);
      ASSERT_TRUE(t) << where << " spawns " << row.count << " of an empty slot";
      EXPECT_TRUE(r->room(c).enemy) << where;
      auto areas = tableAreas().find(classes.at(t.name));
      if (areas != tableAreas().end()) {
        EXPECT_TRUE(areas->second.count(area)) << where << ": " << t.name << " has no strength for this area";
      }
    }
  }
}

// Every enemy room of every area, entered walking toward +z: its count of copies appears, each
// with the class and the area it was made for, plays two seconds and dies to fire with a coin.
TEST_F(DirectorRooms, EveryEnemyRoomSpawnsPlaysAndDies) {
  const std::map<std::string, std::string> classes = templateClasses();
  std::map<int, int> visited;
  for (int area = 1; area <= 16; ++area) {
    MyMove::resetProgress();
    MyMove::Aria = area;
    boot(std::make_unique<MemoryPrefStore>());
    enter("MainField" + std::to_string(area));
    MainR* r = obj("AreaDirector").behaviour<MainR>();
    ASSERT_NE(r, nullptr);
    for (const EnemyRoomRow& row : areaData(area)->rooms) {
      if (row.slot == TemplateSlot::None || row.count == 0) continue;
      const TemplateRef& t = r->slotTemplate(row.slot);
      if (!t || !tableAreas().count(classes.at(t.name))) continue;
      const Cell& c = row.cell;
      SCOPED_TRACE("MainField" + std::to_string(area) + " room (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " +
                   std::to_string(c.z) + ") of " + t.name);
      // Out of the grid for a frame (his room changes), then into the room facing +z.
      GameObject me = swordsmanObject();
      me.setPosition({-60, 0.7f, -60});
      frames(1);
      const uint64_t before = engine->allObjects().back().serial();
      me.setRotation(Quat::yaw(0));
      swordsman().DIST = 3;
      me.setPosition({c.x * 50 + 25.0f, c.y * 23 + 1.0f, c.z * 50 + 2.0f});
      frames(2);  // the director spawns them in one frame, their start-ups run in the next
      std::vector<GameObject> spawned;
      for (GameObject o : engine->collectByTag(tags::kEnemyTag))
        if (o.serial() > before && o.name() == t.name + "(Clone)") spawned.push_back(o);
      ASSERT_EQ(static_cast<int>(spawned.size()), row.count);
      for (GameObject o : spawned) {
        EnemyBase* e = o.behaviour<EnemyBase>();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->className(), classes.at(t.name));
        EXPECT_EQ(e->area(), area);
      }
      me.setPosition({-60, 0.7f, -60});  // out of their way while they play
      for (int i = 0; i < 100; ++i) engine->frame(Engine::kFixedStep);
      const size_t coins = engine->countByTag(tags::kCoinTag);
      int killed = 0;
      for (GameObject o : spawned) {
        if (!o) continue;  // a butterfly caught, or the room cleared
        GameObject fire = engine->createObject("fire", tags::kFire);
        for (int i = 0; i < 1000 && o && !o.removing(); ++i) engine->simulateContact(o, fire, false);
        killed += o.removing() ? 1 : 0;
      }
      EXPECT_EQ(engine->countByTag(tags::kCoinTag), coins + static_cast<size_t>(killed));
      frames(1);
      ++visited[area];
    }
  }
  // Every area with enemy rooms had them visited.
  for (int area = 1; area <= 16; ++area)
    for (const EnemyRoomRow& row : areaData(area)->rooms)
      if (row.slot != TemplateSlot::None && row.count > 0) {
        EXPECT_GT(visited[area], 0) << area;
      }
}

}  // namespace
}  // namespace kelso::testing
