#pragma once
// The fixed strings by which objects are found, contacts are told apart and scenes are loaded.
// Scenes and templates carry the same strings, so they are written here once.
#include <string>

namespace kelso {

namespace tags {
inline constexpr char kMyTag[] = "MyTag";          // the swordsman
inline constexpr char kEnemyTag[] = "EnemyTag";    // enemies, bosses, enemy shots
inline constexpr char kHumanTag[] = "HumanTag";    // townspeople
inline constexpr char kShowdTag[] = "ShowdTag";    // the sword wave
inline constexpr char kBomTag[] = "BomTag";        // the bomb blast
inline constexpr char kFire[] = "Fire";            // the fire ball
inline constexpr char kConstTag[] = "ConstTag";    // walls and fixed obstacles
inline constexpr char kCoinTag[] = "CoinTag";      // coins
inline constexpr char kTresTag[] = "TresTag";      // treasure chests
inline constexpr char kSaveTag[] = "SaveTag";      // save points
inline constexpr char kDoorTag[] = "DoorTag";      // doors and the gate
inline constexpr char kIventTag[] = "IventTag";    // travel triggers
inline constexpr char kBonusTag[] = "BonusTag";    // the bonus object
inline constexpr char kGraundTag[] = "GraundTag";  // the ground
inline constexpr char kWaterTag[] = "WaterTag";    // shallow-water walls
inline constexpr char kCountTag[] = "CountTag";    // puzzle set members
inline constexpr char kCountTag2[] = "CountTag2";
}  // namespace tags

namespace names {
// A spawned copy is named after its template with this appended.
inline constexpr char kCloneSuffix[] = "(Clone)";
inline std::string cloneOf(const std::string& templateName) {
  return templateName + kCloneSuffix;
}

inline constexpr char kSwordsman[] = "Mychar4Act7-8";
inline constexpr char kBodyModel[] = "Mychar4Act1-7";
inline constexpr char kCamera[] = "Dep-2cam";

// HUD and dialogue widgets.
inline constexpr char kStatusText[] = "stText";
inline constexpr char kSerif[] = "serif";
inline constexpr char kMessagePanel[] = "mesP";
inline constexpr char kHpGauge[] = "hpgage";
inline constexpr char kBossGauge[] = "hpgageBs";
inline constexpr char kMagicButton[] = "BTmagic";
inline constexpr char kSwordButton[] = "BTshowd";
inline constexpr char kRoadTestButton[] = "BTroadTest";
inline constexpr int kActionButtonCount = 6;  // "BT0" to "BT5"
inline std::string actionButton(int i) {
  return "BT" + std::to_string(i);
}
inline constexpr int kItemPanelCount = 9;  // "UItem0" to "UItem8", one per item slot 0 to 8
inline std::string itemPanel(int i) {
  return "UItem" + std::to_string(i);
}

inline constexpr char kBonusObj[] = "bonusObj";

// Treasure chests, named after their treasure.
inline constexpr char kTresBom[] = "I-tresBom";
inline constexpr char kTresKey1[] = "I-tresKey1";
inline constexpr char kTresKey2[] = "I-tresKey2";
inline constexpr char kTresKey3[] = "I-tresKey3";
inline constexpr char kTresCur[] = "I-tresCur";
inline constexpr char kTresWat[] = "I-tresWat";
inline constexpr char kTresFire[] = "I-tresFire";
inline constexpr char kTresSpd[] = "I-tresSpd";
inline constexpr char kTresHP[] = "I-tresHP";
inline constexpr char kTresMP[] = "I-tresMP";
inline constexpr char kTresCoin[] = "I-tresCoin";
inline constexpr char kTresSw2[] = "I-tresSw2";
inline constexpr char kTresSw3[] = "I-tresSw3";

// Goods on the shop counters.
inline constexpr char kCounterCure[] = "I-cure1-1";
inline constexpr char kCounterRing1[] = "I-Dring1-1";
inline constexpr char kCounterRing2[] = "I-Dring2-1";
inline constexpr char kCounterRing3[] = "I-Dring3-1";
inline constexpr char kCounterRevive[] = "I-revive1-1";

// Locks and stoppers.
inline constexpr char kLockBoxL[] = "LockBoxL";
inline constexpr char kLockBoxR[] = "LockBoxR";
inline constexpr char kLockA16L[] = "LockA16L";
inline constexpr char kArea14Stop2[] = "area14stop2";

// Objects the entry placement moves along with the swordsman.
inline constexpr char kSdoor[] = "Sdoor";
inline constexpr char kLockInPref[] = "LockInPref";

// Copies found by their copy name, and copies renamed right after spawning.
inline constexpr char kBombClone[] = "BomPref(Clone)";
inline constexpr char kFireBallClone[] = "FirePrefM(Clone)";
inline constexpr char kExplosionMobileClone[] = "ExplosionMobile(Clone)";
inline constexpr char kExplosionClone[] = "PartObj(Clone)";
inline constexpr char kBosMira[] = "BosMira";
inline constexpr char kToge[] = "toge";
inline constexpr char kRockPr[] = "rockPr";

// Animation parameters.
namespace anim {
inline constexpr char kRunTrigger[] = "RunTrigger";
inline constexpr char kRunEndTrigger[] = "RunEndTrigger";
inline constexpr char kRunEndBooler[] = "RunEndBooler";
inline constexpr char kSwdTrigger[] = "SwdTrigger";
inline constexpr char kMagicTrigger[] = "MagicTrigger";
inline constexpr char kDmgTrigger[] = "DmgTrigger";
inline constexpr char kDeadTrigger[] = "DeadTrigger";
inline constexpr char kTalkTrig[] = "TalkTrig";
inline constexpr char kEmagicTrig[] = "EmagicTrig";
inline constexpr char kEmagicTrig2[] = "EmagicTrig2";
}  // namespace anim

// Scenes: area n (1 to 18) is played in "MainField<n>".
inline constexpr char kTitleScene[] = "Title";
inline constexpr char kFieldScenePrefix[] = "MainField";
inline constexpr int kEndingArea = 17;
inline constexpr int kGameOverArea = 18;
inline std::string fieldScene(int area) {
  return kFieldScenePrefix + std::to_string(area);
}

// Preference-store keys.
inline constexpr char kSaveKey[] = "svItmTre";
inline constexpr char kNothingSaved[] = "naiyo";  // what reading the save key gives when nothing is stored
inline constexpr char kDayKey[] = "SVday";
}  // namespace names

}  // namespace kelso
