// The swordsman's start-up in every scene that holds him: advertisements, the area's strength,
// the HUD, the scene matched to the progress record, the buttons, the ending and game-over
// areas, and the entry placement.
#include "player/my_move.h"
#include "state/names.h"

namespace kelso {
namespace {

// Where the game-over scene lays the swordsman down, turned to face +x.
constexpr Vec3 kGameOverPosition{58.2f, 0.51f, 36.8f};
constexpr float kGameOverYaw = 90;

void setSprite(ImageWidget* img, const Sprite& s) {
  if (img) img->sprite = s;
}

}  // namespace

void MyMove::start() {
  // 1. Advertisements (town/ads.cpp).
  PrepareAds();

  // 2.
  TakeAreaStrength();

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

}  // namespace kelso
