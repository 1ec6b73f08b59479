// What the front end shows when something happens, watched from outside the game: a hit taken,
// an enemy's death, a coin picked up, a new area; and that watching leaves the game alone.
#include "app/window/feedback.h"

#include <gtest/gtest.h>

#include "app/window/fonts.h"
#include "app/window/labels.h"
#include "app/window/text_layout.h"
#include "app/window/widget_layout.h"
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

// Every field's name, in either language, written where it crosses none of the HUD's panels and
// buttons, with every one of them shown: the gauges, the items, the three action buttons.
TEST_F(FeedbackTest, AnAreaNameCrossesNoneOfTheHud) {
  for (const char* shown : {"hpgageBs", "UItem0", "UItem1", "UItem2", "UItem3", "UItem4", "UItem5", "UItem6", "UItem7", "UItem8"})
    engine->find(shown).setLocalScale(Vec3::one());
  for (int i = 0; i < 3; ++i) engine->find("BT" + std::to_string(i)).setLocalPosition({16, -125.0f * static_cast<float>(i), 0});
  const CanvasMap map = CanvasMap::fit(1280, 720);
  const UiFrame hud = layoutCanvas(engine->find("Canvas"), map, nullptr);
  size_t panels = 0;
  for (const UiFrame::Item& item : hud.items) panels += item.isText ? 0 : 1;
  ASSERT_GT(panels, 20u) << "the HUD is not all shown";
  FontCache fonts;
  // The named fields are numbered from 1 on, with no gap; scenes past them have no name to show.
  ASSERT_TRUE(hasLabel("area-1"));
  for (int area = 1; hasLabel("area-" + std::to_string(area)); ++area)
    for (Language lang : {Language::Japanese, Language::English}) {
      const TextItem t = areaNameText(label("area-" + std::to_string(area), lang), Color::white(), map);
      const TextLayout size = layoutText(fonts.at(static_cast<int>(t.px)), t.text, 0);
      const Rect name{t.x - static_cast<float>(size.width) / 2, t.y - static_cast<float>(size.height()) / 2, static_cast<float>(size.width),
                      static_cast<float>(size.height())};
      for (const UiFrame::Item& item : hud.items) {
        if (item.isText) continue;
        const Rect& r = item.panel.rect;
        const bool apart = name.x + name.w <= r.x || r.x + r.w <= name.x || name.y + name.h <= r.y || r.y + r.h <= name.y;
        EXPECT_TRUE(apart) << t.text << " crosses the panel at " << r.x << ", " << r.y << " (" << r.w << " x " << r.h << ")";
      }
    }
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
