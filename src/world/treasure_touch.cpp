// The swordsman touches a treasure: magic, keys, the bracelet and the swords go into their
// item slots, and the hit-point, magic-point and coin treasures pay once into their treasure
// slots. Every row whose test holds is applied, in the order of the tables.
#include <climits>
#include <span>
#include <string>

#include "player/my_move.h"
#include "state/names.h"

namespace kelso {
namespace {

constexpr int kNone = -1;

// The bomb lies in a chest of area 2 that is told apart by its room, not by its name.
constexpr int kBombChestArea = 2;
constexpr int kBombChestCell[3] = {8, 1, 5};

// Where the water wall and the speed treasure's lock go when the way opens.
constexpr char kWallWater[] = "WallWater";
constexpr Vec3 kOpenedPlace{275.7f, 0.21f, -14.1f};

// A treasure that puts an item into its slot. The sound plays only when the slot held
// `soundIf`, so a second touch (or an earlier key over a later one) is silent.
struct ItemTreasure {
  const char* name;  // null: the bomb chest
  int slot;
  int soundIf;
  int value;
  bool showPanel;
  int panelMaterial;            // MatChange entry for the slot's panel, or kNone
  int magic;                    // the magic selected, or kNone
  int picture;                  // ImgChange entry for the magic button, or kNone
  bool heal;                    // full heal and the HUD refreshed
  const char* opens = nullptr;  // object moved out of the way
};
const ItemTreasure kItemTreasures[] = {
    {nullptr, 1, 0, 2, true, kNone, 2, 2, false},
    {names::kTresKey1, 5, 0, 1, true, kNone, kNone, kNone, true},
    {names::kTresKey2, 5, 1, 2, false, 1, kNone, kNone, false},
    {names::kTresKey3, 5, 2, 3, false, 2, kNone, kNone, false},
    {names::kTresCur, 3, 0, 2, true, kNone, 4, 4, true},
    {names::kTresWat, 8, 0, 2, true, kNone, kNone, kNone, true, kWallWater},
    {names::kTresFire, 2, 0, 2, true, kNone, 3, 3, true},
    {names::kTresSpd, 4, 0, 2, true, kNone, 5, 6, true, names::kLockBoxR},
};

// The swords raise the sword level; the second one only from level 1.
struct SwordTreasure {
  const char* name;
  int upToLevel;
  int level;
  int picture;  // ImgChange entry for the sword button
};
constexpr SwordTreasure kSwords[] = {
    {names::kTresSw2, 1, 3, 7},
    {names::kTresSw3, INT_MAX, 7, 8},
};

// One treasure slot of one area: paid when the slot holds `when` (0: not taken yet).
struct PayRow {
  int area;
  int slot;
  int when;
  int maxhp = 0;
  int mp = 0;
  int coins = 0;
  bool heal = false;
};
// The area-13 treasure heals again on every later touch.
constexpr PayRow kHitPointRows[] = {
    {3, 2, 0, 10, 0, 0, true}, {4, 0, 0, 10, 0, 0, true}, {5, 1, 0, 10, 0, 0, true},  {6, 4, 0, 20, 0, 0, true},
    {9, 6, 0, 20, 0, 0, true}, {13, 5, 2, 0, 0, 0, true}, {13, 5, 0, 10, 0, 0, true},
};
constexpr PayRow kMagicPointRows[] = {
    {8, 8, 0, 0, 10},
    {10, 7, 0, 0, 10},
    {16, 9, 0, 0, 10},
    {2, 3, 0, 0, 10},
};
constexpr PayRow kCoinRows[] = {
    {5, 11, 0, 0, 0, 20000},
    {7, 10, 0, 0, 0, 10000},
};

constexpr int kCureSlot = 3;
constexpr int kCureMagic = 4;
constexpr int kCureReadyPicture = 4;

}  // namespace

void MyMove::TouchTreasure(GameObject other) {
  ComputeCell();
  const std::string& name = other.name();
  auto playOnce = [this] {
    if (audioSource) audioSource->playOneShot(sound3);
  };
  auto fullHeal = [] { hp = maxhp; };

  const bool inBombChestRoom =
      Aria == kBombChestArea && itiX == kBombChestCell[0] && itiY == kBombChestCell[1] && itiZ == kBombChestCell[2];
  for (const ItemTreasure& t : kItemTreasures) {
    if (t.name ? name != t.name : !inBombChestRoom) continue;
    if (Item[t.slot] == t.soundIf) playOnce();
    Item[t.slot] = t.value;
    if (t.showPanel) SetItemPanel(t.slot, true);
    if (t.panelMaterial != kNone) SetPanelMaterial(t.slot, t.panelMaterial);
    if (t.magic != kNone) magicSelct = t.magic;
    if (t.picture != kNone) SetButtonPicture(names::kMagicButton, t.picture);
    if (t.heal) {
      fullHeal();
      RefreshHud();
    }
    if (t.opens) MoveObject(t.opens, kOpenedPlace);
  }

  for (const SwordTreasure& s : kSwords) {
    if (name != s.name || KenLV > s.upToLevel) continue;
    playOnce();
    KenLV = s.level;
    SetButtonPicture(names::kSwordButton, s.picture);
  }

  auto pay = [&](std::span<const PayRow> rows) {
    for (const PayRow& r : rows) {
      if (Aria != r.area || Tres[r.slot] != r.when) continue;
      Tres[r.slot] = 2;
      maxhp += static_cast<float>(r.maxhp);
      mp += r.mp;
      pubMoney += r.coins;
      if (r.heal) fullHeal();
      playOnce();
    }
  };
  if (name == names::kTresHP) {
    pay(kHitPointRows);
    RefreshHud();
  }
  if (name == names::kTresMP) {
    pay(kMagicPointRows);
    Item[kCureSlot] = 2;  // every magic-point treasure readies the cure magic
    if (magicSelct == kCureMagic) SetButtonPicture(names::kMagicButton, kCureReadyPicture);
  }
  if (name == names::kTresCoin) {
    pay(kCoinRows);
    RefreshHud();
  }
}

}  // namespace kelso
