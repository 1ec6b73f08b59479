// The swordsman touching an enemy: damage after the ring, knock-back against his facing, the
// holy stone's revival and death into the game-over scene.
#include "world/world_fixture.h"

namespace kelso::testing {
namespace {

using EnemyTouch = WorldTest;

// The damage is Estr less Item[6], but not below 0: 4 - 1 takes 3, while 4 - 6 takes nothing.
TEST_F(EnemyTouch, DamageIsTheStrengthLessTheRing) {
  struct Case {
    int estr, ring;
    float hp, maxhp;
    float hpAfter;
    int dmg;
    const char* hud;
  };
  const Case cases[] = {
      {4, 1, 30, 30, 27, 3, "Coin : 3000 : HP : 27 / 30"},
      {4, 6, 30, 30, 30, 0, "Coin : 3000 : HP : 30 / 30"},  // a ring above the strength never heals
      {5, 0, 40, 50, 35, 5, "Coin : 3000 : HP : 35 / 50"},
      {1, 0, 2, 40, 1, 1, "Coin : 3000 : HP : 1 / 40"},  // 1 hit point left is still alive
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hud);
    // Every case starts its own scene, so the single sound and the single trigger counted below
    // come from this one touch.
    startScene();
    me().Estr = c.estr;
    MyMove::Item[6] = c.ring;
    MyMove::hp = c.hp;
    MyMove::maxhp = c.maxhp;
    touch(add("slime", tags::kEnemyTag));
    EXPECT_EQ(MyMove::hp, c.hpAfter);
    EXPECT_EQ(me().DMG, c.dmg);
    EXPECT_FLOAT_EQ(me().fn, c.hpAfter / c.maxhp);
    // The gauge shrinks along x only, by the share of hit points left: 27 of 30 gives 0.9.
    EXPECT_EQ(scaleOf(names::kHpGauge), Vec3(c.hpAfter / c.maxhp, 1, 1));
    EXPECT_EQ(hud(), c.hud);
    // The sound and the animation are expected even where the ring takes up all the damage.
    EXPECT_EQ(plays("se-damage"), 1);
    EXPECT_EQ(hero().animator()->triggerCount(names::anim::kDmgTrigger), 1);
    EXPECT_EQ(MyMove::AriaMove, 0);
    EXPECT_EQ(sceneAfterFrame(), "WorldTest");
  }
}

TEST_F(EnemyTouch, LogsTheFloorOfHisYaw) {
  for (float yaw : {45.7f, 0.0f, 271.2f}) {
    startScene();
    hero().setRotation(Quat::yaw(yaw));
    touch(add("shot", tags::kEnemyTag));
    // The cast drops the fraction, so 45.7 is looked for as ouchi=45. For yaws of 0 and above that
    // is the same as the floor.
    EXPECT_TRUE(logged("ouchi=" + std::to_string(static_cast<int>(yaw)))) << yaw;
  }
}

TEST_F(EnemyTouch, KnockBackIsAgainstTheFacing) {
  struct Case {
    int dist;
    Vec3 impulse;
  };
  // DIST 1 and 2 push along x, 3 and 4 along z; values outside 1 to 4 give no push at all.
  const Case cases[] = {{1, {100, 0, 0}}, {2, {-100, 0, 0}}, {3, {0, 0, -100}}, {4, {0, 0, 100}}, {0, {}}, {5, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dist);
    startScene();
    me().DIST = c.dist;
    // Taken just before the touch, so that the difference holds only what the touch added.
    Vec3 before = hero().rigidBody()->velocity();
    touch(add("crab", tags::kEnemyTag));
    Vec3 change = hero().rigidBody()->velocity() - before;  // the body's mass is 1
    EXPECT_NEAR(change.x, c.impulse.x, 1e-3);
    EXPECT_NEAR(change.z, c.impulse.z, 1e-3);
  }
}

TEST_F(EnemyTouch, TheHolyStoneRevivesHimInPlace) {
  // The stone is given before the scene starts, and its panel must already be shown then, or its
  // hiding after the revival would prove nothing.
  MyMove::Item[7] = 2;
  startScene();
  ASSERT_TRUE(panelShown(7));
  MyMove::hp = 2;
  me().Estr = 3;
  // Strength 3 against 2 hit points would kill him. Instead the item's value goes from 2 straight
  // to 0 and the hit points return to the full 40.
  touch(add("slime", tags::kEnemyTag));
  EXPECT_EQ(MyMove::Item[7], 0);
  EXPECT_EQ(scaleOf(names::itemPanel(7)), Vec3::zero());
  EXPECT_EQ(MyMove::hp, 40);
  EXPECT_EQ(hud(), "Coin : 3000 : HP : 40 / 40");
  EXPECT_EQ(scaleOf(names::kHpGauge), Vec3::one());
  GameObject cure = obj("CurePref(Clone)");
  ASSERT_TRUE(cure);
  EXPECT_EQ(cure.position(), hero().position());
  EXPECT_EQ(cure.rotation(), Quat::identity());
  EXPECT_EQ(MyMove::Aria, 0);
  EXPECT_EQ(sceneAfterFrame(), "WorldTest");
}

TEST_F(EnemyTouch, TheStoneStaysWhileHeSurvives) {
  MyMove::Item[7] = 2;
  startScene();
  touch(add("slime", tags::kEnemyTag));
  EXPECT_EQ(MyMove::hp, 39);
  EXPECT_EQ(MyMove::Item[7], 2);
  EXPECT_FALSE(obj("CurePref(Clone)"));
}

TEST_F(EnemyTouch, DeathLoadsTheGameOverScene) {
  struct Case {
    float hp;
    int estr;
    float hpAfter;
  };
  // The last one touches while already at 0: no damage, but death all the same.
  const Case cases[] = {{3, 3, 0}, {1, 4, -3}, {0, 9, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    // Starting in area 4 makes the change to 18 below the work of the death.
    MyMove::Aria = 4;
    startScene();
    MyMove::hp = c.hp;
    me().Estr = c.estr;
    touch(add("bat", tags::kEnemyTag));
    EXPECT_EQ(MyMove::hp, c.hpAfter);
    // The area and the entry code are set during the touch itself, before the new scene is loaded.
    EXPECT_EQ(MyMove::Aria, 18);
    EXPECT_EQ(MyMove::AriaMove, 444);
    EXPECT_EQ(engine->sceneName(), "WorldTest");  // the load waits for the end of the frame
    EXPECT_EQ(sceneAfterFrame(), "MainField18");
  }
}

}  // namespace
}  // namespace kelso::testing
