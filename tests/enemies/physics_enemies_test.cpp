// Enemies that the physics engine moves: the hopping flyer (launch, flight, hang, relaunch; a
// wall cuts its flight short) and the drifting floater (pushed along diagonals up to a limit).
#include <cmath>

#include "enemies/ehuwa.h"
#include "enemies/enemy_fixture.h"
#include "enemies/eufo.h"

namespace kelso::testing {
namespace {

using PhysicsEnemies = EnemyTest;

// Steps until the flyer changes between hanging and flying; the number of steps taken.
int stepsUntil(EnemyTest& t, Eufo& u, bool hanging, int limit = 1000) {
  for (int i = 1; i <= limit; ++i) {
    t.steps(1);
    if (u.hanging() == hanging) return i;
  }
  return -1;
}

TEST_F(PhysicsEnemies, FlyerHangsAfterItsFlightAndRelaunchesAtAPointBesideHim) {
  struct Case {
    int area;
    const char* tmpl;
    int scatter;
    float impulse, flight, hover;
  };
  const Case cases[] = {
      {7, "P-ufo", 4, 12, 3, 1.5f}, {8, "P-ufo", 1, 7, 1.5f, 2}, {14, "P-kanoke1-6", 0, 15, 1.2f, 1},  // the coffin aims at him himself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tmpl) + " in area " + std::to_string(c.area));
    enterArea(c.area);
    GameObject o = spawn(c.tmpl, {10, 2, 40});
    Eufo& u = as<Eufo>(o);
    hero().setPosition({20, 1, 30});
    // Its timer was scattered over the initial period, before the area's, so the first hang
    // may be cut short.
    stepsUntil(*this, u, true);
    stepsUntil(*this, u, false);
    for (int cycle = 0; cycle < 3; ++cycle) {
      ASSERT_GT(stepsUntil(*this, u, true), 0);
      const Vec3 hangAt = o.position();
      const int hung = stepsUntil(*this, u, false);
      // Hanging still for its hover time, then launched along its new facing.
      EXPECT_NEAR(hung * Engine::kFixedStep, c.hover, 0.03f);
      const Vec3 aim = u.aimPoint() - hero().position();
      EXPECT_FLOAT_EQ(aim.y, 0);
      EXPECT_GE(aim.x, static_cast<float>(-c.scatter));
      EXPECT_LE(aim.x, static_cast<float>(c.scatter > 0 ? c.scatter - 1 : 0));
      EXPECT_GE(aim.z, static_cast<float>(-c.scatter));
      EXPECT_LE(aim.z, static_cast<float>(c.scatter > 0 ? c.scatter - 1 : 0));
      const Vec3 toward = (u.aimPoint() - hangAt).normalized();
      expectNear(o.forward(), toward, 1e-3f);
      const Vec3 v = o.rigidBody()->velocity();
      EXPECT_NEAR(dot(v.normalized(), toward), 1, 1e-3f);
      EXPECT_NEAR(v.length(), c.impulse / o.rigidBody()->mass(), c.impulse * 0.05f);
      // Then it flies for its flight time before it hangs again.
      EXPECT_NEAR(stepsUntil(*this, u, true) * Engine::kFixedStep, c.flight, 0.03f);
    }
  }
}

TEST_F(PhysicsEnemies, WallCutsTheFlightShort) {
  enterArea(7);
  GameObject o = spawn("P-ufo", {10, 2, 40});
  Eufo& u = as<Eufo>(o);
  stepsUntil(*this, u, true);
  stepsUntil(*this, u, false);
  steps(5);
  wall(o);
  EXPECT_FALSE(u.hanging());
  steps(1);
  EXPECT_TRUE(u.hanging());
  // It waits its whole hover time before the next launch.
  EXPECT_NEAR(stepsUntil(*this, u, false) * Engine::kFixedStep, 1.5f, 0.03f);
}

// World signs of the push of each diagonal code, facing yaw 180.
struct Diagonal {
  float x, z;
};
constexpr Diagonal kDiagonal[] = {{0, 0}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}};

TEST_F(PhysicsEnemies, FloaterIsPushedAlongItsDiagonalUpToItsLimitAndNeverTurns) {
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    enterArea(14, 1, seed);  // limit 9.5, push 35
    GameObject o = spawn("P-huwa", {10, 0.7f, 40});
    Ehuwa& h = as<Ehuwa>(o);
    steps(1);  // it starts still, so it draws its diagonal and is pushed
    const Vec3 v = o.rigidBody()->velocity();
    const Diagonal d = kDiagonal[h.direction()];
    EXPECT_GT(v.x * d.x, 0);
    EXPECT_GT(v.z * d.z, 0);
    EXPECT_NEAR(std::fabs(v.x), std::fabs(v.z), 1e-3f);
    float fastest = 0;
    for (int i = 0; i < 100; ++i) {
      steps(1);
      ASSERT_NEAR(o.yaw(), 180, 1e-3f);
      const Vec3 w = o.rigidBody()->velocity();
      fastest = std::max(fastest, std::fabs(w.x) + std::fabs(w.z));
    }
    // No push once at the limit: one step's push at most above it.
    EXPECT_GT(fastest, 9);
    EXPECT_LT(fastest, 9.5f + 2 * 35 * Engine::kFixedStep);
  }
}

TEST_F(PhysicsEnemies, FloaterDrawsANewDiagonalAtAWallAndLogsIt) {
  enterArea(4);
  GameObject o = spawn("P-huwa", {10, 0.7f, 40});
  for (int i = 0; i < 5; ++i) {
    wall(o);
    EXPECT_EQ(log.back(), "XXXXCCC" + std::to_string(as<EnemyBase>(o).direction()));
    EXPECT_NEAR(o.yaw(), 180, 1e-3f);
  }
}

TEST_F(PhysicsEnemies, DroppingFloaterShootsAtEveryTurn) {
  enterArea(13);
  GameObject o = spawn("P-huwa", {10, 0.7f, 40});
  EnemyBase& e = as<EnemyBase>(o);
  int turns = 0, shots = 0;
  uint64_t last = o.serial();
  for (int i = 0; i < 600; ++i) {
    const float before = e.timer();
    const Vec3 at = o.position();
    steps(1);
    if (e.timer() < before) ++turns;
    for (GameObject s : named("EtaPreV(Clone)"))
      if (s.serial() > last) {
        last = s.serial();
        ++shots;
        // Dropped 2 above where the floater stood when its turn came, before it drifted on.
        EXPECT_NEAR(s.position().x, at.x, 0.3f);
        EXPECT_NEAR(s.position().z, at.z, 0.3f);
        EXPECT_NEAR(s.position().y, at.y + 2, 0.3f);
      }
  }
  EXPECT_GE(turns, 3);
  EXPECT_EQ(shots, turns);
}

}  // namespace
}  // namespace kelso::testing
