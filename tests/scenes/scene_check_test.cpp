// Every field scene and the title against the positions, cells and names its area block and the
// game's look-ups fix: the scene loads and starts without a missing object, every arrival of the
// entry table stands on ground in its cell, every travel cell holds one travel trigger, the
// names the logic finds exist exactly once, and every room the director's tables fill is a
// room of the level. One case per scene, so a failure names the area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "area/cell.h"
#include "area/main_r.h"
#include "area_blocks.h"
#include "enemies/enemy_names.h"
#include "game/game_fixture.h"
#include "platform/components.h"
#include "scenes/scene_level.h"
#include "world/passages.h"

namespace kelso::testing {
namespace {

constexpr int kTitleArea = 0;
constexpr int kDeathCode = 444;  // the code a death sets; the game-over scene places him itself

std::string sceneOf(int area) {
  return area == kTitleArea ? std::string(names::kTitleScene) : names::fieldScene(area);
}

std::string text(const Cell& c) {
  return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " + std::to_string(c.z) + ")";
}
std::string text(const Vec3& p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

// The names the start-up finds in every scene that holds the swordsman.
std::vector<std::string> hudNames() {
  std::vector<std::string> n = {names::kSwordsman,  names::kHpGauge,     names::kBossGauge,
                                names::kStatusText, names::kMagicButton, names::kSwordButton};
  for (int i = 0; i < names::kItemPanelCount; ++i) n.push_back(names::itemPanel(i));
  return n;
}

// Field scenes add the camera the director follows him with, the dialogue widgets, the body
// model, the action buttons and the bonus object.
std::vector<std::string> fieldNames() {
  std::vector<std::string> n = hudNames();
  n.insert(n.end(),
           {names::kCamera, names::kRoadTestButton, names::kMessagePanel, names::kSerif, names::kBodyModel, names::kBonusObj, "Canvas"});
  for (int i = 0; i < names::kActionButtonCount; ++i) n.push_back(names::actionButton(i));
  return n;
}

// The scene objects that the logic finds or moves in one area only: counters, treasures taken out
// of play, locks, puzzle pieces and doors. Copies that the logic spawns are not listed.
const std::map<int, std::vector<std::string>> kAreaNames = {
    {1, {names::kCounterCure, names::kCounterRing1, names::kCounterRing2, names::kCounterRing3, names::kCounterRevive}},
    {2, {names::kTresBom, names::kTresMP}},
    {3, {names::kTresHP}},
    {4, {"PilerBom", names::kTresHP}},
    {5, {"Renga13", names::kTresKey1, names::kTresHP, names::kTresCoin}},
    {6,
     {names::kCounterCure, names::kCounterRing1, names::kCounterRing2, names::kCounterRing3, names::kCounterRevive, names::kTresHP,
      names::kTresSw2}},
    {7, {enemy_names::kLockInA, enemy_names::kLockInB, names::kTresCur, names::kTresKey2, names::kTresCoin}},
    {8, {enemy_names::kFairyStone, names::kTresMP}},
    {9, {"area9Tes5", names::kTresSw3, names::kTresHP}},
    {10, {names::kTresWat, "WallWater", names::kTresMP, "O-door1-3"}},
    {11, {"area11Tes4", names::kTresFire}},
    {12, {"BurnOK", names::kTresSpd}},
    {13, {enemy_names::kBreak3Fi, enemy_names::kBreak1F, names::kTresHP, "area13Tes3", names::kTresKey3, "O-door3-2"}},
    {14, {names::kArea14Stop2}},
    {16,
     {enemy_names::kBreak1F, "A16-PilarBR", "A16-F1-BR1", "Break2F", "A16-3F-bomBR", "area16Tes4", "Break4F", names::kLockA16L, "O-door2-2",
      "EndTrans", names::kTresMP}},
};
// Objects whose first child is what the logic moves.
const std::set<std::string> kParents = {"area9Tes5", "area11Tes4", "area13Tes3", "area16Tes4", "Canvas"};

bool isTownsperson(TemplateSlot s) {
  return s >= TemplateSlot::Ziziy && s <= TemplateSlot::Nars;
}

struct SceneCheck : GameTest, ::testing::WithParamInterface<int> {
  int area() const { return GetParam(); }
  std::string scene() const { return sceneOf(area()); }
  bool field() const { return area() != kTitleArea; }
  // The area's rules from its scene's block; an empty set for the title and the game over.
  const AreaData& rules() const {
    static const AreaData kNone;
    const AreaData* a = field() ? areaData(area()) : nullptr;
    return a ? *a : kNone;
  }

  // Enters the scene the way a passage would, with the entry code set.
  void arrive(int code) {
    MyMove::Aria = area();
    MyMove::AriaMove = code;
    enter(scene());
  }

  std::vector<std::string> missingLines() const {
    std::vector<std::string> out;
    for (const std::string& l : log)
      if (l.find("has no ") != std::string::npos) out.push_back(l);
    return out;
  }

  std::vector<int> arrivals() const {
    std::vector<int> codes;
    for (const EntryRow& e : rules().entries) codes.push_back(e.code);
    if (area() == names::kGameOverArea) codes.push_back(kDeathCode);
    return codes;
  }

  // Names the logic looks up in this area.
  std::vector<std::string> wantedNames() const {
    std::vector<std::string> n = field() ? fieldNames() : hudNames();
    if (auto it = kAreaNames.find(area()); it != kAreaNames.end()) n.insert(n.end(), it->second.begin(), it->second.end());
    for (const EntryRow& e : rules().entries)
      if (!e.extra.empty()) n.push_back(e.extra);
    for (const ExtraPlacementRow& r : rules().progress)
      if (r.kind == ExtraPlacementRow::Kind::MoveObject) n.push_back(r.objectName);
    if (area() == 6) n.push_back(gate().name);
    std::sort(n.begin(), n.end());
    n.erase(std::unique(n.begin(), n.end()), n.end());
    return n;
  }
};

TEST_P(SceneCheck, LoadsAndStartsWithoutAMissingObject) {
  MyMove::Aria = area();
  ASSERT_NO_THROW(engine->loadSceneNow(scene())) << scene() << " does not load";
  frames(120);
  EXPECT_EQ(missingLines(), std::vector<std::string>{}) << scene();
  int swordsmen = 0, directors = 0;
  for (GameObject o : engine->allObjects()) {
    swordsmen += o.behaviour<MyMove>() != nullptr;
    directors += o.behaviour<MainR>() != nullptr;
  }
  EXPECT_EQ(swordsmen, 1) << scene() << ": objects with MyMove";
  if (field()) {
    EXPECT_EQ(directors, 1) << scene() << ": objects with MainR";
  }
}

TEST_P(SceneCheck, ArrivalsStandOnTheGroundOfTheirCell) {
  for (int code : arrivals()) {
    const std::string what = scene() + " arrival " + std::to_string(code);
    arrive(code);
    const EntryRow* row = rules().entry(code);
    Vec3 at = swordsmanObject().position();
    if (row) {
      // One physics step has run since the placement.
      EXPECT_LT(distance(at, row->position), 0.1f) << what << ": at " << text(at) << ", not where the entry table places him";
      EXPECT_EQ(MyMove::AriaMove, 0) << what;
    }
    std::vector<SolidBox> boxes = solidBoxes(*engine);
    std::optional<float> ground = groundTopBelow(boxes, at, 0.3f, 1.5f);
    EXPECT_TRUE(ground) << what << " at " << text(at) << ": no ground within 1.5 below";
    Level level = readLevel(scene());
    if (!level.rooms.empty()) {
      EXPECT_TRUE(level.roomUnder(at, 1.5f)) << what << " at " << text(at) << ": no room of the level has its floor just below";
    }
    // Travel triggers are solid: one around the arrival would send him straight back.
    for (const SolidBox& t : boxes) {
      if (t.object.tag() != tags::kIventTag) continue;
      Vec3 d = at - t.center, reach = t.half + Vec3{3, 3, 3};
      EXPECT_FALSE(std::fabs(d.x) < reach.x && std::fabs(d.y) < reach.y && std::fabs(d.z) < reach.z)
          << what << ": travel trigger \"" << t.object.name() << "\" lies within 3 of the arrival";
    }
    // A second of physics: he stays where he was put, in the cell the area needs him in.
    frames(60);
    Vec3 p = swordsmanObject().position();
    EXPECT_EQ(scene(), engine->sceneName()) << what << ": the arrival left the scene";
    EXPECT_LT(std::hypot(p.x - at.x, p.z - at.z), 0.3f) << what << ": he slides to " << text(p);
    EXPECT_NEAR(p.y, at.y, 0.8f) << what << ": he falls or rises to " << text(p);
    EXPECT_EQ(text(cellOf(p)), text(cellOf(at))) << what << ": he settles in another cell";
  }
  // A continue puts him back beside the save point he saved at.
  MyMove::Aria = area();
  engine->loadSceneNow(scene());
  for (GameObject save : engine->collectByTag(tags::kSaveTag)) {
    bool near = false;
    for (int code : arrivals())
      if (const EntryRow* e = rules().entry(code)) near |= distance(e->position, save.position()) < 8;
    EXPECT_TRUE(near) << scene() << ": save point \"" << save.name() << "\" at " << text(save.position()) << " has no arrival beside it";
  }
}

TEST_P(SceneCheck, EveryTravelCellHoldsOneSolidTriggerInsideIt) {
  MyMove::Aria = area();
  enter(scene());
  std::vector<SolidBox> boxes = solidBoxes(*engine);
  std::vector<GameObject> triggers = engine->collectByTag(tags::kIventTag);
  std::set<std::string> used;
  for (const PassageRow& row : rules().passages) {
    const std::string what = scene() + " travel to area " + std::to_string(row.next);
    if (row.anyCell) {
      EXPECT_FALSE(triggers.empty()) << what << ": no object tagged IventTag";
      for (GameObject t : triggers) used.insert(t.name());
      continue;
    }
    std::vector<GameObject> here;
    for (GameObject t : triggers)
      if (cellOf(t.position()) == row.cell) here.push_back(t);
    EXPECT_EQ(here.size(), 1u) << what << ": cell " << text(row.cell) << " holds " << here.size() << " objects tagged IventTag";
    for (GameObject t : here) {
      used.insert(t.name());
      auto box = std::find_if(boxes.begin(), boxes.end(), [&](const SolidBox& b) { return b.object == t; });
      if (box == boxes.end()) {
        ADD_FAILURE() << what << ": \"" << t.name() << "\" has no solid collider, so no contact reaches the swordsman";
        continue;
      }
      // He touches it standing beside it: the box and his half width lie inside the cell.
      Vec3 half = box->half + Vec3{0.5f, 0, 0.5f};
      Vec3 lo = box->center - half, hi = box->center + half;
      EXPECT_EQ(text(cellOf({lo.x, box->center.y, lo.z})), text(row.cell)) << what << ": \"" << t.name() << "\" reaches out of its cell";
      EXPECT_EQ(text(cellOf({hi.x - 0.01f, box->center.y, hi.z - 0.01f})), text(row.cell))
          << what << ": \"" << t.name() << "\" reaches out of its cell";
      Vec3 foot = box->center - Vec3{0, box->half.y, 0};
      EXPECT_TRUE(groundTopBelow(boxes, foot, 0.5f, 1.5f)) << what << ": \"" << t.name() << "\" stands on no ground";
    }
  }
  for (GameObject t : triggers)
    EXPECT_TRUE(used.count(t.name())) << scene() << ": \"" << t.name() << "\" (IventTag) lies in cell " << text(cellOf(t.position()))
                                      << ", where no passage of the area leads anywhere";
  // Doors are found by name and opened by touch; the gate leads on only once pushed off its span.
  for (const DoorRow& d : doorRows())
    if (GameObject o = obj(d.name)) {
      EXPECT_EQ(o.tag(), tags::kDoorTag) << scene() << ": door \"" << d.name << "\"";
    }
  if (GameObject g = obj(gate().name)) {
    EXPECT_EQ(g.tag(), tags::kDoorTag) << scene() << ": the gate";
    EXPECT_GE(g.position().x, gate().spanFrom) << scene() << ": the gate stands off its span, so its first touch already leads on";
    EXPECT_LE(g.position().x, gate().spanTo) << scene() << ": the gate stands off its span, so its first touch already leads on";
  }
}

TEST_P(SceneCheck, NamedObjectsExistExactlyOnce) {
  MyMove::Aria = area();
  engine->loadSceneNow(scene());
  std::map<std::string, int> count;
  for (GameObject o : engine->allObjects()) ++count[o.name()];
  for (const std::string& n : wantedNames()) {
    EXPECT_EQ(count[n], 1) << scene() << ": \"" << n << "\" exists " << count[n] << " times";
    GameObject o = obj(n);
    if (!o) continue;
    if (kParents.count(n)) {
      EXPECT_TRUE(o.firstChild()) << scene() << ": \"" << n << "\" has no child for the logic to move";
    }
    if (n.rfind("I-tres", 0) == 0) {
      EXPECT_EQ(o.tag(), tags::kTresTag) << scene() << ": treasure \"" << n << "\"";
    }
  }
  EXPECT_EQ(obj(names::kSwordsman).tag(), tags::kMyTag) << scene();
  // No code calls the new game and the continue: the title's buttons must.
  if (!field()) {
    std::set<std::string> bound;
    for (GameObject o : engine->allObjects())
      if (Button* b = o.button())
        for (const Button::Binding& on : b->onClick)
          if (on.target == names::kSwordsman) bound.insert(on.handler);
    for (const char* handler : {"GameStartJ", "LoadR"}) EXPECT_TRUE(bound.count(handler)) << scene() << ": no button calls " << handler;
  }
  if (field()) {
    EXPECT_EQ(obj(names::kBonusObj).tag(), tags::kBonusTag) << scene();
  }
}

TEST_P(SceneCheck, RoomsOfTheDirectorsTablesAreRoomsOfTheLevel) {
  Level level = readLevel(scene());
  MyMove::Aria = area();
  enter(scene());
  std::vector<SolidBox> boxes = solidBoxes(*engine);
  auto roomFor = [&](const Cell& c, const std::string& what) {
    bool found = level.room(c) != nullptr;
    for (const LevelRoom& r : level.rooms) found |= r.cell.x == c.x && r.cell.z == c.z && r.reachesLayer(c.y);
    EXPECT_TRUE(found) << scene() << ": " << what << " uses cell " << text(c) << ", which is no room of the level";
  };
  auto standsOnGround = [&](const Vec3& p, const std::string& what) {
    EXPECT_TRUE(groundTopBelow(boxes, p, 0.5f, 1.5f)) << scene() << ": " << what << " at " << text(p) << " stands on no ground";
  };
  for (const EnemyRoomRow& r : rules().rooms) roomFor(r.cell, "the enemy table");
  for (const PlacedRow& r : rules().placed) {
    roomFor(r.cell, "the townsperson table");
    if (isTownsperson(r.slot)) standsOnGround(r.position, "a townsperson");
  }
  for (const ExtraPlacementRow& r : rules().progress) {
    if (r.kind != ExtraPlacementRow::Kind::Townsperson) continue;
    roomFor(r.cell, "a townsperson who follows progress");
    standsOnGround(r.position, "a townsperson who follows progress");
  }
  if (const AreaStart* start = areaStart(area()); start && field()) {
    roomFor(start->initialRoom, "the initial room");
    if (start->hasVisitor) standsOnGround(start->visitorPosition, "the daily visitor");
  }
  // Objects the start-ups move into play land in a room; off the field (below it, or at
  // negative x or z) they are out of play and need none.
  auto movedInto = [&](const char* name, const Vec3& at) {
    if (at.x >= 0 && at.z >= 0 && at.y > -5) roomFor(cellOf(at), std::string("the place \"") + name + "\" is moved to");
  };
  for (const EntryRow& e : rules().entries)
    if (!e.extra.empty()) movedInto(e.extra.c_str(), e.extraPosition);
  for (const ExtraPlacementRow& r : rules().progress)
    if (r.kind == ExtraPlacementRow::Kind::MoveObject) movedInto(r.objectName.c_str(), r.position);
}

INSTANTIATE_TEST_SUITE_P(, SceneCheck, ::testing::Range(0, 19),
                         [](const ::testing::TestParamInfo<int>& info) { return sceneOf(info.param); });

}  // namespace
}  // namespace kelso::testing
