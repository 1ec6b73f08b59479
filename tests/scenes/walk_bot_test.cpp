// Every exit of every area can be reached on foot: from each arrival that the entry table lands
// in the area, the walking bot steers the swordsman with the direction handlers, under physics,
// into each travel trigger of the area (and through the gate), and the passage it takes must be
// that trigger's.
//
// The progress record opens every gate: all three keys, the water bracelet, every magic, the
// last sword, every treasure taken (so no boss is staged) and hit points to spare. No enemy
// gets in the way: before the director's start-up, the template slots that the area's enemy
// rooms use are emptied, so no room spawns anything; townspeople and placed objects stay. What
// a talk, a puzzle or a fight opens is opened by hand (kOpenedByPlay), as the bot plays none.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "area/main_r.h"
#include "area_blocks.h"
#include "game/game_fixture.h"
#include "scenes/walk_bot.h"
#include "world/passages.h"

namespace kelso::testing {
namespace {

std::string text(const Cell& c) {
  return "(" + std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(c.z) + ")";
}

void openEveryGate() {
  MyMove::resetProgress();
  MyMove::KenLV = 7;
  MyMove::Item = {2, 2, 2, 2, 2, 3, 3, 2, 2, 2};
  for (int slot = 0; slot < 12; ++slot) MyMove::Tres[static_cast<size_t>(slot)] = 2;
  MyMove::hp = MyMove::maxhp = 100000;
}

// What a talk, a puzzle or a fight opens, which the bot does not play: it takes these objects
// (or their first child, which is what the logic moves) out of the way before it walks.
constexpr int kAnyArea = 0;
struct OpenedByPlay {
  int area;  // or kAnyArea
  const char* name;
  bool firstChild = false;
};
const OpenedByPlay kOpenedByPlay[] = {
    {1, "LockInPref"},         // the merchant's talk
    {1, "Sdoor"},              // the bookshelf burnt
    {kAnyArea, "StoneBom"},    // a bomb
    {kAnyArea, "StoneSwd"},    // the sword
    {5, "Renga13"},            // and the wall they hold
    {8, "fairlyStone"},        // the butterfly caught
    {9, "area9Tes5", true},    // the cure magic
    {11, "area11Tes4", true},  // a bomb
    {12, "BurnOK"},            // the burnables burnt
    {13, "area13Tes3", true},  // fire
    {13, "Break1F"},           // the mummies beaten
    {13, "Break3Fi"},          //
    {16, "A16-PilarBR"},       // the sword
    {16, "Break1F"},           //
    {16, "A16-F1-BR1"},        //
    {16, "F2good"},            // the fences burnt
    {16, "F2bad"},             //
    {16, "Break2F"},           //
    {16, "A16-3F-bomBR"},      // a bomb
    {16, "area16Tes4", true},  //
    {16, "Break4F"},           // the fight of floor 4
};
constexpr Vec3 kOutOfTheWay{115, -27, 7};

void openByPlay(Engine& engine, int area) {
  for (const OpenedByPlay& o : kOpenedByPlay) {
    if (o.area != area && o.area != kAnyArea) continue;
    for (GameObject g : engine.allObjects()) {
      if (g.name() != o.name) continue;
      GameObject moved = o.firstChild ? g.firstChild() : g;
      if (moved) moved.setPosition(kOutOfTheWay);
    }
  }
}

// Empties the enemy slots of the area's rooms, but not a slot that also places an object.
void quiet(MainR& director, int area) {
  std::set<TemplateSlot> placed;
  for (const PlacedRow& r : areaData(area)->placed) placed.insert(r.slot);
  for (const EnemyRoomRow& r : areaData(area)->rooms) {
    if (r.slot == TemplateSlot::None || placed.count(r.slot)) continue;
    // slotTemplate hands out the director's own field for a named or extra slot.
    const_cast<TemplateRef&>(director.slotTemplate(r.slot)) = TemplateRef{};
  }
  director.PrefDamy = TemplateRef{};
}

struct WalkBot : GameTest, ::testing::WithParamInterface<int> {
  int area() const { return GetParam(); }

  void arrive(int code) {
    openEveryGate();
    MyMove::Aria = area();
    MyMove::AriaMove = code;
    engine->loadSceneNow(names::fieldScene(area()));
    for (GameObject o : engine->allObjects())
      if (MainR* d = o.behaviour<MainR>()) quiet(*d, area());
    engine->frame(Engine::kFixedStep);
    openByPlay(*engine, area());
    engine->frame(Engine::kFixedStep);
  }

  // The travel triggers that a passage row of the area is taken by.
  std::vector<GameObject> triggersOf(const PassageRow& row) {
    std::vector<GameObject> out;
    for (GameObject t : engine->collectByTag(tags::kIventTag))
      if (row.anyCell || cellOf(t.position()) == row.cell) out.push_back(t);
    return out;
  }
};

TEST_P(WalkBot, EveryExitIsReachedOnFootFromEveryArrival) {
  std::vector<int> arrivals;
  for (const EntryRow& e : areaData(area())->entries) arrivals.push_back(e.code);
  std::vector<const PassageRow*> exits;
  for (const PassageRow& p : areaData(area())->passages) exits.push_back(&p);
  ASSERT_FALSE(arrivals.empty());
  ASSERT_FALSE(exits.empty());

  const Level level = readLevel(names::fieldScene(area()));
  std::vector<std::string> failures;
  for (int code : arrivals) {
    for (const PassageRow* row : exits) {
      const std::string exit = "exit to area " + std::to_string(row->next) + (row->anyCell ? "" : " in cell " + text(row->cell));
      arrive(code);
      std::vector<GameObject> triggers = triggersOf(*row);
      if (triggers.empty()) failures.push_back("arrival " + std::to_string(code) + ", " + exit + ": no travel trigger");
      for (size_t k = 0; k < triggers.size(); ++k) {
        if (k > 0) arrive(code);
        GameObject trigger = triggersOf(*row)[k];
        const std::string name = trigger.name();
        std::optional<Cell> cell;
        if (!row->anyCell) cell = row->cell;
        WalkOutcome out = walkInto(*engine, {trigger, row->next, row->entryCode, cell}, level);
        if (!out.reached) failures.push_back("arrival " + std::to_string(code) + ", " + exit + " (\"" + name + "\"): " + out.detail);
      }
    }
  }
  // The gate is a way out too, for the area whose scene holds it.
  for (int code : arrivals) {
    arrive(code);
    GameObject g = obj(gate().name);
    if (!g) break;
    WalkOutcome out = pushThroughGate(*engine, g, gate(), level);
    if (!out.reached)
      failures.push_back("arrival " + std::to_string(code) + ", the gate to area " + std::to_string(gate().next) + ": " + out.detail);
  }
  std::string report;
  for (const std::string& f : failures) report += "\n  " + f;
  EXPECT_TRUE(failures.empty()) << names::fieldScene(area()) << ":" << report;
}

// The bot itself, on two rooms of area 2 whose second holds the trigger back to area 1: it walks
// through what is open and up what he can climb, and reports the rest.
struct WalkBotCase {
  const char* what;
  const char* rooms;
  const char* blocks;
  Vec3 start, goal;
  bool reached;
};
const WalkBotCase kWalkBotCases[] = {
    {"an open doorway",
     R"([{"cell": [0, 0, 0], "walls": "nsw", "doors": "e"}, {"cell": [1, 0, 0], "walls": "nse"}])",
     "[]",
     {25, 0.71f, 25},
     {85, 2.5f, 25},
     true},
    {"around a pillar in the doorway",
     R"([{"cell": [0, 0, 0], "walls": "nsw", "doors": "e"}, {"cell": [1, 0, 0], "walls": "nse"}])",
     R"([{"center": [50, 3, 25], "size": [4, 6, 4]}])",
     {25, 0.71f, 25},
     {85, 2.5f, 25},
     true},
    {"a wall across it",
     R"([{"cell": [0, 0, 0], "walls": "nswe"}, {"cell": [1, 0, 0], "walls": "nse"}])",
     "[]",
     {25, 0.71f, 25},
     {85, 2.5f, 25},
     false},
    {"a knee-high step in the doorway",
     R"([{"cell": [0, 0, 0], "walls": "nsw", "doors": "e"}, {"cell": [1, 0, 0], "walls": "nse"}])",
     R"([{"center": [50, 0.5, 25], "size": [4, 1, 12]}])",
     {25, 0.71f, 25},
     {85, 2.5f, 25},
     false},
    {"up the ramp",
     R"([{"cell": [0, 0, 0], "walls": "nsw"}, {"cell": [1, 0, 0], "walls": "nse", "ramp": {"up": "e", "to": 11}}])",
     "[]",
     {25, 0.71f, 25},
     {93, 12.5f, 25},
     true},
    {"down off a ledge",
     R"([{"cell": [0, 0, 0], "floor": 3, "base": 0, "walls": "nsw"}, {"cell": [1, 0, 0], "walls": "nse"}])",
     "[]",
     {25, 3.71f, 25},
     {85, 2.5f, 25},
     true},
    {"up onto a ledge",
     R"([{"cell": [0, 0, 0], "walls": "nsw"}, {"cell": [1, 0, 0], "floor": 3, "base": 0, "walls": "nse"}])",
     "[]",
     {25, 0.71f, 25},
     {85, 5.5f, 25},
     false},
};

using WalkBotRooms = GameTest;

TEST_F(WalkBotRooms, WalksWhatIsOpenAndReportsTheRest) {
  for (const WalkBotCase& c : kWalkBotCases) {
    SCOPED_TRACE(c.what);
    MyMove::resetProgress();
    MyMove::Aria = 2;
    auto p = [](const Vec3& v) { return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + "]"; };
    const std::string scene =
        std::string(R"({"objects": [{"template": "FieldSwordsman", "name": "Mychar4Act7-8", "position": )") + p(c.start) +
        R"(}, {"template": "FieldCanvas", "name": "Canvas"}, {"name": "Back", "tag": "IventTag", "position": )" + p(c.goal) +
        R"(, "colliders": [{"shape": "box", "size": [4, 5, 4]}]}], "level": {"rooms": )" + c.rooms + R"(, "blocks": )" + c.blocks +
        R"(}, "area": {"number": 2, "passages": [{"cell": [1, 0, 0], "to": 1, "entry": 21}]}})";
    engine->loadSceneText(scene, "WalkBotRooms");
    frames(1);
    WalkOutcome out = walkInto(*engine, {obj("Back"), 1, 21, Cell{1, 0, 0}}, parseLevel(nlohmann::json::parse(scene)));
    EXPECT_EQ(out.reached, c.reached) << out.detail;
    // Walked under physics, not put there: no faster than he runs.
    if (c.reached) {
      EXPECT_GT(out.seconds, distance(c.start, c.goal) / 13) << out.seconds;
    }
    if (!c.reached) {
      EXPECT_NE(out.detail, "");
      EXPECT_EQ(engine->sceneName(), "WalkBotRooms");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, WalkBot, ::testing::Range(1, 17),
                         [](const ::testing::TestParamInfo<int>& info) { return names::fieldScene(info.param); });

}  // namespace
}  // namespace kelso::testing
