#pragma once
// The swordsman. One class whose members the subsystems share: the class-wide progress record,
// the instance fields the scenes configure, and the handlers the buttons call. Members are
// defined in the folder of the subsystem they belong to (saving in state/, contacts in world/,
// action buttons and ad hooks in town/).
#include <array>
#include <memory>
#include <string>

#include "platform/behaviour.h"
#include "platform/components.h"
#include "platform/services.h"
#include "platform/world.h"
#include "state/saved_record.h"

namespace kelso {

class MyMove : public Behaviour {
 public:
  // --- Progress record: class-wide, lives for the process, never reset by a scene load.
  static int Aria;
  static int KenLV;
  static int Money;
  static std::array<int, kItemSlots> Item;
  static std::array<int, kTreasureSlots> Tres;
  static int AriaMove;
  static float hp;
  static float maxhp;
  static int mp;
  static int AdFlg;
  static bool rewardBasedEventHandlersSet;

  // Back to the values of a fresh launch (tests and the headless runner's --state).
  static void resetProgress();

  // Class-wide accessors for the other classes, which never write the record.
  static int SendAriaNum() { return Aria; }
  static int SendKenLV() { return KenLV; }
  static int SendBomFLG() { return Item[1]; }
  static int SendKey() { return Item[5]; }
  static int SendCur() { return Item[3]; }
  static int SendWat() { return Item[8]; }
  static int SendFire() { return Item[2]; }
  static int SendSpd() { return Item[4]; }
  static int SendTrans() { return Item[9]; }

  // --- Instance fields.
  int pubMoney = 3000;
  int eMoney = 10;
  int itiX = 0, itiY = 0, itiZ = 0;
  float posMX = 0, posMY = 0, posMZ = 0;
  float Graviga = 100;
  float deltaSWD = 0;
  float spanSWD = 0.45f;
  Animator* animatorz = nullptr;
  bool Lnowz = false, Rnowz = false, Unowz = false, Dnowz = false;
  int runFlg = 0;
  int swdFlg = 0;
  float power = 1000;
  float maxSpeed = 600;
  int key = 0;
  float powerZ = 1000;
  float maxspeedZ = 600;
  int keyZ = 0;
  int DIST = 3;
  TemplateRef SwdObject;
  TemplateRef BomObj;
  TemplateRef FireObj;
  TemplateRef CureObj;
  GameObject hpIMG;
  float fn = 0;
  TextWidget* mojimoji = nullptr;
  int magicSelct = 0;
  SoundClip sound1, sound2, sound3;
  AudioSource* audioSource = nullptr;
  std::array<Sprite, 9> ImgChange;
  ImageWidget* buttonImage_ = nullptr;
  std::array<Material, 5> MatChange;
  GameObject hogeTora, ActPanel;
  int BTfunct = 0;
  int Estr = 1;
  int DMG = 0;
  std::string strget, LoadMan;
  std::string adUnitIdMov;
  AdRequest adRequest;
  RewardedVideo* rewardBasedVideo = nullptr;
  std::shared_ptr<Interstitial> _interstitial;

  // --- Engine callbacks.
  void start() override;                             // player/startup.cpp
  void update() override;                            // player/movement.cpp: the arrow keys
  void fixedUpdate() override;                       // player/movement.cpp: sword timer, steering, extra gravity
  void onCollisionEnter(GameObject other) override;  // world/contacts.cpp
  void onCollisionExit(GameObject other) override;   // player/movement.cpp: the ground push

  // --- Movement (player/movement.cpp).
  void Lon();
  void Loff();
  void Ron();
  void Roff();
  void Uon();
  void Uoff();
  void Don();
  void Doff();
  void BTmove();
  void KeyMove();

  // --- Sword and magic (player/sword.cpp, player/magic.cpp).
  void ShowdOn();
  void BTsel();
  void MagicOn();
  void MagicOff();

  // --- Contacts (world/): one branch a kind of object touched, in the handler's order.
  void TouchEnemy(GameObject other);
  void TouchCoin(GameObject other);
  void TouchDoor(GameObject other);
  void TouchTreasure(GameObject other);
  void TouchSavePoint(GameObject other);
  void TouchBonus(GameObject other);
  void TouchTravel(GameObject other);
  // fn = hp / maxhp on the gauge, then the HUD line into "stText".
  void RefreshHud();
  // The swordsman's room cell into itiX, itiY, itiZ.
  void ComputeCell();
  // Widget and object steps that the contacts and the restoration share (world/hud.cpp).
  // fn = hp / maxhp on the gauge "hpgage", without the text.
  void SetGauge();
  // The item panel "UItem<slot>" shown at (1, 1, 1) or hidden at zero.
  void SetItemPanel(int slot, bool shown);
  // MatChange[entry] on the image of the item panel "UItem<slot>".
  void SetPanelMaterial(int slot, int entry);
  // ImgChange[entry] on the image of a button ("BTmagic", "BTshowd").
  void SetButtonPicture(const char* button, int entry);
  // Moves the named scene object to a fixed place: a way opened, or a thing out of play.
  void MoveObject(const char* name, const Vec3& to);
  // Start-up step 5: the ointment counter of the shops is out of play while one is held
  // (player/restore.cpp).
  void RestoreOintmentCounter();

  // --- Start-up pieces.
  // Makes the scene match the progress record: item panels, panel materials, counters, treasures.
  void RestoreScene();
  // Scales the HUD widgets to zero and blanks the status text (ending and game-over areas).
  void HideHud();
  // The area's enemy strength and coin value, when its scene gives them (area/arrival.cpp).
  void TakeAreaStrength();
  // Moves the swordsman (and any extra object) by the entry code, consuming a known code
  // (area/arrival.cpp).
  void PlaceByEntryCode();

  // --- Action buttons (town/action_buttons.cpp): "BT0" buys, "BT1" to "BT5" start services.
  void PushB0();
  void PushB1();
  void PushB2();
  void PushB3();
  void PushB4();
  void PushB5();
  // The advertisements the buttons show; each shows nothing when none is loaded.
  void ShowInterstitial();
  void ShowRewardedVideo();
  // Puts "bonusObj" where he stands, so that its touch pays the bonus code.
  void BonusOntoMe();
  // The dialogue line "serif".
  void WriteSerif(const std::string& text);

  // --- Advertising (town/ads.cpp).
  // Start-up step 1: a fresh interstitial, the rewarded video with its request, its events
  // registered once per process, and a video loading.
  void PrepareAds();
  void RequestInterstitial();
  // Shows the rewarded video when one is loaded. Bound to a button; the game never calls it.
  void Show();
  // Rewarded-video events. They are registered once per process, so they outlive the swordsman
  // that registered them and read only the process-wide advertising state.
  static void HandleRewardBasedVideoLoaded();
  static void HandleRewardBasedVideoFailedToLoad();
  static void HandleRewardBasedVideoOpened();
  static void HandleRewardBasedVideoStarted();
  static void HandleRewardBasedVideoRewarded();
  static void HandleRewardBasedVideoClosed();
  static void HandleRewardBasedVideoLeftApplication();

  // --- Progress and persistence.
  void SaveR();
  void LoadR();
  void GameStartJ();

  // Writes "Coin : <pubMoney> : HP : <hp> / <maxhp>" into the status text.
  void WriteHud();

 private:
  // Starts area 1 with the fixed starting values (the new-game button, or a continue without a
  // usable saved game).
  void NewGame();
  // Sword level, coins, magic points and hit points of a fresh game.
  static void SetStartingStats();
  // The named object, or a null handle and a log line naming what the scene lacks.
  GameObject Need(const std::string& name);
  // Whether the arrow step already ran in a physics step of this frame.
  bool keysSteppedThisFrame_ = false;

 public:
  static void registerClass(ClassRegistry& reg);
};

}  // namespace kelso
