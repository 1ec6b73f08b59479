// The field scenes of areas 1, 2, 17 and 18 against the positions and names the game fixes:
// every arrival stands on ground in its cell, every travel cell holds a trigger that the
// arrivals keep clear of, every room the director fills is floored, and the objects that the
// start-ups look up exist exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "area/cell.h"
#include "area/main_r.h"
#include "area/room_tables.h"
#include "game/game_fixture.h"

namespace kelso::testing {
namespace {

const std::vector<std::string> kScenes = {"MainField1", "MainField2", "MainField17", "MainField18"};

// The arrivals that land in these areas, as the entry table places them (444 is the game
// over's own placement).
struct Arrival {
  int code;
  int area;
  Vec3 at;
  Cell cell;
};
const Arrival kArrivals[] = {
    {21, 1, {285, 0.71f, 173.2f}, {5, 0, 3}},        {121, 1, {23.77f, 24.18f, 319.82f}, {0, 1, 6}},
    {9990, 1, {72, 0.71f, 22.6f}, {1, 0, 0}},        {9991, 1, {87.45f, 0.7f, 231.07f}, {1, 0, 4}},
    {12, 2, {72, 0.71f, 22.6f}, {1, 0, 0}},          {32, 2, {609.27f, 0.71f, 279.8f}, {12, 0, 5}},
    {9992, 2, {388.87f, 34.5f, 289.46f}, {7, 1, 5}}, {1617, 17, {57.1f, 0.3f, 390.52f}, {1, 0, 7}},
    {444, 18, {58.2f, 0.51f, 36.8f}, {1, 0, 0}},
};

struct TravelCell {
  int area;
  Cell cell;
};
const TravelCell kTravelCells[] = {{1, {5, 0, 4}}, {1, {0, 1, 6}}, {2, {1, 0, 0}}, {2, {12, 0, 5}}};

// Places where the logic puts someone on the floor: the daily visitors, the boss room's staging
// and the bomb chest's place.
struct Standing {
  int area;
  const char* what;
  Vec3 at;
};
const Standing kStanding[] = {
    {1, "daily visitor", {90.45f, 0.04f, 233.07f}},       {2, "daily visitor", {391.87f, 33.7f, 291.46f}},
    {2, "boss start", {416.63f, 33.67f, 295.01f}},        {2, "swordsman in the boss room", {409.6f, 34.6f, 275.07f}},
    {2, "bomb chest's place", {437.1f, 33.49f, 295.83f}}, {2, "LockBoxL", {403, 34.56f, 275.48f}},
    {2, "LockBoxR", {430.86f, 34.56f, 275.48f}},
};

const std::vector<std::string>& commonNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {"Mychar4Act7-8", "Mychar4Act1-7", "hpgage",     "hpgageBs", "stText",   "serif",   "mesP",
                                  "BTmagic",       "BTshowd",       "BTroadTest", "Canvas",   "bonusObj", "Dep-2cam"};
    for (int i = 0; i < 6; ++i) n.push_back("BT" + std::to_string(i));
    for (int i = 0; i < 9; ++i) n.push_back("UItem" + std::to_string(i));
    return n;
  }();
  return names;
}
const std::map<std::string, std::vector<std::string>> kAreaNames = {
    {"MainField1", {"LockInPref", "Sdoor", "I-cure1-1", "I-Dring1-1", "I-Dring2-1", "I-Dring3-1", "I-revive1-1"}},
    {"MainField2", {"StoneBom", "I-tresMP", "I-tresBom"}},
};

std::string text(const Cell& c) {
  return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " + std::to_string(c.z) + ")";
}

std::string sceneOf(int area) {
  return "MainField" + std::to_string(area);
}

struct SceneCheck : GameTest {
  // Enters the area's scene the way a passage would, with the entry code set.
  void arrive(int area, int code) {
    MyMove::Aria = area;
    MyMove::AriaMove = code;
    enter(sceneOf(area));
  }

  // The ground box under the point and how far below it its top lies, or a negative distance.
  float heightAboveGround(const Vec3& p) {
    float best = -1;
    for (GameObject g : engine->collectByTag(tags::kGraundTag)) {
      Vec3 half = engine->shapeHint(g).size * 0.5f;
      Vec3 local = g.rotation().inverse() * (p - g.position());
      if (std::fabs(local.x) > half.x || std::fabs(local.z) > half.z || local.y < half.y - 0.01f) continue;
      float d = local.y - half.y;
      if (best < 0 || d < best) best = d;
    }
    return best;
  }

  std::vector<std::string> missingLines() const {
    std::vector<std::string> out;
    for (const std::string& l : log)
      if (l.find("has no object") != std::string::npos || l.find("has no audio source") != std::string::npos) out.push_back(l);
    return out;
  }
};

TEST_F(SceneCheck, ArrivalsStandOnTheGroundOfTheirCell) {
  for (const Arrival& a : kArrivals) {
    SCOPED_TRACE("entry " + std::to_string(a.code));
    arrive(a.area, a.code);
    EXPECT_EQ(engine->sceneName(), sceneOf(a.area));
    float above = heightAboveGround(a.at);
    EXPECT_GE(above, 0) << "no ground under the arrival";
    EXPECT_LE(above, 1.2f) << "the arrival floats above the ground";
    // A second of physics: he stays where he was put, in the cell his area needs.
    frames(60);
    Vec3 p = swordsmanObject().position();
    EXPECT_NEAR(p.x, a.at.x, 0.1f);
    EXPECT_NEAR(p.z, a.at.z, 0.1f);
    EXPECT_NEAR(p.y, a.at.y, 0.8f);
    EXPECT_EQ(text(cellOf(p)), text(a.cell));
    EXPECT_EQ(MyMove::AriaMove, 0);
    EXPECT_EQ(missingLines(), std::vector<std::string>{});
  }
}

TEST_F(SceneCheck, EveryTravelCellHoldsATriggerClearOfTheArrivals) {
  for (const TravelCell& t : kTravelCells) {
    SCOPED_TRACE(sceneOf(t.area) + " cell " + text(t.cell));
    arrive(t.area, 0);
    int found = 0;
    for (GameObject trig : engine->collectByTag("IventTag")) {
      if (cellOf(trig.position()) != t.cell) continue;
      ++found;
      // He touches it standing beside it, so it and his half width lie inside the cell.
      Vec3 lo = trig.position() - engine->shapeHint(trig).size * 0.5f - Vec3{0.5f, 0, 0.5f};
      Vec3 hi = trig.position() + engine->shapeHint(trig).size * 0.5f + Vec3{0.5f, 0, 0.5f};
      EXPECT_EQ(text(cellOf({lo.x, trig.position().y, lo.z})), text(t.cell)) << trig.name();
      EXPECT_EQ(text(cellOf({hi.x - 0.01f, trig.position().y, hi.z - 0.01f})), text(t.cell)) << trig.name();
      EXPECT_GE(heightAboveGround(trig.position()), 0) << trig.name() << " stands on no ground";
      for (const Arrival& a : kArrivals) {
        if (a.area != t.area) continue;
        Vec3 d = a.at - trig.position();
        Vec3 reach = engine->shapeHint(trig).size * 0.5f + Vec3{3, 3, 3};
        EXPECT_FALSE(std::fabs(d.x) < reach.x && std::fabs(d.y) < reach.y && std::fabs(d.z) < reach.z)
            << trig.name() << " is within 3 of arrival " << a.code;
      }
    }
    EXPECT_EQ(found, 1);
  }
}

TEST_F(SceneCheck, RoomsOfTheDirectorsTablesAndPlacementsHaveFloors) {
  for (int area : {1, 2}) {
    SCOPED_TRACE(sceneOf(area));
    arrive(area, 0);
    std::vector<Cell> cells;
    for (const EnemyRoomRow& r : enemyRoomRows())
      if (r.area == area) cells.push_back(r.cell);
    for (const PlacedRow& r : placedRows()) {
      if (r.area != area) continue;
      cells.push_back(r.cell);
      EXPECT_GE(heightAboveGround(r.position + Vec3{0, 0.3f, 0}), 0) << "townsperson at " << r.position.x << ", " << r.position.z;
    }
    ASSERT_FALSE(cells.empty());
    for (const Cell& c : cells) {
      Vec3 middle{c.x * 50 + 25.0f, c.y * 23 + 22.0f, c.z * 50 + 25.0f};
      float above = heightAboveGround(middle);
      ASSERT_GE(above, 0) << "no floor in room " << text(c);
      EXPECT_EQ(text(cellOf(middle - Vec3{0, above - 0.7f, 0})), text(c)) << "the floor of this room lies in another cell";
    }
    for (const Standing& s : kStanding) {
      if (s.area != area) continue;
      float above = heightAboveGround(s.at + Vec3{0, 0.3f, 0});
      EXPECT_GE(above, 0) << s.what;
      EXPECT_LE(above, 1.5f) << s.what;
    }
  }
}

TEST_F(SceneCheck, NamedObjectsExistExactlyOnce) {
  for (const std::string& scene : kScenes) {
    SCOPED_TRACE(scene);
    engine->loadSceneNow(scene);
    std::map<std::string, int> count;
    int directors = 0;
    for (GameObject o : engine->allObjects()) {
      ++count[o.name()];
      directors += o.behaviour<MainR>() != nullptr;
    }
    EXPECT_EQ(directors, 1);
    std::vector<std::string> wanted = commonNames();
    if (auto it = kAreaNames.find(scene); it != kAreaNames.end()) wanted.insert(wanted.end(), it->second.begin(), it->second.end());
    for (const std::string& n : wanted) EXPECT_EQ(count[n], 1) << n;
    EXPECT_EQ(obj("bonusObj").tag(), "BonusTag");
    for (const char* chest : {"I-tresMP", "I-tresBom"}) {
      if (obj(chest)) {
        EXPECT_EQ(obj(chest).tag(), "TresTag") << chest;
      }
    }
  }
  // The save points stand next to their continue points.
  for (auto [area, code] : {std::pair{1, 9991}, std::pair{2, 9992}}) {
    arrive(area, code);
    std::vector<GameObject> saves = engine->collectByTag("SaveTag");
    ASSERT_EQ(saves.size(), 1u) << sceneOf(area);
    EXPECT_LT(distance(saves[0].position(), swordsmanObject().position()), 8) << sceneOf(area);
  }
}

}  // namespace
}  // namespace kelso::testing
