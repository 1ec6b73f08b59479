// The swordsman touching treasure: every row whose test holds pays, in the order of the rows.
#include <functional>

#include "world/world_fixture.h"

namespace kelso::testing {
namespace {

using Treasure = WorldTest;
using M = MyMove;

const Vec3 kBombChestRoom{425, 24, 275};  // area 2, cell (8, 1, 5)
// This is the fixture's starting place, cell (0, 0, 0), so the bomb room's rule stays out of the
// cases that use it.
const Vec3 kElsewhere{25, 0.71f, 25};
// The water bracelet moves WallWater here and the speed magic moves the lock box here.
const Vec3 kOpenedPlace{275.7f, 0.21f, -14.1f};
const char* const kFullHud = "Coin : 3000 : HP : 40 / 40";

// One touch on a fresh scene. `given` changes the state after the start-up and may be null; `then`
// checks the result. Both take the fixture as an argument because the table is built outside any
// test object.
struct Case {
  const char* what;
  int area;
  const char* name;
  Vec3 at;
  std::function<void(WorldTest&)> given;
  // Each row that pays plays the treasure clip once, so this is also the number of rows expected
  // to pay.
  int sounds;
  std::function<void(WorldTest&)> then;
};

// The HUD is written at 10 hit points first, so a full reading afterwards can come only from the
// touch.
void hurt(WorldTest& t) {
  M::hp = 10;
  t.me().WriteHud();
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<Case>& cases() {
  static const std::vector<Case> kCases = {
      {"the bomb chest", 2, "I-tresBom", kBombChestRoom, nullptr, 1,
       [](WorldTest& t) {
         EXPECT_EQ(M::Item[1], 2);
         EXPECT_TRUE(t.panelShown(1));
         // The selection is the magic's slot plus one: bomb in slot 1 selects 2, fire 3, cure 4
         // and speed 5.
         EXPECT_EQ(t.me().magicSelct, 2);
         EXPECT_EQ(t.pictureOf(names::kMagicButton), "btn-magic-bomb");
       }},
      {"the bomb chest again", 2, "I-tresBom", kBombChestRoom, [](WorldTest&) { M::Item[1] = 2; }, 0,
       [](WorldTest&) { EXPECT_EQ(M::Item[1], 2); }},
      {"any treasure in the bomb room", 2, "I-tresMP", kBombChestRoom, nullptr, 2,
       [](WorldTest&) {
         // Two rows pay on one touch: the bomb goes by area and room whatever the treasure is
         // called, and the magic points go by name. That makes two sounds, and mp rises from 30 to
         // 40.
         EXPECT_EQ(M::Item[1], 2);
         EXPECT_EQ(M::mp, 40);
         EXPECT_EQ(M::Tres[3], 2);
       }},
      {"the same room of another area", 3, "I-tresBom", kBombChestRoom, nullptr, 0,
       [](WorldTest& t) {
         // The room alone is not enough, and the name I-tresBom does not pay by itself either.
         EXPECT_EQ(M::Item[1], 0);
         EXPECT_FALSE(t.panelShown(1));
       }},
      {"first key", 5, "I-tresKey1", kElsewhere, hurt, 1,
       [](WorldTest& t) {
         EXPECT_EQ(M::Item[5], 1);
         EXPECT_TRUE(t.panelShown(5));
         // The first key also heals fully, from 10 to 40, and both the text and the gauge must
         // follow.
         EXPECT_EQ(M::hp, 40);
         EXPECT_EQ(t.hud(), kFullHud);
         EXPECT_EQ(t.scaleOf(names::kHpGauge), Vec3::one());
       }},
      {"second key", 7, "I-tresKey2", kElsewhere, [](WorldTest&) { M::Item[5] = 1; }, 1,
       [](WorldTest& t) {
         EXPECT_EQ(M::Item[5], 2);
         EXPECT_EQ(t.materialOf(5), "panel-key2");
       }},
      {"second key over the third", 7, "I-tresKey2", kElsewhere, [](WorldTest&) { M::Item[5] = 3; }, 0,
       [](WorldTest&) { EXPECT_EQ(M::Item[5], 2); }},
      {"third key", 13, "I-tresKey3", kElsewhere, [](WorldTest&) { M::Item[5] = 2; }, 1,
       [](WorldTest& t) {
         EXPECT_EQ(M::Item[5], 3);
         EXPECT_EQ(t.materialOf(5), "panel-key3");
       }},
      {"cure magic", 7, "I-tresCur", kElsewhere, hurt, 1,
       [](WorldTest& t) {
         EXPECT_EQ(M::Item[3], 2);
         EXPECT_TRUE(t.panelShown(3));
         EXPECT_EQ(t.me().magicSelct, 4);
         EXPECT_EQ(t.pictureOf(names::kMagicButton), "btn-magic-cure");
         EXPECT_EQ(t.hud(), kFullHud);
       }},
      {"water bracelet", 10, "I-tresWat", kElsewhere, hurt, 1,
       [](WorldTest& t) {
         EXPECT_EQ(M::Item[8], 2);
         EXPECT_TRUE(t.panelShown(8));
         EXPECT_EQ(t.hud(), kFullHud);
         // Besides filling slot 8, the bracelet clears the way by moving the wall; the wall object
         // itself stays in the scene.
         EXPECT_EQ(t.obj("WallWater").position(), kOpenedPlace);
       }},
      {"fire magic", 11, "I-tresFire", kElsewhere, hurt, 1,
       [](WorldTest& t) {
         EXPECT_EQ(M::Item[2], 2);
         EXPECT_TRUE(t.panelShown(2));
         EXPECT_EQ(t.me().magicSelct, 3);
         EXPECT_EQ(t.pictureOf(names::kMagicButton), "btn-magic-fire");
         EXPECT_EQ(t.hud(), kFullHud);
       }},
      {"speed magic", 12, "I-tresSpd", kElsewhere, hurt, 1,
       [](WorldTest& t) {
         EXPECT_EQ(M::Item[4], 2);
         EXPECT_TRUE(t.panelShown(4));
         EXPECT_EQ(t.me().magicSelct, 5);
         EXPECT_EQ(t.pictureOf(names::kMagicButton), "btn-magic-speed");
         EXPECT_EQ(t.hud(), kFullHud);
         EXPECT_EQ(t.obj(names::kLockBoxR).position(), kOpenedPlace);
       }},
      {"second sword at level 1", 6, "I-tresSw2", kElsewhere, nullptr, 1,
       [](WorldTest& t) {
         EXPECT_EQ(M::KenLV, 3);
         EXPECT_EQ(t.pictureOf(names::kSwordButton), "btn-sword-3");
       }},
      {"second sword at level 3", 6, "I-tresSw2", kElsewhere, [](WorldTest&) { M::KenLV = 3; }, 0,
       [](WorldTest& t) {
         EXPECT_EQ(M::KenLV, 3);
         // This is still the sprite the scene gave the button, which shows that a row that does
         // not pay leaves the picture alone.
         EXPECT_EQ(t.pictureOf(names::kSwordButton), "scene-BTshowd");
       }},
      {"second sword at level 7", 6, "I-tresSw2", kElsewhere, [](WorldTest&) { M::KenLV = 7; }, 0,
       [](WorldTest&) { EXPECT_EQ(M::KenLV, 7); }},
      {"third sword at level 7", 9, "I-tresSw3", kElsewhere, [](WorldTest&) { M::KenLV = 7; }, 1,
       [](WorldTest& t) {
         // Unlike the second sword, the third pays again when its level is already held: the sound
         // plays and the picture is set, while the level stays 7.
         EXPECT_EQ(M::KenLV, 7);
         EXPECT_EQ(t.pictureOf(names::kSwordButton), "btn-sword-7");
       }},
      {"hit points of area 3", 3, "I-tresHP", kElsewhere, hurt, 1,
       [](WorldTest& t) {
         EXPECT_EQ(M::Tres[2], 2);
         EXPECT_EQ(M::maxhp, 50);
         // The maximum grows by 10 first and the hit points are then filled to the new value, so
         // he ends at 50 and not 40.
         EXPECT_EQ(M::hp, 50);
         EXPECT_EQ(t.hud(), "Coin : 3000 : HP : 50 / 50");
       }},
      {"hit points of area 6", 6, "I-tresHP", kElsewhere, nullptr, 1,
       [](WorldTest&) {
         EXPECT_EQ(M::Tres[4], 2);
         // Area 6 adds 20 to the maximum, where areas 3 and 13 add 10.
         EXPECT_EQ(M::maxhp, 60);
       }},
      {"hit points taken before", 4, "I-tresHP", kElsewhere,
       [](WorldTest& t) {
         M::Tres[0] = 2;
         M::hp = 20;
         // The text is spoiled on purpose: finding it correct afterwards proves that the touch
         // rewrites the HUD even when nothing is paid.
         t.obj(names::kStatusText).text()->text = "stale";
       },
       0,
       [](WorldTest& t) {
         EXPECT_EQ(M::hp, 20);
         EXPECT_EQ(M::maxhp, 40);
         EXPECT_EQ(t.hud(), "Coin : 3000 : HP : 20 / 40");
       }},
      {"hit points of area 13", 13, "I-tresHP", kElsewhere, nullptr, 1,
       [](WorldTest&) {
         EXPECT_EQ(M::Tres[5], 2);
         EXPECT_EQ(M::maxhp, 50);
         EXPECT_EQ(M::hp, 50);
       }},
      {"hit points of area 13 again", 13, "I-tresHP", kElsewhere,
       [](WorldTest& t) {
         M::Tres[5] = 2;
         hurt(t);
       },
       1,
       [](WorldTest&) {
         // A marked slot in area 13 still heals from 10 to 40 with the sound, but the maximum is
         // not raised a second time.
         EXPECT_EQ(M::hp, 40);
         EXPECT_EQ(M::maxhp, 40);
       }},
      {"hit points where no slot is kept", 1, "I-tresHP", kElsewhere, nullptr, 0, [](WorldTest&) { EXPECT_EQ(M::maxhp, 40); }},
      {"magic points of area 8", 8, "I-tresMP", kElsewhere, nullptr, 1,
       [](WorldTest&) {
         EXPECT_EQ(M::Tres[8], 2);
         EXPECT_EQ(M::mp, 40);
         // Magic points also set the cure slot to 2, here from 0.
         EXPECT_EQ(M::Item[3], 2);
       }},
      {"magic points taken, cure spent and selected", 16, "I-tresMP", kElsewhere,
       [](WorldTest& t) {
         M::Tres[9] = 2;
         M::Item[3] = 3;
         t.me().magicSelct = 4;
       },
       0,
       [](WorldTest& t) {
         EXPECT_EQ(M::mp, 30);
         // Although the points were taken before and mp stays at 30, the cure slot goes back from
         // 3 to 2. The button follows because cure, selection 4, is the magic in use.
         EXPECT_EQ(M::Item[3], 2);
         EXPECT_EQ(t.pictureOf(names::kMagicButton), "btn-magic-cure");
       }},
      {"coins of area 5", 5, "I-tresCoin", kElsewhere, nullptr, 1,
       [](WorldTest& t) {
         EXPECT_EQ(M::Tres[11], 2);
         EXPECT_EQ(t.me().pubMoney, 23000);
         // Coins go to the running purse; the record's Money keeps 3000 until something copies the
         // purse over.
         EXPECT_EQ(M::Money, 3000);
         EXPECT_EQ(t.hud(), "Coin : 23000 : HP : 40 / 40");
       }},
      {"coins of area 7 taken before", 7, "I-tresCoin", kElsewhere, [](WorldTest&) { M::Tres[10] = 2; }, 0,
       [](WorldTest& t) { EXPECT_EQ(t.me().pubMoney, 3000); }},
  };
  return kCases;
}

TEST_F(Treasure, EveryRowWhoseTestHoldsPays) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    M::resetProgress();
    // Both movable objects are in the scene for every case, so the bracelet and the speed magic
    // find what they move. The fresh engine also starts the count of sounds at zero.
    startScene({namedObject("WallWater"), namedObject(names::kLockBoxR)});
    M::Aria = c.area;
    hero().setPosition(c.at);
    if (c.given) c.given(*this);
    // The treasure is made after the start-up, which would otherwise put one already taken out of
    // play before he could touch it.
    touch(add(c.name, tags::kTresTag));
    EXPECT_EQ(plays("se-treasure"), c.sounds);
    c.then(*this);
  }
}

TEST_F(Treasure, TheRoomIsTakenWhereHeStands) {
  startScene();
  // ComputeCell is not called here: the touch works out the cell itself. -49.5/50 gives 0, 22.5/23
  // gives 0 and 50/50 gives exactly 1.
  hero().setPosition({-49.5f, 22.5f, 50});
  touch(add("I-tresCoin", tags::kTresTag));
  EXPECT_EQ(me().itiX, 0);  // toward zero, not down
  EXPECT_EQ(me().itiY, 0);
  EXPECT_EQ(me().itiZ, 1);
}

TEST_F(Treasure, ANameWithoutTheTagIsNoTreasure) {
  startScene();
  // Area 5 pays for both names when they carry the treasure tag, so the tag is all that holds the
  // payment back.
  M::Aria = 5;
  touch(add("I-tresKey1", "Untagged"));
  touch(add("I-tresCoin", tags::kCoinTag));  // paid as a coin, not as the treasure
  EXPECT_EQ(M::Item[5], 0);
  EXPECT_EQ(M::Tres[11], 0);
  // The coin tag pays 10 on top of 3000, not the 20000 of the treasure.
  EXPECT_EQ(me().pubMoney, 3010);
}

}  // namespace
}  // namespace kelso::testing
