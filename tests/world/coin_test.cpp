// Coins: the pickup pays the scene's count only, and the coin's own behaviour takes it away on
// the swordsman's touch or at the end of its time; so do short-lived effects.
#include "world/world_fixture.h"

namespace kelso::testing {
namespace {

using Coins = WorldTest;

TEST_F(Coins, APickupPaysTheAreaValueIntoTheSceneCount) {
  startScene();
  me().eMoney = 150;
  MyMove::Money = 1000;
  touch(add("coin", tags::kCoinTag));
  EXPECT_EQ(me().pubMoney, 3150);
  EXPECT_EQ(MyMove::Money, 1000);
  EXPECT_EQ(hud(), "Coin : 3150 : HP : 40 / 40");
  EXPECT_EQ(plays("se-coin"), 1);
}

TEST_F(Coins, WalkingIntoADroppedCoinPaysItOnceAndTakesItAway) {
  startScene();
  GameObject coin = engine->spawn(engine->templateNamed("CoinPref"), hero().position() + Vec3(0.6f, 0.2f, 0), Quat::identity());
  ASSERT_TRUE(coin);
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_FALSE(coin);
  EXPECT_EQ(me().pubMoney, 3010);
  EXPECT_EQ(plays("se-coin"), 1);
}

TEST_F(Coins, CoinsAndEffectsLastTheirTime) {
  startScene();
  engine->addTemplates(R"({"templates": [{"name": "Spark", "behaviours": [{"class": "Destroyz"}]}]})", "world-test");
  // Far from the swordsman, so nothing touches them.
  GameObject coin = engine->spawn(engine->templateNamed("CoinPref"), {200, 40, 200}, Quat::identity());
  GameObject spark = engine->spawn(engine->templateNamed("Spark"), {200, 40, 210}, Quat::identity());
  auto runFor = [this](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) frame(0.1f);
  };
  runFor(0.4f);
  EXPECT_TRUE(spark);
  runFor(0.2f);
  EXPECT_FALSE(spark);
  EXPECT_TRUE(coin);
  runFor(17.8f);  // 18.4 s in all
  EXPECT_TRUE(coin);
  runFor(0.2f);
  EXPECT_FALSE(coin);
}

TEST_F(Coins, OnlyTheSwordsmanTakesACoinAway) {
  startScene();
  GameObject coin = engine->spawn(engine->templateNamed("CoinPref"), {200, 40, 200}, Quat::identity());
  engine->simulateContact(add("slime", tags::kEnemyTag), coin, false);
  engine->simulateContact(add("ground", tags::kGraundTag), coin, false);
  EXPECT_FALSE(coin.removing());
  touch(coin);
  EXPECT_TRUE(coin.removing());
  EXPECT_EQ(me().pubMoney, 3010);
  frame();
  EXPECT_FALSE(coin);
}

}  // namespace
}  // namespace kelso::testing
