// The magic select button, the casts, and the bomb and the fire ball.
#include <array>
#include <string>

#include "player_fixture.h"

namespace kelso::testing {
namespace {

using Magic = PlayerTest;

TEST_F(Magic, SelectStepsThroughWhatIsHeld) {
  struct Case {
    // 0 is not held, 2 is ready to use, and 3 is a cure that is spent but still selectable.
    std::array<int, 5> items;  // Item[0] to Item[4]: ointment, bomb, fire, cure, speed
    int from;
    int to;
    // The picture number isn't the magic's number throughout: "pic5" is the spent cure, so speed,
    // magic 5, shows "pic6".
    const char* picture;  // on "BTmagic"; empty: left as it was
  };
  const std::array<int, 5> all = {2, 2, 2, 2, 2};
  // Cure, number 4, comes before fire, number 3, so the cycle doesn't follow the numbers. From 0
  // the first step goes to the bomb even when the ointment is held.
  const Case cases[] = {
      // The whole cycle: ointment, bomb, cure, fire, speed, ointment.
      {all, 1, 2, "pic2"},
      {all, 2, 4, "pic4"},
      {all, 4, 3, "pic3"},
      {all, 3, 5, "pic6"},
      {all, 5, 1, "pic1"},
      {all, 0, 2, "pic2"},
      {{2, 2, 0, 3, 0}, 2, 4, "pic5"},  // a spent cure shows so
      // Without the next magic the cycle turns back to the ointment, or to the bomb.
      {{2, 2, 0, 0, 0}, 2, 1, "pic1"},
      {{2, 2, 0, 2, 0}, 4, 1, "pic1"},
      {{0, 2, 0, 2, 0}, 4, 2, "pic2"},
      {{2, 2, 2, 2, 0}, 3, 1, "pic1"},
      {{0, 2, 2, 2, 0}, 3, 2, "pic2"},
      {{0, 2, 2, 2, 2}, 5, 2, "pic2"},
      // Nothing to step to.
      {{2, 0, 0, 0, 0}, 1, 1, ""},
      {{0, 0, 0, 0, 0}, 0, 0, ""},
      {{0, 2, 0, 0, 0}, 2, 2, ""},
  };
  // One load serves all rows, because BTsel reads the items at the moment of the press.
  load();
  MyMove& m = me();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    for (int i = 0; i < 5; ++i) MyMove::Item[i] = c.items[i];
    m.magicSelct = c.from;
    // A marker no step produces, so a picture that was left alone can be told from one set again
    // to the same value.
    obj(names::kMagicButton).image()->sprite.id = "before";
    m.BTsel();
    EXPECT_EQ(m.magicSelct, c.to);
    EXPECT_EQ(picture(names::kMagicButton), *c.picture ? c.picture : "before");
  }
}

TEST_F(Magic, OintmentHealsToTheCapAndIsUsedUp) {
  struct Case {
    float hp;
    float after;
  };
  // The ointment adds 20 up to the maximum of 40: 10 gives 30, and 30 stops at 40. At full health
  // nothing is gained, but the ointment is still used up.
  for (const Case c : {Case{10, 30}, Case{30, 40}, Case{40, 40}}) {
    SCOPED_TRACE(c.hp);
    MyMove::Item[0] = 2;
    MyMove::hp = c.hp;
    // Loading comes after the item is set, because start-up chooses the selected magic from what
    // is held.
    load();
    MyMove& m = me();
    // Shown first, so that the zero scale checked below can only come from the cast.
    obj(names::itemPanel(0)).setLocalScale(Vec3::one());
    ASSERT_EQ(m.magicSelct, 1);
    m.MagicOn();
    EXPECT_EQ(MyMove::hp, c.after);
    EXPECT_EQ(MyMove::Item[0], 0);
    EXPECT_EQ(m.magicSelct, 0);
    EXPECT_EQ(picture(names::kMagicButton), "pic0");
    EXPECT_EQ(obj(names::itemPanel(0)).localScale(), Vec3::zero());
    EXPECT_EQ(obj(names::kStatusText).text()->text, "Coin : 3000 : HP : " + std::to_string(int(c.after)) + " / 40");
    // The gauge is hp divided by the maximum along x only: 30 of 40 gives 0.75.
    EXPECT_EQ(obj(names::kHpGauge).localScale(), Vec3(c.after / 40, 1, 1));
    EXPECT_TRUE(obj(names::cloneOf("CurePref")));
    // Low enough that a second heal would show: it would raise 1 to 21.
    MyMove::hp = 1;
    m.MagicOn();  // nothing is selected now
    EXPECT_EQ(MyMove::hp, 1);
  }
}

// One row per facing: where the shot appears relative to the body, how it is turned, and the
// direction it drifts in. The bomb stays put, so its rows leave the flight empty.
struct ShotCase {
  int dist;
  Vec3 offset;
  float yaw;
  Vec3 flight;
};

TEST_F(Magic, OneBombAtATimeThatExplodesAfterASecond) {
  // DIST 1 and 2 face along negative and positive x, 3 and 4 along positive and negative z. The
  // offset and the yaw must both follow it.
  const ShotCase cases[] = {{1, {-1, 1, 0}, 180, {}}, {2, {1, 1, 0}, 0, {}}, {3, {0, 1, 1}, 270, {}}, {4, {0, 1, -1}, 90, {}}};
  for (const ShotCase& c : cases) {
    SCOPED_TRACE(c.dist);
    MyMove::Item[1] = 2;
    load();
    MyMove& m = me();
    m.DIST = c.dist;
    const Vec3 from = body().position();
    m.MagicOn();
    m.MagicOn();  // one at a time
    GameObject bomb = obj(names::kBombClone);
    ASSERT_TRUE(bomb);
    // Counted over all objects, since a lookup by name would not reveal a second bomb.
    int bombs = 0;
    for (GameObject o : engine->allObjects()) bombs += o.name() == names::kBombClone;
    EXPECT_EQ(bombs, 1);
    expectClose(bomb.position(), from + c.offset);
    EXPECT_NEAR(bomb.yaw(), c.yaw, 0.01f);
    EXPECT_EQ(anim().triggerCount(names::anim::kMagicTrigger), 1);

    // A step is 0.02 s, so 49 steps are 0.98 s, just short of the explosion. The three steps
    // further on carry it past one second.
    steps(49);
    EXPECT_TRUE(bomb);
    EXPECT_FALSE(obj(names::kExplosionMobileClone));
    // A cast while the bomb lies there is ignored entirely: the animation isn't triggered again
    // either.
    m.MagicOn();
    EXPECT_EQ(anim().triggerCount(names::anim::kMagicTrigger), 1);
    steps(3);  // 1.04 s
    // The handle taken at the throw turns false once its object is destroyed, so this checks that
    // very bomb.
    EXPECT_FALSE(bomb);
    GameObject blast = obj(names::kExplosionMobileClone);
    ASSERT_TRUE(blast);
    EXPECT_EQ(blast.tag(), tags::kBomTag);
    expectClose(blast.position(), from + c.offset);

    steps(23);  // up to 0.48 s of the blast's life
    EXPECT_TRUE(blast);
    steps(3);
    EXPECT_FALSE(blast);
    // The limit is lifted once bomb and blast are gone, without loading the scene again.
    m.MagicOn();  // the next bomb may be thrown
    EXPECT_TRUE(obj(names::kBombClone));
  }
}

TEST_F(Magic, FireBallDriftsForTwoAndAHalfSeconds) {
  const ShotCase cases[] = {{1, {-0.8f, 1.2f, 0}, 180, {-1, 0, 0}},
                            {2, {0.8f, 1.2f, 0}, 0, {1, 0, 0}},
                            {3, {0, 1.2f, 0.8f}, 270, {0, 0, 1}},
                            {4, {0, 1.2f, -0.8f}, 90, {0, 0, -1}}};
  for (const ShotCase& c : cases) {
    SCOPED_TRACE(c.dist);
    MyMove::Item[2] = 2;
    load();
    MyMove& m = me();
    // Selected by hand, so the test doesn't depend on what start-up picks.
    m.magicSelct = 3;
    m.DIST = c.dist;
    const Vec3 from = body().position();
    m.MagicOn();
    GameObject fire = obj(names::kFireBallClone);
    ASSERT_TRUE(fire);
    EXPECT_EQ(fire.tag(), tags::kFire);
    expectClose(fire.position(), from + c.offset);
    EXPECT_NEAR(fire.yaw(), c.yaw, 0.01f);
    EXPECT_EQ(anim().triggerCount(names::anim::kMagicTrigger), 1);

    steps(123);  // 2.46 s
    ASSERT_TRUE(fire);
    // The ball moves 0.06 per step, so 123 steps carry it 7.38 along its direction. The wider
    // tolerance allows for rounding that adds up over that many moves.
    expectClose(fire.position(), from + c.offset + c.flight * (123 * 0.06f), 2e-3f);
    m.MagicOn();
    EXPECT_EQ(anim().triggerCount(names::anim::kMagicTrigger), 1);
    // 123 steps still find the ball and 127 don't, which brackets the end of its life between 2.46
    // s and 2.54 s.
    steps(4);  // 2.54 s
    EXPECT_FALSE(fire);
  }
}

TEST_F(Magic, FireBallVanishesOnEnemiesOnly) {
  struct Case {
    const char* tag;
    bool vanishes;
  };
  for (const Case c : {Case{"EnemyTag", true}, Case{"ConstTag", false}}) {
    SCOPED_TRACE(c.tag);
    MyMove::Item[2] = 2;
    // The target stands 2 away along z. The ball starts 0.8 out and covers 1.2 in the 20 steps
    // below, enough to reach it.
    load(probeBox("target", c.tag, kStart + Vec3(0, 0, 2), true));
    MyMove& m = me();
    m.magicSelct = 3;
    m.MagicOn();
    GameObject fire = obj(names::kFireBallClone);
    steps(20);
    EXPECT_EQ(!fire, c.vanishes);
    // Checked for both tags: the ball that survives must have touched the target too, or its
    // survival would prove nothing.
    EXPECT_EQ(obj("target").behaviour<ContactProbe>()->touchedBy, std::vector<std::string>{tags::kFire});
  }
}

TEST_F(Magic, CureHealsOnceUntilRecharged) {
  MyMove::Item[3] = 2;
  MyMove::hp = 5;
  MyMove::mp = 30;
  load();
  MyMove& m = me();
  m.magicSelct = 4;
  m.MagicOn();
  // 5 + 30 = 35, still under the maximum of 40.
  EXPECT_EQ(MyMove::hp, 35);
  // The cure isn't removed like the ointment: it changes to 3 and stays selected, with its own
  // picture.
  EXPECT_EQ(MyMove::Item[3], 3);
  EXPECT_EQ(picture(names::kMagicButton), "pic5");
  EXPECT_EQ(obj(names::kStatusText).text()->text, "Coin : 3000 : HP : 35 / 40");
  EXPECT_TRUE(obj(names::cloneOf("CurePref")));
  m.MagicOn();  // spent
  EXPECT_EQ(MyMove::hp, 35);
  // Setting the item back to 2 recharges it. The next cast would reach 65 and is held at 40.
  MyMove::Item[3] = 2;
  m.MagicOn();
  EXPECT_EQ(MyMove::hp, 40);  // capped
}

TEST_F(Magic, CureInTheArea9RoomTakesItsBlockerAway) {
  struct Case {
    int area;
    Vec3 at;
    bool moves;
  };
  // The rows fit cells 50 wide in x and z: 260 and 299.5 fall in column 5, 240 in column 4. The
  // row at height 23.5 is one level up, and the last row has the right place but the wrong area.
  const Case cases[] = {
      {9, {260, 0.71f, 160}, true},  {9, {299.5f, 22.9f, 199.9f}, true},  // the far corner of cell (5, 0, 3)
      {9, {240, 0.71f, 160}, false}, {9, {260, 23.5f, 160}, false},      {8, {260, 0.71f, 160}, false},
  };
  const Vec3 home{10, 10, 10};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.area) + " " + std::to_string(c.at.x) + " " + std::to_string(c.at.y));
    MyMove::Aria = c.area;
    MyMove::Item[3] = 2;
    MyMove::hp = 10;
    load(R"(,{"name": "area9Tes5", "children": [{"name": "blockA", "position": [10, 10, 10]}, {"name": "blockB"}]})");
    MyMove& m = me();
    // Moved after loading, because start-up may place him elsewhere.
    body().setPosition(c.at);
    m.magicSelct = 4;
    m.MagicOn();
    // The heal happens in every row. Only the moving of the blocker depends on the room.
    EXPECT_EQ(MyMove::hp, 40);
    expectClose(obj("blockA").position(), c.moves ? Vec3(-36.3f, -2.07f, -21.9f) : home);
    if (c.moves) {
      // Every cast in that room takes it away again.
      obj("blockA").setPosition(home);
      // Recharged first, since a spent cure would do nothing and the blocker would stay at home.
      MyMove::Item[3] = 2;
      m.MagicOn();
      expectClose(obj("blockA").position(), Vec3(-36.3f, -2.07f, -21.9f));
    }
  }
}

TEST_F(Magic, SpeedUntilMagicOff) {
  MyMove::Item[4] = 2;
  load();
  MyMove& m = me();
  m.magicSelct = 5;
  m.MagicOn();
  // The speed magic may be cast again while active. The animation plays twice, but the values are
  // set and not multiplied, so they don't grow with a second cast.
  m.MagicOn();
  EXPECT_EQ(anim().triggerCount(names::anim::kMagicTrigger), 2);
  EXPECT_EQ(m.power, 2800);
  EXPECT_EQ(m.powerZ, 2800);
  EXPECT_EQ(m.maxSpeed, 1200);
  EXPECT_EQ(m.maxspeedZ, 1200);
  m.magicSelct = 0;  // the end of the speed does not depend on what is selected
  // Sent through the engine as a button press, followed by one step before the normal values are
  // checked.
  engine->pressHandler("MagicOff");
  steps(1);
  EXPECT_EQ(m.power, 1000);
  EXPECT_EQ(m.powerZ, 1000);
  EXPECT_EQ(m.maxSpeed, 600);
  EXPECT_EQ(m.maxspeedZ, 600);
}

}  // namespace
}  // namespace kelso::testing
