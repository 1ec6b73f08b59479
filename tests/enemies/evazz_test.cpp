// The plain floating figure: faces the swordsman every step and drifts in legs of about a
// second, each a random eight-way move at random speeds along its own axes.
#include <set>

#include "enemies/enemy_fixture.h"
#include "enemies/evazz.h"

namespace kelso::testing {
namespace {

using FloatingFigure = EnemyTest;

// Own-axis signs of the eight-way move codes.
constexpr float kMove[8][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, -1}, {-1, 1}, {1, -1}};

TEST_F(FloatingFigure, FacesHimAndDriftsInLegsAlongItsOwnAxes) {
  enterArea(16);  // leg speeds 0.08 to 0.15
  hero().setPosition({30, 0.7f, 20});
  GameObject o = spawn("P-vazz", {10, 0.7f, 40});
  Evazz& v = as<Evazz>(o);
  std::set<int> codes;
  int legs = 0;
  for (int i = 0; i < 3000; ++i) {
    const Vec3 from = o.position();
    const Vec3 right = o.right(), forward = o.forward();
    const int before = v.moveCode();
    const float sx = v.legSpeedX(), sz = v.legSpeedZ();
    steps(1);
    expectNear(o.forward(), (hero().position() - o.position()).normalized(), 1e-3f);
    if (v.moveCode() != before || v.legSpeedX() != sx) {
      ++legs;
      codes.insert(v.moveCode());
      ASSERT_GE(v.moveCode(), 0);
      ASSERT_LT(v.moveCode(), 8);
      EXPECT_GE(v.legSpeedX(), 0.08f);
      EXPECT_LE(v.legSpeedX(), 0.15f);
      EXPECT_GE(v.legSpeedZ(), 0.08f);
      EXPECT_LE(v.legSpeedZ(), 0.15f);
      continue;
    }
    const float* m = kMove[before];
    expectNear(o.position() - from, right * (m[0] * sx) + forward * (m[1] * sz), 1e-4f);
    // Keep it well away from him, so that it never stands on him.
    if ((o.position() - hero().position()).length() < 5) o.setPosition({10, 0.7f, 40});
  }
  // A leg every 1.02 s or so: 60 seconds give about 58.
  EXPECT_NEAR(legs, 58, 3);
  EXPECT_EQ(codes.size(), 8u);
}

TEST_F(FloatingFigure, WallDrawsANewMoveCode) {
  enterArea(5);
  GameObject o = spawn("P-vazz", {10, 0.7f, 40});
  std::set<int> codes;
  for (int i = 0; i < 200; ++i) {
    wall(o);
    codes.insert(as<Evazz>(o).moveCode());
  }
  EXPECT_EQ(codes.size(), 8u);
  EXPECT_EQ(*codes.begin(), 0);
  EXPECT_EQ(*codes.rbegin(), 7);
}

TEST_F(FloatingFigure, DeathInArea14IsLoggedAndNeverTouchesTheGauge) {
  enterArea(14, 7);
  GameObject gauge = engine->createObject("hpgageBs");
  gauge.setLocalScale({0, 0, 0});
  GameObject o = spawn("P-vazz", {10, 0.7f, 40});
  EXPECT_EQ(hitsToKill(o, tags::kShowdTag), 4);
  EXPECT_EQ(log.back(), "objects=[P-vazz(Clone)]");
  EXPECT_FLOAT_EQ(obj(names::kArea14Stop2).position().y, 10);
  expectNear(gauge.localScale(), {0, 0, 0});
  EXPECT_EQ(count("CoinPref(Clone)"), 1);
}

}  // namespace
}  // namespace kelso::testing
