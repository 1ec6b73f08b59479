// The services of the action buttons: the daily visitor and her login bonuses, the nurses'
// healing, the magician's teleports and the information dealer's paid hints, each paid by the
// touch of the bonus object that the button puts on the swordsman, with or without an
// advertisement to show.
#include "engine/ads/simulated_ads.h"
#include "town_fixture.h"

namespace kelso::testing {
namespace {

const Vec3 kBonusParking{16.7f, 2.36f, -24.78f};

struct Services : TownTest {
  // Presses the button and lets the physics bring the bonus object and him together.
  void pressAndTouch(const std::string& handler) {
    press(handler);
    frames(3);
  }
  bool bonusParked() { return (obj("bonusObj").position() - kBonusParking).length() < 1e-3f; }
};

// The visitor comes to the first field with her spot that starts on a new day value, and stores
// it; the same value (another date of the same sum included) brings no visit.
TEST_F(Services, TheDailyVisitorComesOncePerDayValue) {
  struct Day {
    LocalDate date;
    int area, arrival;
    bool comes;
  };
  const Day days[] = {
      {{4, 1}, 3, 9993, true},  {{4, 1}, 3, 9993, false}, {{4, 1}, 1, 9991, false},
      {{3, 2}, 6, 9996, false}, {{4, 2}, 1, 9991, true},  {{4, 2}, 2, 9992, false},
  };
  for (const Day& d : days) {
    SCOPED_TRACE(std::to_string(d.date.month) + "-" + std::to_string(d.date.day) + " in area " + std::to_string(d.area));
    boot(Language::English, d.date);
    enterArea(d.area, d.arrival);
    EXPECT_EQ(static_cast<bool>(obj("PH-hat2-2(Clone)")), d.comes);
    EXPECT_EQ(store.getInt("SVday", 9999), d.date.month + d.date.day);
  }
}

// Her three buttons, each paid once by the bonus object; the others stay until their own payout.
TEST_F(Services, TheLoginBonusesPayTheirCoins) {
  struct Bonus {
    const char* handler;
    int button;
    int coins;
    const char* en;
    const char* ja;
  };
  const Bonus bonuses[] = {
      {"PushB2", 2, 500, "Congratulations.  You got 500 coins.", "おめでとう。　500コインをどうぞ。"},
      {"PushB3", 3, 1000, "Thank you.  You got 1000 coins.", "ありがとう。1000コインをどうぞ。"},
      {"PushB4", 4, 2000, "Thank you.  You got 2000 coins.", "ありがとう。　2000コインをどうぞ。"},
  };
  for (Language lang : {Language::Japanese, Language::English}) {
    store = MemoryPrefStore{};
    MyMove::resetProgress();
    MyMove::Money = 1200;
    boot(lang);
    enterArea(3, 9993);
    GameObject visitor = obj("PH-hat2-2(Clone)");
    ASSERT_TRUE(visitor);
    walkTo(visitor.position() + Vec3{0, 0.7f, 0.8f});
    int coins = 1200;
    for (const Bonus& b : bonuses) {
      SCOPED_TRACE(b.handler);
      ASSERT_TRUE(buttonShown(b.button));
      pressAndTouch(b.handler);
      coins += b.coins;
      EXPECT_EQ(serif(), lang == Language::Japanese ? b.ja : b.en);
      EXPECT_EQ(me().pubMoney, coins);
      EXPECT_EQ(MyMove::Money, coins);
      EXPECT_EQ(hud(), "Coin : " + std::to_string(coins) + " : HP : 40 / 40");
      EXPECT_EQ(MyMove::AdFlg, 0);
      EXPECT_FALSE(buttonShown(b.button));
      EXPECT_TRUE(bonusParked());
    }
  }
}

// The nurses heal fully after an advertisement; the magicians of the town and the summit carry
// him to each other's area.
TEST_F(Services, TheFifthButtonHealsOrTeleportsByArea) {
  for (int area : {5, 7, 10, 11, 12, 13, 16}) {
    SCOPED_TRACE("area " + std::to_string(area));
    MyMove::resetProgress();
    MyMove::hp = 3;
    MyMove::maxhp = 55;
    boot();
    enterArea(area);
    obj("BT5").setLocalPosition({16, 0, 0});  // as the nurse shows it
    pressAndTouch("PushB5");
    EXPECT_EQ(MyMove::hp, 55);
    EXPECT_EQ(MyMove::AdFlg, 0);
    EXPECT_TRUE(obj("CurePref(Clone)"));
    EXPECT_EQ(serif(), "Yes! HP has recovered completely!\nBe careful!");
    EXPECT_FALSE(buttonShown(5));
    EXPECT_EQ(obj("hpgage").localScale(), Vec3::one());
  }
  struct Trip {
    int from, to;
    Vec3 arrival;
  };
  for (const Trip& t : {Trip{3, 15, {289.02f, 0.71f, 36.67f}}, Trip{15, 3, {345.06f, 0.71f, 66.85f}}}) {
    SCOPED_TRACE("from area " + std::to_string(t.from));
    MyMove::resetProgress();
    boot();
    enterArea(t.from);
    me().pubMoney = 4321;  // coins picked up here
    pressAndTouch("PushB5");
    frames(1);
    EXPECT_EQ(engine->sceneName(), names::fieldScene(t.to));
    EXPECT_EQ(me().pubMoney, 4321) << "the coins of the area left come along";
    EXPECT_EQ(MyMove::Aria, t.to);
    EXPECT_EQ(MyMove::AdFlg, 0);
    EXPECT_LT((hero().position() - t.arrival).length(), 0.3f);
  }
}

// Where no nurse or magician serves, the button serves only a heal or teleport still pending.
TEST_F(Services, TheFifthButtonLeavesOtherCodesPending) {
  enterArea(1);
  MyMove::AdFlg = 5;
  pressAndTouch("PushB5");
  EXPECT_EQ(MyMove::AdFlg, 5);
  EXPECT_TRUE(bonusParked());
  MyMove::AdFlg = 999;
  MyMove::hp = 1;
  pressAndTouch("PushB5");
  EXPECT_EQ(MyMove::AdFlg, 0);
  EXPECT_EQ(MyMove::hp, MyMove::maxhp);
}

// A touch of the bonus object with nothing pending only parks it and rewrites the HUD.
TEST_F(Services, ABonusTouchWithNothingPendingPaysNothing) {
  enterArea(3);
  me().pubMoney = 777;
  obj("serif").text()->text = "before";
  touch(obj("bonusObj"));
  EXPECT_TRUE(logged("bonus++"));
  EXPECT_EQ(serif(), "before");
  EXPECT_EQ(me().pubMoney, 777);
  EXPECT_EQ(hud(), "Coin : 777 : HP : 40 / 40");
  EXPECT_TRUE(bonusParked());
}

// The information dealer: each hint the progress calls for, page by page, one press each.
TEST_F(Services, TheDealerGivesTheHintTheProgressCallsForPageByPage) {
  struct Page {
    const char* begins;
    int adFlg;
  };
  struct Hint {
    const char* what;
    std::array<int, kItemSlots> item;
    int kenLV;
    std::vector<Page> pages;  // one a press
  };
  const Hint hints[] = {
      {"the key",
       {},
       1,
       {{"When you leave the town and walk along the coast, you will eventually reach a large lake.\nFrom the lake", 1},
        {"There is a room with 16 brick blocks", 0}}},
      {"the cure magic", {0, 0, 0, 0, 0, 1}, 1, {{"If you walk north of the desert", 2}, {"Going north from the statue of Moai", 0}}},
      {"the bracelet",
       {0, 0, 0, 2, 0, 1},
       1,
       {{"Go west from the desert west forest", 3}, {"There is a blue door on the second floor", 0}}},
      {"the oasis, again and again",
       {0, 0, 0, 2, 0, 1, 0, 0, 2},
       1,
       {{"It looks like there are great treasures", 78564}, {"It looks like there are great treasures", 78564}}},
      {"the fire magic",
       {0, 0, 0, 2, 0, 1, 0, 0, 2},
       2,
       {{"When you leave the town and walk along the coast, you will eventually reach a large lake.\nIf you have water", 4},
        {"There is a room covered with water", 0}}},
      {"the trees", {0, 0, 2, 2, 0, 1, 0, 0, 2}, 2, {{"Didn't you see different colored trees", 0}}},
      {"the burning, in three parts",
       {0, 0, 2, 2, 0, 2, 0, 0, 2},
       2,
       {{"In the west of this town there is a bad merchant", 5},
        {"You should burn various things in the cave", 2205},
        {"All you need to burn is palm tree", 0}}},
      {"the cliff, again and again",
       {0, 0, 2, 2, 2, 2, 0, 0, 2},
       3,
       {{"There is a cliff southwest of the north tower", 87654}, {"There is a cliff southwest of the north tower", 87654}}},
      {"the moon tower, in three parts",
       {0, 0, 2, 2, 2, 2, 0, 0, 2},
       2,
       {{"There is a bridge where butterflies fly", 7}, {"If you defeat 3 mummies", 2207}, {"On the third floor of the moon tower", 0}}},
      {"the golden door", {0, 0, 2, 2, 2, 3, 0, 0, 2}, 2, {{"There is a golden door from the north tower", 0}}},
      {"the last tower, in seven parts",
       {0, 0, 2, 2, 2, 3, 0, 0, 2, 2},
       2,
       {{"There is a wall that can be broken with a sword", 9},
        {"A secret underground passage is hidden", 2209},
        {"There is a red fence in the shape of an '8'", 11},
        {"There is a room on the third floor of the tower with bomb monsters", 12},
        {"The green wall on the fourth floor", 13},
        {"Part of the northwest wall of the 5th floor", 14},
        {"Star Knight's Meteor Sword", 0}}},
  };
  for (const Hint& h : hints) {
    SCOPED_TRACE(h.what);
    MyMove::resetProgress();
    MyMove::Item = h.item;
    MyMove::KenLV = h.kenLV;
    boot();
    enterArea(3);
    for (size_t k = 0; k < h.pages.size(); ++k) {
      SCOPED_TRACE("press " + std::to_string(k + 1));
      obj("BT1").setLocalPosition({16, 0, 0});
      pressAndTouch("PushB1");
      EXPECT_EQ(serif().rfind(h.pages[k].begins, 0), 0u) << serif();
      EXPECT_EQ(MyMove::AdFlg, h.pages[k].adFlg);
      EXPECT_FALSE(buttonShown(1));
      EXPECT_TRUE(bonusParked());
    }
  }
}

// A page waiting for the next press stays waiting however often the bonus object is touched.
TEST_F(Services, ATouchWithoutAPressShowsNoNewPage) {
  MyMove::Item = {0, 0, 2, 2, 0, 2, 0, 0, 2};
  enterArea(3);
  MyMove::AdFlg = 5;
  touch(obj("bonusObj"));
  EXPECT_EQ(MyMove::AdFlg, 2205);
  const std::string page = serif();
  touch(obj("bonusObj"));
  EXPECT_EQ(MyMove::AdFlg, 2205);
  EXPECT_EQ(serif(), page);
}

// With an advertising network the buttons show their advertisements; without one nothing is
// shown, and both pay the same.
TEST_F(Services, AdvertisementsShowWhereLoadedAndEveryServiceIsPaidAnyway) {
  for (bool network : {false, true}) {
    SCOPED_TRACE(network ? "simulated network" : "offline");
    store = MemoryPrefStore{};
    MyMove::resetProgress();
    boot(Language::English, {4, 1}, network ? std::make_unique<SimulatedAdService>() : nullptr);
    enterArea(3, 9993);
    frames(60);  // the advertisements have loaded, where there is a network
    walkTo(obj("PH-hat2-2(Clone)").position() + Vec3{0, 0.7f, 0.8f});
    pressAndTouch("PushB3");
    EXPECT_EQ(me()._interstitial->showing(), network);
    EXPECT_EQ(me().pubMoney, 4000);
    frames(4 * 60);  // the interstitial closes by itself headless
    pressAndTouch("PushB4");
    EXPECT_EQ(engine->ads().rewardedVideo().showing(), network);
    EXPECT_EQ(me().pubMoney, 6000);
    frames(5 * 60);
    EXPECT_EQ(me().pubMoney, 6000) << "watching the video to its end gives nothing more";
  }
}

}  // namespace
}  // namespace kelso::testing
