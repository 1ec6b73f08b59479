// A whole encounter in the scene of area 1 with the real swordsman, director and templates: a
// room entered walking toward +z spawns its slimes ahead of him, sword waves kill them, and the
// coins they leave pay into the HUD.
#include "enemies/eslme.h"
#include "game/game_fixture.h"

namespace kelso::testing {
namespace {

struct Area1Encounter : GameTest {
  std::vector<GameObject> slimes() {
    std::vector<GameObject> out;
    for (GameObject o : engine->collectByTag(tags::kEnemyTag))
      if (o.behaviour<Eslme>()) out.push_back(o);
    return out;
  }
  void physicsFrames(int n) {
    for (int i = 0; i < n; ++i) engine->frame(Engine::kFixedStep);
  }
};

TEST_F(Area1Encounter, SlimesAheadFallToSwordWavesAndTheirCoinsPayTheHud) {
  enter("Title");
  press("GameStartJ");
  ASSERT_EQ(engine->sceneName(), "MainField1");
  EXPECT_EQ(hud(), "Coin : 3000 : HP : 40 / 40");
  const int coinValue = swordsman().eMoney;

  // Into cell (0, 0, 2) facing -z (that entry spawns no enemies), then north into (0, 0, 3),
  // a room of two slimes.
  GameObject me = swordsmanObject();
  me.setRotation(Quat::yaw(180));
  swordsman().DIST = 4;
  me.setPosition({25, 0.71f, 140});
  physicsFrames(3);
  ASSERT_TRUE(slimes().empty());
  engine->setKey(Key::Up, true);
  const Vec3 border{25, 0.71f, 150};
  std::vector<GameObject> found;
  for (int i = 0; i < 200 && found.empty(); ++i) {
    physicsFrames(1);
    found = slimes();
  }
  engine->setKey(Key::Up, false);
  physicsFrames(1);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_TRUE(logged("mx = 0 : my = 0 : mz = 3 : Aria = 1"));
  for (GameObject s : found) {
    EXPECT_EQ(s.name(), "P-slime(Clone)");
    EXPECT_EQ(s.behaviour<Eslme>()->hitPoints(), 0);
    // Spawned in the band ahead of him, at his height, inside the new room.
    const Vec3 d = s.position() - border;
    EXPECT_GE(d.x, -10.5f);
    EXPECT_LE(d.x, 9.5f);
    EXPECT_GE(d.z, 11);
    EXPECT_LE(d.z, 36);
    EXPECT_NEAR(s.position().y, 0.71f, 0.2f);
  }

  // A sword wave at each: he stands just south of it facing +z and swings.
  std::vector<Vec3> coinsAt;
  for (GameObject s : found) {
    const Vec3 at = s.position();
    me.setPosition(at + Vec3{0, 0, -2.6f});
    swordsman().DIST = 3;
    physicsFrames(30);  // the sword timer of the last swing has run out
    engine->pressHandler("ShowdOn");
    Vec3 last = s.position();
    for (int i = 0; i < 20 && s; ++i) {
      last = s.position();
      physicsFrames(1);
    }
    EXPECT_FALSE(s) << "the wave killed it";
    coinsAt.push_back(last);
  }
  EXPECT_TRUE(slimes().empty());
  // Each left a coin 1 above where it fell.
  std::vector<GameObject> coins;
  for (const Vec3& at : coinsAt)
    for (GameObject c : engine->collectByTag(tags::kCoinTag))
      if ((c.position() - (at + Vec3{0, 1, 0})).length() < 0.1f) coins.push_back(c);
  ASSERT_EQ(coins.size(), 2u);

  // Walking onto each coin pays the area's coin value.
  for (GameObject c : coins) {
    me.setPosition(c.position());
    physicsFrames(3);
    EXPECT_FALSE(c);
  }
  EXPECT_EQ(swordsman().pubMoney, 3000 + 2 * coinValue);
  EXPECT_EQ(hud(), "Coin : " + std::to_string(3000 + 2 * coinValue) + " : HP : 40 / 40");
}

}  // namespace
}  // namespace kelso::testing
