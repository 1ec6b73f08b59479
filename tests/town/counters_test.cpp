// The shop counters and the buy button: each good's offer, its purchase with enough coins and
// its refusal with too few, and the counter gone once bought and left.
#include "town_fixture.h"

namespace kelso::testing {
namespace {

struct GoodCase {
  int area;
  const char* counter;
  int ringHeld;  // Item[6] before: which ring counter stands at the sale place
  int code;
  int price;
  int slot, value;
  const char* panel;
  const char* offerEn;  // how the offer begins
  const char* offerJa;
  const char* boughtEn;
  const char* boughtJa;
};
const GoodCase kGoods[] = {
    {1, "I-cure1-1", 0, 1, 2000, 0, 2, "UItem0", "That is an ointment. Recover 20 HP.", "それはHPを２０回復する傷薬だよ。",
     "You got an ointment.", "傷薬を手に入れました。"},
    {1, "I-Dring1-1", 0, 2, 20000, 6, 1, "UItem6", "That's a ring of defense - LV1.\n", "それは防御の指輪レベル１だよ。\n",
     "You got a Ring of defense - LV1.", "防御の指輪レベル１を手に入れました。"},
    {6, "I-Dring2-1", 1, 3, 40000, 6, 2, "UItem6", "That's a ring of defense - LV2.\n", "それは防御の指輪レベル２だよ。\n",
     "You got a Ring of defense - LV2.", "防御の指輪レベル２を手に入れました。"},
    {1, "I-Dring3-1", 2, 4, 60000, 6, 3, "UItem6", "That's a ring of defense - LV3.\n", "それは防御の指輪レベル３だよ。\n",
     "You got a Ring of defense - LV3.", "防御の指輪レベル３を手に入れました。"},
    {6, "I-revive1-1", 0, 5, 30000, 7, 2, "UItem7", "That's a holy stone of the resurrection.\n", "それは復活の聖石だよ。\n",
     "You got a holy stone of the resurrection.", "復活の聖石を手に入れました。"},
};

struct Counters : TownTest {
  // In the area, at the counter: its volume entered under the physics.
  GameObject atCounter(const GoodCase& g, Language lang) {
    MyMove::resetProgress();
    MyMove::Item[6] = g.ringHeld;
    boot(lang);
    enterArea(g.area);
    GameObject counter = obj(g.counter);
    EXPECT_TRUE(counter);
    if (!counter) return counter;
    // Into the shop first, where the merchant comes, then up to the counter.
    walkTo(counter.position() + Vec3{0, -1.2f, -8});
    walkTo(counter.position() + Vec3{0, -1.2f, 0});
    return counter;
  }
};

TEST_F(Counters, EachGoodIsOfferedAndBoughtWithEnoughCoins) {
  for (const GoodCase& g : kGoods) {
    for (Language lang : {Language::Japanese, Language::English}) {
      const bool ja = lang == Language::Japanese;
      SCOPED_TRACE(std::string(g.counter) + (ja ? " (ja)" : " (en)"));
      GameObject counter = atCounter(g, lang);
      ASSERT_TRUE(counter);
      EXPECT_TRUE(panelShown());
      EXPECT_EQ(serif().rfind(ja ? g.offerJa : g.offerEn, 0), 0u) << serif();
      EXPECT_EQ(buttonAt(0), (Vec3{16, 0, 0}));
      EXPECT_EQ(buttonLabel(0), ja ? "買 う" : "B u y");
      EXPECT_EQ(me().BTfunct, g.code);

      me().pubMoney = g.price;
      press("PushB0");
      EXPECT_EQ(me().pubMoney, 0);
      EXPECT_EQ(MyMove::Item[static_cast<size_t>(g.slot)], g.value);
      EXPECT_EQ(obj(g.panel).localScale(), Vec3::one());
      EXPECT_EQ(serif(), ja ? g.boughtJa : g.boughtEn);
      EXPECT_EQ(hud(), "Coin : 0 : HP : 40 / 40");
      EXPECT_FALSE(buttonShown(0));
      EXPECT_EQ(me().BTfunct, 999);

      // Walking away takes the sold good off the counter, and the code with it.
      walkTo(counter.position() + Vec3{0, -1.2f, -8});
      EXPECT_FALSE(obj(g.counter));
      EXPECT_EQ(me().BTfunct, 0);
      EXPECT_FALSE(panelShown());
      EXPECT_EQ(serif(), "");
    }
  }
}

TEST_F(Counters, TooFewCoinsAreRefusedAndTheOfferStays) {
  for (const GoodCase& g : kGoods) {
    SCOPED_TRACE(g.counter);
    GameObject counter = atCounter(g, Language::English);
    ASSERT_TRUE(counter);
    const std::array<int, kItemSlots> items = MyMove::Item;
    me().pubMoney = g.price - 1;
    press("PushB0");
    EXPECT_EQ(serif(), "You seem to be short of money.");
    EXPECT_EQ(me().pubMoney, g.price - 1);
    EXPECT_EQ(MyMove::Item, items);
    EXPECT_TRUE(buttonShown(0)) << "he can buy once he has the coins, without walking away";
    EXPECT_EQ(me().BTfunct, g.code);
    me().pubMoney = g.price + 5;
    press("PushB0");
    EXPECT_EQ(me().pubMoney, 5);
    EXPECT_EQ(MyMove::Item[static_cast<size_t>(g.slot)], g.value);
  }
  boot(Language::Japanese);
  enterArea(1);
  walkTo(obj("I-cure1-1").position() + Vec3{0, -1.2f, -8});
  walkTo(obj("I-cure1-1").position() + Vec3{0, -1.2f, 0});
  me().pubMoney = 1999;
  press("PushB0");
  EXPECT_EQ(serif(), "お金が足りないようだね。");
}

// What each good brings beside its slot and panel: the ointment becomes the selected magic, the
// better rings show their own panel material.
TEST_F(Counters, GoodsShowTheirPictures) {
  ASSERT_TRUE(atCounter(kGoods[0], Language::English));
  me().pubMoney = 2000;
  press("PushB0");
  EXPECT_EQ(me().magicSelct, 1);
  EXPECT_EQ(obj("BTmagic").image()->sprite.id, me().ImgChange[1].id);
  for (int k : {2, 3}) {
    atCounter(kGoods[k], Language::English);
    me().pubMoney = kGoods[k].price;
    press("PushB0");
    EXPECT_EQ(obj("UItem6").image()->material.id, me().MatChange[static_cast<size_t>(k + 1)].id);
  }
}

// Anything leaving a counter's volume closes its offer, as the swordsman leaving does.
TEST_F(Counters, AnyLeaverClosesTheOffer) {
  GameObject counter = atCounter(kGoods[4], Language::English);
  ASSERT_TRUE(buttonShown(0));
  GameObject rock = engine->createObject("rock");
  engine->addRigidBody(rock, RigidBodySettings{});
  engine->addCollider(rock, Collider{});
  rock.setPosition(counter.position());
  frames(2);
  rock.setPosition(counter.position() + Vec3{0, 0, 30});
  frames(2);
  EXPECT_FALSE(buttonShown(0));
  EXPECT_FALSE(panelShown());
  EXPECT_EQ(me().BTfunct, 5) << "the code stays until another counter overwrites it";
}

}  // namespace
}  // namespace kelso::testing
