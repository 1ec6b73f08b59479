// The walking shooters of the later areas walk faster than their own shots: they keep their
// speed over the shot they just fired instead of being held back behind it.
#include "enemies/enemy_fixture.h"

namespace kelso::testing {
namespace {

using ShooterSpeed = EnemyTest;

TEST_F(ShooterSpeed, AShooterFasterThanItsShotKeepsItsOwnSpeedForTwoSeconds) {
  struct Case {
    int area;
    float step;  // its own distance per physics step
  };
  for (const Case c : {Case{12, 0.11f}, Case{13, 0.12f}}) {
    SCOPED_TRACE("area " + std::to_string(c.area));
    enterArea(c.area);
    GameObject shooter = spawn("P-kinoko", {10, 0.7f, 40});
    // Until its first shot.
    for (int i = 0; i < 500 && count("EtaPreB(Clone)") == 0; ++i) steps(1);
    ASSERT_EQ(count("EtaPreB(Clone)"), 1);
    float walked = 0;
    for (int i = 0; i < 100; ++i) {
      const Vec3 from = shooter.position();
      steps(1);
      walked += (shooter.position() - from).length();
    }
    EXPECT_NEAR(walked, 100 * c.step, 0.05f) << "2 s at its own pace";
  }
}

}  // namespace
}  // namespace kelso::testing
