// Every exit of every area can be reached on foot: from each arrival that the entry table lands
// in the area, the walking bot steers the swordsman with the direction handlers, under physics,
// into each travel trigger of the area (and through the gate), and the passage it takes must be
// that trigger's.
//
// The progress record opens every gate: all three keys, the water bracelet, every magic, the
// last sword, every treasure taken (so no boss is staged) and hit points to spare. No enemy
// gets in the way: before the director's start-up, the template slots that the area's enemy
// rooms use are emptied, so no room spawns anything; townspeople and placed objects stay.
// Nothing is moved out of his way: where no way on foot leads to an exit, the bot plays the
// area's puzzles (kPuzzles) with the sword and the magic, as a player would, and walks again;
// a fight that opens a way is fought there, with its enemies' templates given back first.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "area/main_r.h"
#include "area_blocks.h"
#include "enemies/enemy_names.h"
#include "game/game_fixture.h"
#include "scenes/fighter.h"
#include "scenes/puzzle_play.h"
#include "scenes/walk_bot.h"
#include "world/passages.h"
#include "world/puzzle_names.h"

namespace kelso::testing {
namespace {

namespace pn = puzzle_names;

void openEveryGate() {
  MyMove::resetProgress();
  MyMove::KenLV = 7;
  MyMove::Item = {2, 2, 2, 2, 2, 3, 3, 2, 2, 2};
  for (int slot = 0; slot < 12; ++slot) MyMove::Tres[static_cast<size_t>(slot)] = 2;
  MyMove::hp = MyMove::maxhp = 100000;
}

// The puzzles, played as a player plays them when an exit cannot be reached on foot: in table
// order, each one only while what it opens still stands where the scene put it.
struct Blocker {
  const char* name;
  bool firstChild = false;  // the holder's first child is what the logic moves
};
GameObject blockerObject(Engine& engine, const Blocker& b) {
  GameObject o = engine.find(b.name);
  return o && b.firstChild ? o.firstChild() : o;
}

struct Bot {
  Engine& engine;
  const Level& level;
  std::vector<std::string> notes;  // what did not work, for the report of a failed exit
  // Gives the director back a template slot the quieting emptied, for a fight that opens a way.
  std::function<void(TemplateSlot)> wake;

  std::string scene = engine.sceneName();

  GameObject him() { return engine.find(names::kSwordsman); }
  // Uses `use` on each active object named `target`, nearest first, until `opened` holds.
  void useOnEach(const char* target, Use use, const std::function<bool()>& opened) {
    nearestFirst(engine, {target}, opened, [&](GameObject o) {
      WalkOutcome out = useOn(engine, o, use, level);
      if (!out.reached) notes.push_back(std::string(useName(use)) + " on \"" + target + "\": " + out.detail);
      if (engine.sceneName() == scene) return true;
      notes.push_back(std::string(useName(use)) + " on \"" + target + "\" led him out of the scene, into " + engine.sceneName());
      return false;
    });
  }
  void walkTo(const Vec3& at) {
    WalkOutcome out = walkInto(engine, {GameObject{}, 0, 0, std::nullopt, at}, level);
    if (!out.reached) notes.push_back("walking to " + std::to_string(at.x) + ", " + std::to_string(at.z) + ": " + out.detail);
  }
};

struct Puzzle {
  int area;
  const char* what;
  Blocker opens;
  std::function<void(Bot&, const std::function<bool()>& opened)> play;
};

auto useOnEach(const char* target, Use use) {
  return [target, use](Bot& bot, const std::function<bool()>& opened) { bot.useOnEach(target, use, opened); };
}

constexpr float kMummyFightSeconds = 120;  // game time for all three

const Puzzle kPuzzles[] = {
    {1,
     "the merchant spoken to in his shop",
     {names::kLockInPref},
     [](Bot& bot, const std::function<bool()>&) {
       // He stands in the shop while the swordsman is in its room; walking up to him is speaking.
       bot.walkTo({132.6f, 0.7f, 288.5f});
     }},
    {1, "the bookshelf of the shop burnt", {names::kSdoor}, useOnEach("Bookshelf", Use::Fire)},
    {5,
     "the bricks broken with the sword",
     {pn::kRenga13},
     [](Bot& bot, const std::function<bool()>& opened) {
       bot.useOnEach(pn::kStoneSwd, Use::Sword, opened);
       // The sloping floor meets the climb's flat sill only in the middle of the door: he goes
       // there before he walks on, as the ramp pulls him downhill.
       if (opened()) bot.walkTo({175, -2.6f, 45});
     }},
    {7, "the wall north of the moai bombed", {pn::kStoneBom}, useOnEach(pn::kStoneBom, Use::Bomb)},
    {7, "the coloured trees burnt", {nullptr}, useOnEach(pn::kTreeFire, Use::Fire)},
    {8,
     "the running butterfly caught on the bridge",
     {"fairlyStone"},
     [](Bot& bot, const std::function<bool()>& opened) {
       // It appears at the west end of the bridge when he comes into its room and runs east
       // along its middle: he comes in from the east, along the same line, so that it runs
       // into him.
       for (int attempt = 0; attempt < 2 && !opened(); ++attempt) {
         bot.walkTo({165, 0.7f, 27.3f});
         bot.walkTo({120, 0.7f, 27.3f});
         wait(bot.engine, 3);
       }
     }},
    {9,
     "the cure magic cast in the butterfly meadow",
     {"area9Tes5", true},
     [](Bot& bot, const std::function<bool()>&) {
       WalkOutcome out = useOn(bot.engine, bot.engine.find("area9Tes5").firstChild(), Use::Cure, bot.level);
       if (!out.reached) bot.notes.push_back("the cure magic: " + out.detail);
     }},
    {11, "a bomb on the sandy spot", {pn::kSandHolder, true}, useOnEach("SandySpot", Use::Bomb)},
    {12,
     "the ten burnables burnt",
     {pn::kBurnOK},
     [](Bot& bot, const std::function<bool()>& opened) {
       for (const char* b : {"BurnPalm", "BurnFenceTrees", "BurnBookshelf", "BurnBlueFence", "BurnFencePillar", "BurnGoldDoor", "BurnChest",
                             "BurnCactus", "BurnRedGate", "BurnPatternWall"})
         bot.useOnEach(b, Use::Fire, opened);
     }},
    {13, "the cloud before the moon burnt", {pn::kCloudHolder, true}, useOnEach("MoonCloud", Use::Fire)},
    {13,
     "the three mummies beaten",
     {enemy_names::kBreak1F},
     [](Bot& bot, const std::function<bool()>& opened) {
       // Their room stages them as he comes in; the last to fall moves "Break1F".
       bot.wake(extraTemplate(1));
       // Into the corridor: coming into the hall stages the fight and sets him past the blue block.
       bot.walkTo({204, 49.62f, 175});
       for (float left = kMummyFightSeconds; left > 0 && !opened();) {
         GameObject foe = nearestCopy(bot.engine, names::kBosMira);
         if (!foe) break;
         const float before = bot.engine.time();
         if (!fight(bot.engine, foe, left)) bot.notes.push_back("the mummies: one still stands");
         left -= bot.engine.time() - before;
       }
     }},
    {16, "the cracked wall of floor 1 broken with the sword", {pn::kA16Wall}, useOnEach(pn::kA16Wall, Use::Sword)},
    {16, "the stone of floor 1 broken with the sword", {enemy_names::kBreak1F}, useOnEach(pn::kA16Pillar, Use::Sword)},
    {16, "the good fences of floor 2 burnt", {pn::kBreak2F}, useOnEach(pn::kF2Good, Use::Fire)},
    {16, "the fence of floor 3 bombed", {pn::kFloor3Holder, true}, useOnEach(pn::kA16BombFence, Use::Bomb)},
    {16,
     "the seven rooms of floor 4 cleared",
     {"Break4F"},
     [](Bot& bot, const std::function<bool()>& opened) {
       // Each of the seven left with no enemy in it, and the check room entered again.
       const Cell rooms[] = {{5, 3, 1}, {4, 3, 1}, {4, 3, 2}, {4, 3, 3}, {5, 3, 3}, {6, 3, 3}, {6, 3, 2}, {5, 3, 2}, {5, 3, 1}};
       for (const Cell& c : rooms) {
         if (opened()) return;
         bot.walkTo({c.x * 50.0f + 25, c.y * 23.0f + 0.7f, c.z * 50.0f + 25});
       }
     }},
};

constexpr int kFinalHallArea = 16;
constexpr size_t kFinalBossSlot = 13;

// Empties the enemy slots of the area's rooms, but not a slot that also places an object; what
// it empties goes into `emptied`, so that a fight the bot plays can have its template back.
void quiet(MainR& director, int area, std::map<TemplateSlot, TemplateRef>& emptied) {
  std::set<TemplateSlot> placed;
  for (const PlacedRow& r : areaData(area)->placed) placed.insert(r.slot);
  for (const EnemyRoomRow& r : areaData(area)->rooms) {
    if (r.slot == TemplateSlot::None || placed.count(r.slot)) continue;
    // slotTemplate hands out the director's own field for a named or extra slot.
    TemplateRef& slot = const_cast<TemplateRef&>(director.slotTemplate(r.slot));
    if (slot) emptied.emplace(r.slot, slot);
    slot = TemplateRef{};
  }
  director.PrefDamy = TemplateRef{};
  // Every treasure taken keeps the item-guarded halls from staging their bosses, as after the
  // fights; the final hall is guarded by its own room state instead, so its boss is left out.
  if (area == kFinalHallArea) director.PrefEobj[kFinalBossSlot] = TemplateRef{};
}

struct WalkBot : GameTest, ::testing::WithParamInterface<int> {
  int area() const { return GetParam(); }
  std::map<TemplateSlot, TemplateRef> emptied_;
  MainR* director_ = nullptr;

  void arrive(int code) {
    openEveryGate();
    MyMove::Aria = area();
    MyMove::AriaMove = code;
    engine->loadSceneNow(names::fieldScene(area()));
    emptied_.clear();
    for (GameObject o : engine->allObjects())
      if (MainR* d = o.behaviour<MainR>()) {
        director_ = d;
        quiet(*d, area(), emptied_);
      }
    engine->frame(Engine::kFixedStep);
    engine->frame(Engine::kFixedStep);
  }

  // Where the scene's start-ups left each blocker of the area's puzzles.
  std::map<std::string, Vec3> startPlaces() {
    std::map<std::string, Vec3> at;
    for (const Puzzle& p : kPuzzles)
      if (p.area == area() && p.opens.name)
        if (GameObject o = blockerObject(*engine, p.opens)) at[p.opens.name] = o.position();
    return at;
  }
  static bool standsAt(GameObject o, const std::map<std::string, Vec3>& at, const char* name) {
    auto it = at.find(name);
    return o && it != at.end() && distance(o.position(), it->second) < 0.01f;
  }

  // Walks into the trigger; where no way on foot leads there, plays the area's puzzles and
  // walks again. "" when he got there, else why not.
  std::string reach(const WalkTarget& target, const Level& level) {
    WalkOutcome out = walkInto(*engine, target, level);
    if (out.reached) return "";
    const std::map<std::string, Vec3> at = startPlaces();
    Bot bot{*engine, level, {}, [this](TemplateSlot slot) {
              auto it = emptied_.find(slot);
              if (director_ && it != emptied_.end()) const_cast<TemplateRef&>(director_->slotTemplate(slot)) = it->second;
            }};
    for (const Puzzle& p : kPuzzles) {
      if (p.area != area()) continue;
      // Opened when its blocker has moved; a puzzle of many parts (the trees) once the way is free.
      auto opened = [&] {
        if (p.opens.name) return !standsAt(blockerObject(*engine, p.opens), at, p.opens.name);
        return canReach(*engine, target.goal, level);
      };
      if (opened()) continue;
      p.play(bot, opened);
      if (!opened()) bot.notes.push_back(std::string(p.what) + ": did not open the way");
    }
    out = walkInto(*engine, target, level);
    if (out.reached) return "";
    std::string why = out.detail;
    for (const std::string& note : bot.notes) why += "\n      " + note;
    return why;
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
        const std::string why = reach({trigger, row->next, row->entryCode, cell}, level);
        const std::string what = names::fieldScene(area()) + " arrival " + std::to_string(code) + ", " + exit + " (\"" + name + "\")";
        if (!why.empty()) failures.push_back(what + ": " + why);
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

struct WalkBotRooms : GameTest {
  // The case's two rooms, the swordsman at its start and the trigger "Back" at its goal; the
  // level it plans over.
  Level load(const WalkBotCase& c) {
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
    return parseLevel(nlohmann::json::parse(scene));
  }
};

TEST_F(WalkBotRooms, WalksWhatIsOpenAndReportsTheRest) {
  for (const WalkBotCase& c : kWalkBotCases) {
    SCOPED_TRACE(c.what);
    const Level level = load(c);
    WalkOutcome out = walkInto(*engine, {obj("Back"), 1, 21, Cell{1, 0, 0}}, level);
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

// The grid of the last plan is used again only while the scene stands as it stood: a lock box
// that comes into the doorway is planned around (here: no way is left).
TEST_F(WalkBotRooms, ThePlanSeesTheSceneAsItStandsNow) {
  const Level level = load(kWalkBotCases[0]);
  GameObject back = obj("Back"), him = obj(names::kSwordsman);
  std::vector<SolidBox> goal;
  for (const SolidBox& b : solidBoxes(*engine))
    if (b.object == back) goal.push_back(b);
  const auto open = WalkGrid::shared(level, solidBoxes(*engine), back, him);
  EXPECT_EQ(WalkGrid::shared(level, solidBoxes(*engine), back, him), open);
  EXPECT_FALSE(open->plan(him.position(), goal).points.empty());

  GameObject lock = engine->createObject("LockBoxL");
  lock.setTag(tags::kConstTag);
  lock.setPosition({50, 3, 25});
  Collider wall;
  wall.size = {2, 6, 20};
  engine->addCollider(lock, wall);
  const auto closed = WalkGrid::shared(level, solidBoxes(*engine), back, him);
  EXPECT_NE(closed, open);
  EXPECT_TRUE(closed->plan(him.position(), goal).points.empty());
}

INSTANTIATE_TEST_SUITE_P(, WalkBot, ::testing::Range(1, 17),
                         [](const ::testing::TestParamInfo<int>& info) { return names::fieldScene(info.param); });

}  // namespace
}  // namespace kelso::testing
