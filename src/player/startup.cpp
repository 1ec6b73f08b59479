// The swordsman's start-up in every scene that holds him: advertisements, the area's strength,
// the HUD, the scene matched to the progress record, the buttons, the ending and game-over
// areas, and the entry placement.
#include <algorithm>
#include <iterator>

#include "player/my_move.h"
#include "state/names.h"

namespace kelso {
namespace {

struct AreaStrength {
  int area;
  int estr;
  int eMoney;
};
// Areas not listed (3 holds no enemies; 17 and 18) keep the field's initial values.
constexpr AreaStrength kAreaStrength[] = {
    {1, 1, 50},   {2, 1, 60},   {4, 1, 70},   {5, 1, 80},   {6, 1, 90},   {7, 1, 100},  {8, 1, 110},  {9, 1, 120},
    {10, 1, 130}, {11, 2, 140}, {12, 3, 150}, {13, 4, 160}, {14, 4, 170}, {15, 4, 180}, {16, 5, 200},
};

struct Entry {
  int code;
  Vec3 position;
  const char* extra = nullptr;  // an object moved along, or none
  Vec3 extraPosition{};
};
// A passage code is the area left followed by the area entered; 88153 and 88315 are the bonus
// teleports, 9990 the new game and 999x the continues at the save points.
const Entry kEntries[] = {
    {12, {72, 0.71f, 22.6f}},
    {21, {285, 0.71f, 173.2f}},
    {32, {609.27f, 0.71f, 279.8f}},
    {23, {88.4f, 0.71f, 124.8f}},
    {34, {72, 0.71f, 36.3f}},
    {43, {359.4f, 0.71f, 61.36f}},
    {45, {75.2f, 0.71f, 26.5f}},
    {54, {38.8f, 0.71f, 274.1f}},
    {46, {283.02f, 0.71f, 37.5f}},
    {64, {192.1f, 0.71f, 278.4f}},
    {76, {327, 0.71f, 262.9f}},
    {67, {628.8f, 0.71f, 9.2f}},
    {68, {338.75f, 0.71f, 122.5f}},
    {86, {34.66f, 0.71f, 215.09f}},
    {89, {338, 0.71f, 116.5f}},
    {98, {12.5f, 0.71f, 130.4f}},
    {83, {278.1f, 0.71f, 132.7f}},
    {38, {28, 0.71f, 23.6f}},
    {910, {75.07f, 0.71f, 13.04f}},
    {109, {276.4f, 0.71f, 178.8f}},
    {411, {24.57f, 0.71f, 19.76f}},
    {114, {356.9f, 0.71f, 226.22f}},
    {112, {125.47f, 0.71f, 19.32f}},
    {121, {23.77f, 24.18f, 319.82f}, names::kSdoor, {133.92f, 2.02f, -10.6f}},
    {813, {75.1f, 0.3f, 18.4f}},
    {138, {224.4f, 0.71f, 25.8f}},
    {914, {276.45f, 0.71f, 16.1f}},
    {149, {25.51f, 0.71f, 189.3f}},
    {1415, {115.8f, 0.71f, 21.9f}},
    {88153, {345.06f, 0.71f, 66.85f}},
    {88315, {289.02f, 0.71f, 36.67f}},
    {1516, {175.73f, 0.71f, 19.15f}},
    {1615, {74.95f, 28.01f, 175.89f}},
    {1617, {57.1f, 0.3f, 390.52f}},
    {9990, {72, 0.71f, 22.6f}, names::kLockInPref, {149.04f, -1.46f, 226.7f}},
    {9991, {87.45f, 0.7f, 231.07f}},
    {9992, {388.87f, 34.5f, 289.46f}},
    {9993, {232.73f, 0.2f, 130.34f}},
    {9996, {187.75f, 0.2f, 231.24f}},
    {9998, {212.02f, 0.2f, 34.21f}},
    {9999, {228.05f, 0.2f, 186.68f}},
    {9915, {244.01f, 23.81f, 126.61f}},
};

// Where the game-over scene lays the swordsman down, turned to face +x.
constexpr Vec3 kGameOverPosition{58.2f, 0.51f, 36.8f};
constexpr float kGameOverYaw = 90;

// The state that the rewarded-video events read. The events are registered once per process,
// on the first swordsman, whose scene is long gone when a later video closes.
struct AdHolder {
  RewardedVideo* video = nullptr;
  AdRequest request;
  std::string unitId;
};
AdHolder& adHolder() {
  static AdHolder holder;
  return holder;
}

void setSprite(ImageWidget* img, const Sprite& s) {
  if (img) img->sprite = s;
}

}  // namespace

void MyMove::start() {
  // 1. Advertisements.
  RequestInterstitial();
  AdService& ads = world().ads();
  if (adUnitIdMov.empty()) adUnitIdMov = ads.rewardedUnitId();
  rewardBasedVideo = &ads.rewardedVideo();
  adRequest = AdRequest{"SIMULATOR"};
  adHolder() = {rewardBasedVideo, adRequest, adUnitIdMov};
  if (!rewardBasedEventHandlersSet) {
    rewardBasedVideo->on(RewardedEvent::Loaded, &MyMove::HandleRewardBasedVideoLoaded);
    rewardBasedVideo->on(RewardedEvent::FailedToLoad, &MyMove::HandleRewardBasedVideoFailedToLoad);
    rewardBasedVideo->on(RewardedEvent::Opened, &MyMove::HandleRewardBasedVideoOpened);
    rewardBasedVideo->on(RewardedEvent::Started, &MyMove::HandleRewardBasedVideoStarted);
    rewardBasedVideo->on(RewardedEvent::Rewarded, &MyMove::HandleRewardBasedVideoRewarded);
    rewardBasedVideo->on(RewardedEvent::Closed, &MyMove::HandleRewardBasedVideoClosed);
    rewardBasedVideo->on(RewardedEvent::LeftApplication, &MyMove::HandleRewardBasedVideoLeftApplication);
    rewardBasedEventHandlersSet = true;
  }
  rewardBasedVideo->load(adRequest, adUnitIdMov);

  // 2. The area's enemy strength and coin value.
  auto strength = std::find_if(std::begin(kAreaStrength), std::end(kAreaStrength), [](const AreaStrength& a) { return a.area == Aria; });
  if (strength != std::end(kAreaStrength)) {
    Estr = strength->estr;
    eMoney = strength->eMoney;
  }

  // 3, 4.
  pubMoney = Money;
  animatorz = Need(names::kSwordsman).animator();

  // 5. The ointment is the selected magic when held (the bomb, below, wins over it).
  magicSelct = 0;
  if (Item[0] == 2) magicSelct = 1;
  RestoreOintmentCounter();
  if (Item[1] == 2) magicSelct = 2;

  // 6. HUD. The gauge keeps its scene length until the hit points next change.
  audioSource = gameObject().audio();
  hpIMG = Need(names::kHpGauge);
  WriteHud();
  if (mojimoji) mojimoji->color = Color::white();
  if (ImageWidget* gauge = hpIMG.image()) gauge->color = Color::yellow();

  // 7.
  Need(names::kBossGauge).setLocalScale(Vec3::zero());

  // 8.
  RestoreScene();

  // 9. A bonus that was set but never paid does not survive a scene change.
  AdFlg = 0;

  // 10. Magic button.
  buttonImage_ = Need(names::kMagicButton).image();
  setSprite(buttonImage_, ImgChange[0]);
  if (Item[0] == 2) {
    magicSelct = 1;
    setSprite(buttonImage_, ImgChange[1]);
  }
  if (Item[1] == 2) {
    magicSelct = 2;
    setSprite(buttonImage_, ImgChange[2]);
  }

  // 11. Sword button; at level 1 the scene's own picture stays.
  buttonImage_ = Need(names::kSwordButton).image();
  if (KenLV == 3) setSprite(buttonImage_, ImgChange[7]);
  if (KenLV == 7) setSprite(buttonImage_, ImgChange[8]);

  // 12. The water bracelet lets him through the shallow water.
  if (Item[8] == 2)
    for (GameObject water : world().collectByTag(tags::kWaterTag)) world().destroy(water);

  // 13, 14. The ending is played without the HUD; the game-over scene shows him lying down.
  if (Aria == names::kEndingArea) HideHud();
  if (Aria == names::kGameOverArea) {
    HideHud();
    AriaMove = 0;
    Need(names::kSwordsman).setPosition(kGameOverPosition);
    gameObject().setRotation(Quat::yaw(kGameOverYaw));
    if (animatorz) animatorz->setTrigger(names::anim::kDeadTrigger);
    hp = 4;
  }

  // 15.
  world().log("itiX" + std::to_string(itiX));
  world().log("itiY" + std::to_string(itiY));
  world().log("itiZ" + std::to_string(itiZ));
  world().log("Aria" + std::to_string(Aria));
  world().log("AriaMove" + std::to_string(AriaMove));

  // 16.
  PlaceByEntryCode();
}

void MyMove::HideHud() {
  Need(names::kHpGauge).setLocalScale(Vec3::zero());
  if (TextWidget* t = Need(names::kStatusText).text()) t->text = "  ";
  for (int i = 0; i < names::kItemPanelCount; ++i) Need(names::itemPanel(i)).setLocalScale(Vec3::zero());
  for (const char* name : {names::kMessagePanel, names::kSwordButton, names::kMagicButton, names::kRoadTestButton})
    Need(name).setLocalScale(Vec3::zero());
}

void MyMove::PlaceByEntryCode() {
  auto entry = std::find_if(std::begin(kEntries), std::end(kEntries), [](const Entry& e) { return e.code == AriaMove; });
  // An unknown code (444 after a death) leaves him where the scene put him, and stays set.
  if (entry == std::end(kEntries)) return;
  Need(names::kSwordsman).setPosition(entry->position);
  if (entry->extra) Need(entry->extra).setPosition(entry->extraPosition);
  AriaMove = 0;
}

void MyMove::RequestInterstitial() {
  AdService& ads = world().ads();
  _interstitial = ads.createInterstitial(ads.interstitialUnitId());
  _interstitial->load(AdRequest{""});
}

void MyMove::Show() {
  if (rewardBasedVideo && rewardBasedVideo->isLoaded()) rewardBasedVideo->show();
}

// The reward is paid by the bonus object, never by these events.
void MyMove::HandleRewardBasedVideoLoaded() {}
void MyMove::HandleRewardBasedVideoFailedToLoad() {}
void MyMove::HandleRewardBasedVideoOpened() {}
void MyMove::HandleRewardBasedVideoStarted() {}
void MyMove::HandleRewardBasedVideoRewarded() {}
void MyMove::HandleRewardBasedVideoLeftApplication() {}

void MyMove::HandleRewardBasedVideoClosed() {
  const AdHolder& ad = adHolder();
  if (ad.video && !ad.video->isLoaded()) ad.video->load(ad.request, ad.unitId);
}

}  // namespace kelso
