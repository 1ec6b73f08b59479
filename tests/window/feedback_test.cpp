// What the front end shows when something happens, watched from outside the game: a hit taken,
// an enemy's death, a coin picked up, a new area; and that watching leaves the game alone.
#include "app/window/feedback.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "headless_game.h"
#include "player/my_move.h"
#include "state/names.h"

namespace kelso::window {
namespace {

struct FeedbackTest : ::testing::Test {
  std::vector<std::string> log;
  std::unique_ptr<Engine> engine;
  Feedback fb;

  void SetUp() override {
    MyMove::resetProgress();
    MyMove::Aria = 1;
    engine = testing::headlessGame(log);
    engine->loadTemplates();
    engine->loadSceneNow("MainField1");
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine->frame(1.0f / 60);
      fb.observe(*engine, 1.0f / 60);
    }
  }
  Vec3 hero() { return engine->find(names::kSwordsman).position(); }
};

TEST_F(FeedbackTest, AHitFlashesHimAndShakesTheViewBriefly) {
  frames(120);  // past the area's fade
  const CameraPose still{{1, 2, 3}, Quat::identity()};
  EXPECT_EQ(fb.shaken(still).position, still.position);
  MyMove::hp -= 5;
  frames(1);
  EXPECT_GT(fb.hitTime(), 0);
  EXPECT_NE(fb.shaken(still).position, still.position);
  std::vector<WorldShape> shapes = collectWorldShapes(*engine);
  fb.decorate(shapes, *engine);
  int flashed = 0, heroParts = 0;
  for (const WorldShape& s : shapes) {
    heroParts += s.heroPart;
    flashed += s.heroPart && s.flash > 0;
  }
  EXPECT_GT(heroParts, 0);
  EXPECT_EQ(flashed, heroParts) << "every part of him flashes";
  frames(60);
  EXPECT_EQ(fb.hitTime(), 0);
  EXPECT_EQ(fb.shaken(still).position, still.position);
  MyMove::hp += 5;  // healing is no hit
  frames(1);
  EXPECT_EQ(fb.hitTime(), 0);
}

TEST_F(FeedbackTest, DeathsAndCoinsBurstIntoSparksThatDieAway) {
  frames(120);
  EXPECT_EQ(fb.sparks(), 0u);
  engine->spawn(engine->templateNamed("PartObj"), hero() + Vec3{0, 0, 6}, Quat::identity());
  frames(1);
  const size_t death = fb.sparks();
  EXPECT_GT(death, 10u);
  frames(60);
  EXPECT_EQ(fb.sparks(), 0u) << "sparks live under a second";
  // A coin that vanishes beside him was picked up; one that vanishes far away was not.
  GameObject near = engine->spawn(engine->templateNamed("CoinPref"), hero() + Vec3{3, 0, 0}, Quat::identity());
  GameObject far = engine->spawn(engine->templateNamed("CoinPref"), hero() + Vec3{0, 0, 40}, Quat::identity());
  frames(1);
  engine->destroy(far);
  frames(1);
  EXPECT_EQ(fb.sparks(), 0u);
  engine->destroy(near);
  frames(1);
  EXPECT_GT(fb.sparks(), 5u);
}

TEST_F(FeedbackTest, ANewFieldFadesInUnderItsNameAndTheTitleDoesNot) {
  EXPECT_GT(fb.areaFadeTime(), 1.0f);
  frames(120);
  EXPECT_EQ(fb.areaFadeTime(), 0);
  engine->loadSceneNow("Title");
  frames(1);
  EXPECT_EQ(fb.areaFadeTime(), 0);
  engine->loadSceneNow("MainField3");
  frames(1);
  EXPECT_GT(fb.areaFadeTime(), 1.0f);
}

TEST(FeedbackGame, WatchingLeavesTheGameAsItWas) {
  // The same run with and without the watcher ends in the same place with the same log.
  auto run = [](bool watched) {
    MyMove::resetProgress();
    MyMove::Aria = 1;
    std::vector<std::string> log;
    auto engine = testing::headlessGame(log);
    engine->loadTemplates();
    engine->loadSceneNow("MainField1");
    Feedback fb;
    engine->setKey(Key::Right, true);
    for (int i = 0; i < 600; ++i) {
      engine->frame(1.0f / 60);
      if (watched) {
        fb.observe(*engine, 1.0f / 60);
        std::vector<WorldShape> shapes = collectWorldShapes(*engine);
        fb.decorate(shapes, *engine);
      }
    }
    const Vec3 p = engine->find(names::kSwordsman).position();
    log.push_back(std::to_string(p.x) + " " + std::to_string(p.z) + " " + std::to_string(MyMove::hp));
    return log;
  };
  EXPECT_EQ(run(true), run(false));
}

}  // namespace
}  // namespace kelso::window
