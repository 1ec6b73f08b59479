// The swordsman's rigid body in the field scenes against the walking forces: he walks below 13
// on each axis (also down the ramps), and above 13 under the speed magic, where the sword wave
// flies fast.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "area/cell.h"
#include "game/game_fixture.h"

namespace kelso::testing {
namespace {

struct WalkCase {
  const char* what;
  int entry;  // where area 1 puts him
  bool speedMagic;
  void (MyMove::*press)();
  bool alongX;
  float xFrom, xTo;  // the stretch over which his speed is sampled
};

struct WalkSpeed : GameTest {
  // The largest speed along the walking axis while he crosses the stretch, walking for at most
  // `seconds`.
  float topSpeed(const WalkCase& c, float seconds) {
    MyMove::Aria = 1;
    MyMove::AriaMove = c.entry;
    MyMove::Item[4] = c.speedMagic ? 2 : 0;
    enter("MainField1");
    MyMove& m = swordsman();
    if (c.speedMagic) {
      m.magicSelct = 5;
      m.MagicOn();
      EXPECT_EQ(m.power, 2800);
    }
    (m.*c.press)();
    float top = 0;
    for (int f = 0; f < seconds * 60; ++f) {
      frames(1);
      Vec3 p = swordsmanObject().position();
      float along = c.alongX ? p.x : p.z;
      if (along < c.xFrom || along > c.xTo) continue;
      Vec3 v = swordsmanObject().rigidBody()->velocity();
      top = std::max(top, std::fabs(c.alongX ? v.x : v.z));
      EXPECT_LT(std::fabs(c.alongX ? v.z : v.x), 0.5f) << "drifts off his axis";
    }
    return top;
  }
};

TEST_F(WalkSpeed, WalkingStaysBelowThirteenAndTheSpeedMagicGoesAbove) {
  const WalkCase slow[] = {
      {"right across the meadow", 9990, false, &MyMove::Ron, true, 80, 140},
      {"up through the meadow door", 9990, false, &MyMove::Uon, false, 30, 90},
      {"right down the ramp behind the shop", 121, false, &MyMove::Ron, true, 52, 148},
  };
  for (const WalkCase& c : slow) {
    SCOPED_TRACE(c.what);
    float top = topSpeed(c, 15);
    EXPECT_LT(top, 13);
    EXPECT_GT(top, 4) << "he hardly moves";
  }
  const WalkCase fast[] = {
      {"right with the speed magic", 9990, true, &MyMove::Ron, true, 90, 140},
      {"up with the speed magic", 9990, true, &MyMove::Uon, false, 40, 90},
  };
  for (const WalkCase& c : fast) {
    SCOPED_TRACE(c.what);
    EXPECT_GT(topSpeed(c, 3), 13);
  }
}

// The right arrow drives him through the arrow step and, through the drive flag it shares with
// the buttons, through the button step too; both push once a physics step, so at any frame
// rate from the physics rate up his speed does not depend on how many frames the screen draws.
TEST_F(WalkSpeed, TheArrowKeysWalkAtTheSameSpeedAtAnyFrameRate) {
  auto topSpeed = [this](float frameTime) {
    MyMove::Aria = 1;
    MyMove::AriaMove = 9990;
    enter("MainField1");
    engine->setKey(Key::Right, true);
    float top = 0;
    for (float t = 0; t < 10; t += frameTime) {
      engine->frame(frameTime);
      const float x = swordsmanObject().position().x;
      if (x > 80 && x < 140) top = std::max(top, std::fabs(swordsmanObject().rigidBody()->velocity().x));
    }
    engine->setKey(Key::Right, false);
    engine->frame(frameTime);
    return top;
  };
  const float at60 = topSpeed(1.0f / 60), at144 = topSpeed(1.0f / 144), at50 = topSpeed(1.0f / 50);
  EXPECT_GT(at60, 4) << "he hardly moves";
  EXPECT_NEAR(at144, at60, 0.05f * at60);
  EXPECT_NEAR(at50, at60, 0.05f * at60);
}

TEST_F(WalkSpeed, HeClimbsTheRampToTheCavePlateau) {
  MyMove::Aria = 1;
  MyMove::AriaMove = 121;
  enter("MainField1");
  // Down to the foot of the ramp, then back up to the plateau.
  swordsman().Ron();
  for (int f = 0; f < 20 * 60 && swordsmanObject().position().x < 160; ++f) frames(1);
  ASSERT_GT(swordsmanObject().position().x, 155);
  swordsman().Roff();
  swordsman().Lon();
  for (int f = 0; f < 40 * 60 && swordsmanObject().position().x > 30; ++f) frames(1);
  Vec3 p = swordsmanObject().position();
  EXPECT_LT(p.x, 31);
  EXPECT_NEAR(p.y, 23.7f, 0.2f);
  EXPECT_EQ(cellOf(p).y, 1);
}

}  // namespace
}  // namespace kelso::testing
