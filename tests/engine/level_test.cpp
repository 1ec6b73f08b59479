// The level expander: door gaps, ramps, raised ground, water walls, blocks, and the messages
// for wrong entries.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_fixture.h"

namespace kelso::testing {
namespace {

struct LevelTest : EngineTest {
  void load(const std::string& level, const std::string& objects = "[]") {
    engine.loadSceneText(R"({"level": )" + level + R"(, "objects": )" + objects + "}", "S");
  }
  // The objects of a scene with one ball, "probe", dropped from `at`: it can only fall, so it
  // comes to rest on whatever ground lies under it.
  static std::string probeAt(const Vec3& at) {
    char objects[400];
    std::snprintf(objects, sizeof objects,
                  R"([{"name": "probe", "position": [%g, %g, %g], "rigidbody": {"mass": 1, "freeze": ["PosX", "PosZ", "Rotation"]},
                       "colliders": [{"shape": "sphere", "radius": 0.5}]}])",
                  at.x, at.y, at.z);
    return objects;
  }
  // x or z extent [lo, hi] of a box the expander made.
  std::pair<float, float> extent(GameObject o, bool alongX) {
    Vec3 c = o.position(), s = engine.shapeHint(o).size;
    return alongX ? std::pair{c.x - s.x / 2, c.x + s.x / 2} : std::pair{c.z - s.z / 2, c.z + s.z / 2};
  }
};

struct DoorCase {
  const char* doors;
  const char* piece1;
  const char* piece2;
  bool alongX;
  float gapFrom, gapTo;  // world coordinates of the opening
};

TEST_F(LevelTest, DoorsLeaveAGapInTheirSide) {
  const DoorCase cases[] = {
      {R"("n")", "Wall(1,0,2)n1", "Wall(1,0,2)n2", true, 70, 80},
      {R"({"e": 12.9})", "Wall(1,0,2)e1", "Wall(1,0,2)e2", false, 132.9f, 142.9f},
      {R"({"s": -15})", "Wall(1,0,2)s1", "Wall(1,0,2)s2", true, 55, 65},
  };
  for (const DoorCase& c : cases) {
    SCOPED_TRACE(c.doors);
    load(std::string(R"({"rooms": [{"cell": [1, 0, 2], "doors": )") + c.doors + "}]}");
    GameObject a = engine.find(c.piece1), b = engine.find(c.piece2);
    ASSERT_TRUE(a.alive() && b.alive());
    float start = c.alongX ? 50 : 100;
    EXPECT_NEAR(extent(a, c.alongX).first, start, 1e-3);
    EXPECT_NEAR(extent(a, c.alongX).second, c.gapFrom, 1e-3);
    EXPECT_NEAR(extent(b, c.alongX).first, c.gapTo, 1e-3);
    EXPECT_NEAR(extent(b, c.alongX).second, start + 50, 1e-3);
    EXPECT_EQ(a.tag(), "ConstTag");
  }
  // A door at the very end of its side leaves a single piece.
  load(R"({"rooms": [{"cell": [0, 0, 0], "doors": {"n": 20}, "doorWidth": 10}]})");
  EXPECT_TRUE(engine.find("Wall(0,0,0)n1").alive());
  EXPECT_FALSE(engine.find("Wall(0,0,0)n2").alive());
}

// A body that can only fall comes to rest on the ramp's surface: it climbs from the room's floor
// at the low side to "to" at the high side, whichever way the ramp faces.
struct RampCase {
  const char* up;
  Vec3 probe;     // x, z of the probe; y is where it is dropped from
  float surface;  // ground height expected under the probe
};

TEST_F(LevelTest, RampsClimbTowardTheirHighSide) {
  const RampCase cases[] = {
      {"e", {62.5f, 30, 25}, 5 + 12.5f / 50 * 10}, {"e", {97.5f, 30, 25}, 5 + 47.5f / 50 * 10}, {"w", {62.5f, 30, 25}, 5 + 37.5f / 50 * 10},
      {"n", {75, 30, 10}, 5 + 10.0f / 50 * 10},    {"s", {75, 30, 40}, 5 + 10.0f / 50 * 10},
  };
  for (const RampCase& c : cases) {
    SCOPED_TRACE(std::string(c.up) + " at " + std::to_string(c.probe.x) + ", " + std::to_string(c.probe.z));
    load(std::string(R"({"rooms": [{"cell": [1, 0, 0], "floor": 5, "ramp": {"up": ")") + c.up + R"(", "to": 15}}]})", probeAt(c.probe));
    frames(240);
    // Resting on a slope of 11.3 degrees, the centre stands r / cos(slope) above the surface.
    EXPECT_NEAR(engine.find("probe").position().y, c.surface + 0.5f / std::cos(std::atan(10.0f / 50)), 0.05f);
    EXPECT_EQ(engine.find("Ground(1,0,0)").tag(), "GraundTag");
  }
}

// A slope's top runs straight between its two ends, whichever way it points, and stays as wide
// as given across the run.
struct SlopeCase {
  const char* ends;  // "from" and "to"
  Vec3 probe;        // x, z of the probe; y is where it is dropped from
  float surface;     // ground height expected under the probe
};

TEST_F(LevelTest, SlopesJoinTheirTwoEnds) {
  const SlopeCase cases[] = {
      {R"("from": [60, 2, 10], "to": [60, 8, 40])", {60, 30, 17.5f}, 3.5f},
      {R"("from": [60, 2, 10], "to": [60, 8, 40])", {63.5f, 30, 32.5f}, 6.5f},
      {R"("from": [90, -3, 20], "to": [60, 0, 20])", {80, 30, 21}, -2},
      {R"("from": [10, 0, 10], "to": [40, 6, 40])", {25, 30, 25}, 3},
  };
  for (const SlopeCase& c : cases) {
    SCOPED_TRACE(std::string(c.ends) + " at " + std::to_string(c.probe.x) + ", " + std::to_string(c.probe.z));
    load(std::string(R"({"slopes": [{"name": "S1", )") + c.ends + R"(, "width": 8}]})", probeAt(c.probe));
    frames(240);
    GameObject slope = engine.find("S1");
    ASSERT_TRUE(slope.alive());
    EXPECT_EQ(slope.tag(), "GraundTag");
    // The probe rests r / cos(slope) above the surface; every case climbs at most 11.3 degrees.
    float y = engine.find("probe").position().y;
    EXPECT_GT(y, c.surface + 0.49f);
    EXPECT_LT(y, c.surface + 0.5f / std::cos(std::atan(0.2f)) + 0.05f);
  }
  // Beyond its width there is nothing: the probe falls past.
  load(R"({"slopes": [{"from": [60, 2, 10], "to": [60, 8, 40], "width": 8}]})", probeAt({65, 30, 25}));
  frames(240);
  EXPECT_LT(engine.find("probe").position().y, 0);
  EXPECT_TRUE(engine.find("Slope0").alive());
}

TEST_F(LevelTest, WallsOfARampRoomReachAboveItsHighSide) {
  load(R"({"rooms": [{"cell": [0, 0, 0], "floor": 2, "walls": "n", "ramp": {"up": "e", "to": 12}}]})");
  GameObject wall = engine.find("Wall(0,0,0)n");
  Vec3 c = wall.position(), s = engine.shapeHint(wall).size;
  EXPECT_NEAR(c.y - s.y / 2, 2, 1e-4);
  EXPECT_NEAR(c.y + s.y / 2, 12 + 23, 1e-4);
}

TEST_F(LevelTest, BaseMakesARaisedRoomSolidAndWaterSidesAreWaterWalls) {
  load(R"({"rooms": [{"cell": [4, 1, 3], "floor": 33.7, "base": 0, "water": "w"}],
           "blocks": [{"name": "Pillar", "center": [210, 36, 160], "size": [2, 4, 2]},
                      {"center": [220, 34, 160], "size": [4, 1, 4], "tag": "WaterTag"}]})");
  GameObject ground = engine.find("Ground(4,1,3)");
  EXPECT_NEAR(ground.position().y - engine.shapeHint(ground).size.y / 2, 0, 1e-4);
  EXPECT_NEAR(ground.position().y + engine.shapeHint(ground).size.y / 2, 33.7f, 1e-4);
  std::vector<std::string> water;
  for (GameObject w : engine.collectByTag("WaterTag")) water.push_back(w.name());
  EXPECT_EQ(water, (std::vector<std::string>{"Water(4,1,3)w", "Block1"}));
  EXPECT_EQ(engine.find("Pillar").tag(), "ConstTag");
}

struct BadLevel {
  const char* level;
  const char* message;
};

TEST_F(LevelTest, WrongEntriesNameTheRoomAndWhatIsWrong) {
  const BadLevel cases[] = {
      {R"({"rooms": [{"cell": [0, 0, 0]}, {"cell": [0, 0, 0]}]})", "level: rooms[1] (0,0,0): this cell is listed twice"},
      {R"({"rooms": [{"cell": [0, 0, 0], "walls": "n", "doors": "n"}]})", "rooms[0] (0,0,0): side 'n' is given both as wall and as door"},
      {R"({"rooms": [{"cell": [0, 0, 0], "walls": "x"}]})", "rooms[0] (0,0,0): unknown side 'x' for a wall"},
      {R"({"rooms": [{"cell": [0, 0, 0], "doors": {"e": 21}}]})", "rooms[0] (0,0,0): the door of side 'e' at offset 21 does not fit"},
      {R"({"rooms": [{"cell": [0, 0, 0], "doors": 3}]})", "rooms[0] (0,0,0): \"doors\" must be sides"},
      {R"({"rooms": [{"cell": [0, 0, 0], "ramp": {"up": "e"}}]})", "rooms[0] (0,0,0): ramp: a ramp needs \"to\""},
      {R"({"rooms": [{"cell": [0, 0, 0], "ramp": {"up": "e", "to": -1}}]})", "ramp: \"to\" must lie above the room's floor"},
      {R"({"rooms": [{"cell": [0, 0, 0], "ramp": {"up": "ne", "to": 3}}]})", "ramp: \"up\" must be one side"},
      {R"({"rooms": [{"cell": [0, 0, 0], "base": 0, "ramp": {"up": "e", "to": 3}}]})", "a ramp room takes no \"base\""},
      {R"({"rooms": [{"cell": [0, 1, 0], "base": 30}]})", "rooms[0] (0,1,0): \"base\" must lie below the floor"},
      {R"({"rooms": [{"cell": [0.5, 0, 0]}]})", "rooms[0]: cell indices must be whole numbers"},
      {R"({"rooms": [{"cell": [0, 0, 0], "door": "n"}]})", "rooms[0]: unknown entry \"door\""},
      {R"({"blocks": [{"center": [0, 0, 0], "size": [1, 0, 1]}]})", "level: blocks[0]: a block's size must be above 0"},
      {R"({"blocks": [{"center": [0, 0, 0], "size": [1, 1, 1], "tag": "EnemyTag"}]})", "blocks[0]: a block's tag must be ConstTag"},
      {R"({"slopes": [{"from": [0, 0, 0], "to": [0, 5, 0], "width": 4}]})", "level: slopes[0]: a slope's ends must lie apart"},
      {R"({"slopes": [{"from": [0, 0, 0], "to": [9, 1, 0], "width": 0}]})", "slopes[0]: a slope's width must be above 0"},
      {R"({"slopes": [{"from": [0, 0, 0], "width": 2}]})", "slopes[0]: a slope needs \"from\", \"to\" and \"width\""},
      {R"({"doorWidth": 60, "rooms": []})", "level: \"doorWidth\" must lie above 0 and at most 48"},
  };
  for (const BadLevel& c : cases) {
    SCOPED_TRACE(c.level);
    try {
      load(c.level);
      ADD_FAILURE() << "loaded";
    } catch (const DataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_EQ(std::string(e.what()).rfind("scene S: level", 0), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace kelso::testing
