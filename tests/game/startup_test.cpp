// The swordsman's start-up in the field scenes: strength of the area, HUD, buttons, the two
// special areas, the entry placement and the advertising set-up.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace kelso::testing {
namespace {

using StartUp = GameTest;

// Start-up derives the enemies' strength and the coin value from MyMove::Aria, so the area is set
// before each scene is entered.
TEST_F(StartUp, AreaStrengthAndCoinValue) {
  struct Case {
    int area;
    int estr;
    int eMoney;
  };
  // In the rows from area 4 to 15 the coin value is 30 + 10 * area, for example 120 in area 9.
  // Areas 1, 2 and 16 have values outside that rule, and areas 3, 17 and 18 give 10.
  const Case cases[] = {{1, 1, 50},   {2, 1, 60},   {3, 1, 10},   {4, 1, 70},   {9, 1, 120}, {10, 1, 130}, {11, 2, 140},
                        {12, 3, 150}, {13, 4, 160}, {15, 4, 180}, {16, 5, 200}, {17, 1, 10}, {18, 1, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    MyMove::Aria = c.area;
    enter(names::fieldScene(c.area));
    EXPECT_EQ(swordsman().Estr, c.estr);
    EXPECT_EQ(swordsman().eMoney, c.eMoney);
  }
  // An area without a value of its own gets strength 1 and coin value 10.
  MyMove::Aria = 0;  // the title scene, before any game
  enter("Title");
  EXPECT_EQ(swordsman().Estr, 1);
  EXPECT_EQ(swordsman().eMoney, 10);
}

TEST_F(StartUp, HudShowsTheRecordAndTheGaugeKeepsItsLength) {
  MyMove::Aria = 2;
  MyMove::Money = 1234;
  MyMove::hp = 25;
  MyMove::maxhp = 50;
  // A value other than 0, so that the reset checked below can be seen.
  MyMove::AdFlg = 7;
  enter("MainField2");
  EXPECT_EQ(swordsman().pubMoney, 1234);
  EXPECT_EQ(hud(), "Coin : 1234 : HP : 25 / 50");
  EXPECT_EQ(obj(names::kStatusText).text()->color, Color::white());
  EXPECT_EQ(obj(names::kHpGauge).image()->color, Color::yellow());
  // Half of the hit points are gone, yet the gauge has its full scale: start-up writes the numbers
  // but doesn't shorten the gauge.
  EXPECT_EQ(obj(names::kHpGauge).localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(obj(names::kBossGauge).localScale(), Vec3(0, 0, 0));
  EXPECT_EQ(MyMove::AdFlg, 0);
  // The swordsman keeps pointers to the status text and to his animator, and they must belong to
  // the scene just entered.
  EXPECT_EQ(swordsman().mojimoji, obj(names::kStatusText).text());
  EXPECT_EQ(swordsman().animatorz, swordsmanObject().animator());
  // The five lines in a row, the area line read before the placement takes the code; the
  // director's lines follow them.
  const std::vector<std::string> five{"itiX0", "itiY0", "itiZ0", "Aria2", "AriaMove0"};
  // The search wants the five lines next to each other and in this order. Separate lookups would
  // miss a changed order or a line written in between.
  EXPECT_NE(std::search(log.begin(), log.end(), five.begin(), five.end()), log.end());
}

TEST_F(StartUp, MagicAndSwordButtons) {
  struct Case {
    int ointment, bomb, kenLV;
    int magicSelct;
    const char* magicSprite;
    const char* swordSprite;
  };
  // An item counts as held at 2. The sword picture takes its number straight from KenLV,
  // independent of the magic chosen.
  const Case cases[] = {
      {0, 0, 1, 0, "btn-magic-none", "btn-sword-1"},
      {2, 0, 3, 1, "btn-magic-ointment", "btn-sword-3"},
      {0, 2, 7, 2, "btn-magic-bomb", "btn-sword-7"},
      {2, 2, 1, 2, "btn-magic-bomb", "btn-sword-1"},  // the bomb wins over the ointment
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.magicSprite);
    MyMove::Aria = 5;
    // The record is static and outlives a scene change, so each row writes all the values it
    // depends on.
    MyMove::Item[0] = c.ointment;
    MyMove::Item[1] = c.bomb;
    MyMove::KenLV = c.kenLV;
    enter("MainField5");
    EXPECT_EQ(swordsman().magicSelct, c.magicSelct);
    EXPECT_EQ(obj(names::kMagicButton).image()->sprite.id, c.magicSprite);
    EXPECT_EQ(obj(names::kSwordButton).image()->sprite.id, c.swordSprite);
  }
}

TEST_F(StartUp, WaterGoesOnceTheBraceletIsHeld) {
  for (int bracelet : {0, 2}) {
    SCOPED_TRACE(bracelet);
    MyMove::Aria = 10;
    MyMove::Item[8] = bracelet;
    // The scene is loaded without running a frame, which leaves room to add two more water objects
    // before start-up looks for the tag.
    engine->loadSceneNow("MainField10");
    engine->createObject("shallows1", tags::kWaterTag);
    engine->createObject("shallows2", tags::kWaterTag);
    const size_t before = engine->countByTag(tags::kWaterTag);  // the scene's own and ours
    // The removal happens within the first frame. With the bracelet at 0 the count must stay the
    // same, which shows that nothing else removes water.
    frames(1);
    EXPECT_EQ(engine->countByTag(tags::kWaterTag), bracelet == 2 ? 0u : before);
  }
}

TEST_F(StartUp, EntryCodesPlaceHimAndTheExtraObject) {
  struct Case {
    int code;
    int area;
    Vec3 at;
    const char* extra;
    Vec3 extraAt;
  };
  // Codes 12 and 9990 put him on the same spot, so only the extra object tells them apart. Rows
  // with a null extra check his position alone.
  const Case cases[] = {
      {12, 2, {72, 0.71f, 22.6f}, nullptr, {}},
      {1615, 15, {74.95f, 28.01f, 175.89f}, nullptr, {}},
      {88153, 3, {345.06f, 0.71f, 66.85f}, nullptr, {}},
      {813, 13, {75.1f, 0.3f, 18.4f}, nullptr, {}},
      {121, 1, {23.77f, 24.18f, 319.82f}, "Sdoor", {133.92f, 2.02f, -10.6f}},
      {9990, 1, {72, 0.71f, 22.6f}, "LockInPref", {149.04f, -1.46f, 226.7f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    MyMove::Aria = c.area;
    MyMove::AriaMove = c.code;
    enter(names::fieldScene(c.area));
    EXPECT_TRUE(logged("AriaMove" + std::to_string(c.code)));
    // A known code is used up: the log still shows it, then it is cleared so that the next scene
    // doesn't place him again.
    EXPECT_EQ(MyMove::AriaMove, 0);
    expectNear(swordsmanObject().position(), c.at);
    if (c.extra) expectNear(obj(c.extra).position(), c.extraAt, 1e-4f);
  }
}

TEST_F(StartUp, UnknownOrNoCodeLeavesHimInPlace) {
  for (int code : {0, 444, 13}) {
    SCOPED_TRACE(code);
    MyMove::Aria = 5;
    MyMove::AriaMove = code;
    enter("MainField5");
    // A code without a placement here is left as it was, unlike a known one, which is set to 0.
    EXPECT_EQ(MyMove::AriaMove, code);
    expectNear(swordsmanObject().position(), {25, 0.71f, 25});
  }
}

// Shared by the two special areas. The status text is blanked to two spaces, while the other parts
// are scaled to zero and so can still be found by name.
void expectHudHidden(GameTest& t) {
  EXPECT_EQ(t.hud(), "  ");
  std::vector<std::string> hidden = {names::kHpGauge, names::kMessagePanel, names::kSwordButton, names::kMagicButton,
                                     names::kRoadTestButton};
  // The item panels are added by count, so a new panel is covered without changing this list.
  for (int i = 0; i < names::kItemPanelCount; ++i) hidden.push_back(names::itemPanel(i));
  for (const std::string& name : hidden) EXPECT_EQ(t.obj(name).localScale(), Vec3(0, 0, 0)) << name;
}

TEST_F(StartUp, EndingAreaHidesTheHud) {
  MyMove::Aria = 17;
  MyMove::AriaMove = 1617;
  MyMove::hp = 33;
  enter("MainField17");
  expectHudHidden(*this);
  expectNear(swordsmanObject().position(), {57.1f, 0.3f, 390.52f});
  EXPECT_EQ(MyMove::AriaMove, 0);
  // The ending leaves the hit points alone and doesn't play the fall, in contrast to the game-over
  // area below.
  EXPECT_EQ(MyMove::hp, 33);
  EXPECT_EQ(swordsmanObject().animator()->triggerCount(names::anim::kDeadTrigger), 0);
}

TEST_F(StartUp, GameOverAreaLaysHimDown) {
  MyMove::Aria = 18;
  MyMove::AriaMove = 444;  // what a death sets
  // Below zero, as after a fatal hit. Start-up must bring it back to a positive value, here 4.
  MyMove::hp = -6;
  enter("MainField18");
  expectHudHidden(*this);
  EXPECT_EQ(MyMove::AriaMove, 0);
  EXPECT_EQ(MyMove::hp, 4);
  // The logged code is 0 and not 444, so in this area it is cleared before the line is written.
  EXPECT_TRUE(logged("AriaMove0"));
  expectNear(swordsmanObject().position(), {58.2f, 0.51f, 36.8f});
  EXPECT_NEAR(swordsmanObject().yaw(), 90, 0.01);
  EXPECT_EQ(swordsmanObject().animator()->triggerCount(names::anim::kDeadTrigger), 1);
}

// An advertising service that records what the game asks of it and fires events on request.
class RecordingAds : public AdService {
 public:
  // Reports itself as not loaded and not showing, so the game's requests are recorded without a
  // video ever playing.
  struct Video : RewardedVideo {
    // A list and not a map, so that registering the same event twice shows up as a higher count.
    std::vector<std::pair<RewardedEvent, Handler>> handlers;
    std::vector<std::pair<std::string, std::string>> loads;  // test device, unit
    void on(RewardedEvent ev, Handler h) override { handlers.emplace_back(ev, std::move(h)); }
    void load(const AdRequest& req, const std::string& unit) override { loads.emplace_back(req.testDevice, unit); }
    bool isLoaded() const override { return false; }
    void show() override {}
    bool showing() const override { return false; }
    // Calls each handler registered for the event, in order of registration.
    void fire(RewardedEvent ev) {
      for (auto& [e, h] : handlers)
        if (e == ev) h();
    }
  };
  struct Inter : Interstitial {
    std::string unit;
    std::vector<std::string> loads;
    const std::string& unitId() const override { return unit; }
    void load(const AdRequest& req) override { loads.push_back(req.testDevice); }
    bool isLoaded() const override { return false; }
    void show() override {}
    bool showing() const override { return false; }
  };

  Video video;
  // Shared ownership keeps each interstitial readable for the test after the game has let go of
  // its own pointer.
  std::vector<std::shared_ptr<Inter>> interstitials;
  std::string interUnit = "inter-unit", videoUnit = "video-unit";

  std::shared_ptr<Interstitial> createInterstitial(const std::string& unit) override {
    auto i = std::make_shared<Inter>();
    i->unit = unit;
    interstitials.push_back(i);
    return i;
  }
  // The same video is handed out each time, so requests and handlers from several scenes gather in
  // one object.
  RewardedVideo& rewardedVideo() override { return video; }
  const std::string& interstitialUnitId() const override { return interUnit; }
  const std::string& rewardedUnitId() const override { return videoUnit; }
};

TEST_F(StartUp, AdvertisementsAreRequestedEverySceneAndEventsRegisteredOnce) {
  auto ads = std::make_unique<RecordingAds>();
  // Taken before ownership moves to the engine. The pointer is valid only while that engine holds
  // the service.
  RecordingAds* rec = ads.get();
  boot(std::make_unique<MemoryPrefStore>(), std::move(ads));
  MyMove::Aria = 1;
  enter("MainField1");
  MyMove::Aria = 2;
  enter("MainField2");

  // Each scene creates a new interstitial and loads it once, whereas the rewarded video is shared
  // by both.
  ASSERT_EQ(rec->interstitials.size(), 2u);
  for (const auto& i : rec->interstitials) {
    EXPECT_EQ(i->unit, "inter-unit");
    EXPECT_EQ(i->loads, std::vector<std::string>{""});
  }
  // Seven handlers after two scenes: a second registration would make it 14. The static flag
  // checked next carries the fact over to the new scene's swordsman.
  EXPECT_EQ(rec->video.handlers.size(), 7u);
  EXPECT_TRUE(MyMove::rewardBasedEventHandlersSet);
  using Load = std::pair<std::string, std::string>;
  EXPECT_EQ(rec->video.loads, (std::vector<Load>{{"SIMULATOR", "video-unit"}, {"SIMULATOR", "video-unit"}}));

  // The first swordsman's scene is gone; closing a video still loads the next one.
  rec->video.fire(RewardedEvent::Rewarded);
  // A reward alone requests nothing, so the count stays at 2.
  EXPECT_EQ(rec->video.loads.size(), 2u);
  rec->video.fire(RewardedEvent::Closed);
  // Exactly one more load, from 2 to 3. Handlers registered once per scene would have made it 4.
  EXPECT_EQ(rec->video.loads.size(), 3u);
  EXPECT_EQ(rec->video.loads.back(), (Load{"SIMULATOR", "video-unit"}));
}

}  // namespace
}  // namespace kelso::testing
