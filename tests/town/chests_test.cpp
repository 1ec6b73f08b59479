// The treasure chests: each opens when the swordsman comes near, says what it held when touched,
// holds it up, and is gone once he walks away.
#include "town_fixture.h"

namespace kelso::testing {
namespace {

struct ChestCase {
  int area;
  const char* chest;
  const char* en;  // how the message begins
  const char* ja;
};
const ChestCase kChests[] = {
    {2, "I-tresBom", "You got a dynamite !\nLet's blow up the rock on the right !",
     "ダイナマイトを手に入れた！\n早速　右にある岩を爆破してみよう！"},
    {5, "I-tresKey1", "You got a bronze key!\nYou can open the blue door!", "ブロンズキーを手に入れた！\n青い扉を開けることができるぞ！"},
    {7, "I-tresKey2", "You got a silver key!\nYou can open the red door!", "シルバーキーを手に入れた！\n赤い扉を開けることができるぞ！"},
    {13, "I-tresKey3", "You got a gold key!\nYou can open the gold door!", "ゴールドキーを手に入れた！\n金色の扉を開けることができるぞ！"},
    {7, "I-tresCur", "You got a recovery magic!\nBe careful", "回復魔法を手に入れた！\nこの魔法は"},
    {10, "I-tresWat", "You got a water bracelet!\nYou can now enter shallow water!", "水の腕輪を手に入れた！\n浅瀬に入れるようになった！"},
    {11, "I-tresFire", "You got the magic of fire!\nLet's burn various things!", "炎の魔法を手に入れた！\nいろんなものを燃やしてみよう！"},
    {12, "I-tresSpd", "You got the magic of speeding up!\n", "スピードアップの魔法を手に入れた！\n"},
    {6, "I-tresHP", "The maximum value for HP has increased by 10 !", "HPの最大値が10増えた！"},
    {8, "I-tresMP", "The amount of recovery magic has been increased by 10!", "回復魔法の回復量が１０増えた！"},
    {7, "I-tresCoin", "You got 10000 coins!", "10000コインを手に入れた！"},
    {5, "I-tresCoin", "You got 20000 coins!", "20000コインを手に入れた！"},
    {6, "I-tresSw2", "You got a level 2 sword!\nThe attack power of the sword has risen!",
     "レベル２　ソードを手に入れた！\n剣の攻撃力が上がった！"},
    {9, "I-tresSw3", "You got a level 3 sword!\nThe attack power of the sword has risen!",
     "レベル３　ソードを手に入れた！\n剣の攻撃力が上がった！"},
};

using Chests = TownTest;

TEST_F(Chests, EachSaysWhatItHeldWhenTouched) {
  for (const ChestCase& c : kChests) {
    for (Language lang : {Language::Japanese, Language::English}) {
      SCOPED_TRACE(std::string(c.chest) + " in area " + std::to_string(c.area));
      MyMove::resetProgress();
      boot(lang);
      enterArea(c.area);
      GameObject chest = obj(c.chest);
      ASSERT_TRUE(chest);
      GameObject lock = engine->createObject("LockBoxR");
      touch(chest);
      EXPECT_EQ(serif().rfind(lang == Language::Japanese ? c.ja : c.en, 0), 0u) << serif();
      // What it held, above and in front of it.
      EXPECT_LT((chest.firstChild().position() - (chest.position() + Vec3{0, 2, -1.5f})).length(), 1e-4f);
      if (std::string(c.chest) == "I-tresCur") {
        EXPECT_EQ(lock.position(), (Vec3{275.7f, 0.21f, -14.1f}));
      }
    }
  }
}

// Walked up to, touched and walked away from, under the physics: the lid opens, the treasure is
// paid, and the chest is gone.
TEST_F(Chests, OpensNearIsPaidOnTouchAndGoesWhenLeft) {
  enterArea(6);
  GameObject chest = obj("I-tresSw2");
  ASSERT_TRUE(chest);
  const Vec3 at = chest.position();
  walkTo({at.x, 0.71f, at.z - 2.2f});
  EXPECT_EQ(chest.animator()->triggerCount("TalkTrig"), 1);
  EXPECT_EQ(MyMove::KenLV, 1);
  press("Uon");  // walks on, into the chest
  frames(40);
  press("Uoff");
  EXPECT_EQ(MyMove::KenLV, 3);
  EXPECT_EQ(serif().rfind("You got a level 2 sword!", 0), 0u) << serif();
  walkTo({at.x, 0.71f, at.z - 10});
  EXPECT_FALSE(obj("I-tresSw2"));
  EXPECT_EQ(serif(), "");
}

}  // namespace
}  // namespace kelso::testing
