// The scene made to match the progress record at start-up: the scenes are authored with every
// item, counter and treasure in its first place, so what was bought, found or opened is shown
// on the HUD and taken out of play here. Taking away never destroys: the object goes below the
// playing field.
#include <array>
#include <optional>

#include "player/my_move.h"
#include "state/names.h"

namespace kelso {
namespace {

constexpr Vec3 kOutOfPlay{115, -27, 7};

// The two shops, and the counter place where each puts the next ring on sale.
struct Shop {
  int area;
  Vec3 ringOnSale;
};
constexpr Shop kShops[] = {{1, {115.2f, 1.9f, 288.73f}}, {6, {240.62f, 1, 220.81f}}};

const Shop* shopOfArea() {
  for (const Shop& s : kShops)
    if (s.area == MyMove::Aria) return &s;
  return nullptr;
}

// A good that the shops sell one at a time: off the counter while it is held.
struct CounterGood {
  int slot;
  const char* name;
};
constexpr CounterGood kOintment{0, names::kCounterCure};
constexpr CounterGood kHolyStone{7, names::kCounterRevive};

// The key and ring panels show the level held; the first key and the first ring keep the
// panel's own material.
struct PanelMaterial {
  int slot;
  int value;
  int entry;  // of MatChange
};
constexpr PanelMaterial kPanelMaterials[] = {{5, 2, 1}, {5, 3, 2}, {6, 2, 3}, {6, 3, 4}};

// The rings off the counter and the next one on sale, by the ring level held.
constexpr int kRingSlot = 6;
struct RingLevel {
  int level;
  std::array<const char*, 3> sold;
  const char* onSale;
};
const RingLevel kRingLevels[] = {
    {1, {names::kCounterRing1, nullptr, nullptr}, names::kCounterRing2},
    {2, {names::kCounterRing1, names::kCounterRing2, nullptr}, names::kCounterRing3},
    {3, {names::kCounterRing1, names::kCounterRing2, names::kCounterRing3}, nullptr},
};

// A test on the progress record.
struct Check {
  enum class Of { Tres, Item, SwordLevel } of;
  int index;
  enum class Is { Equal, Above } is;
  int value;

  bool holds() const {
    int v = of == Of::Tres   ? MyMove::Tres[static_cast<size_t>(index)]
            : of == Of::Item ? MyMove::Item[static_cast<size_t>(index)]
                             : MyMove::KenLV;
    return is == Is::Equal ? v == value : v > value;
  }
};
using Of = Check::Of;
using Is = Check::Is;

// Treasures that cannot be taken again. The area-13 hit-point treasure and the area-16
// magic-point treasure always stay; the third key is put in place by its guardian's defeat.
struct TakenTreasure {
  int area;
  Check test;
  std::optional<Check> orTest;
  const char* name;
};
const TakenTreasure kTakenTreasures[] = {
    {3, {Of::Tres, 2, Is::Equal, 2}, {}, names::kTresHP},
    {2, {Of::Tres, 3, Is::Equal, 2}, {}, names::kTresMP},
    {5, {Of::Item, 5, Is::Above, 0}, {}, names::kTresKey1},
    {5, {Of::Tres, 1, Is::Equal, 2}, {}, names::kTresHP},
    {5, {Of::Tres, 11, Is::Equal, 2}, {}, names::kTresCoin},
    {4, {Of::Tres, 0, Is::Equal, 2}, {}, "PilerBom"},  // the pillar over the area's HP treasure
    {6, {Of::Tres, 4, Is::Equal, 2}, {}, names::kTresHP},
    {6, {Of::SwordLevel, 0, Is::Above, 2}, {}, names::kTresSw2},
    {7, {Of::Tres, 10, Is::Equal, 2}, {}, names::kTresCoin},
    {7, {Of::Item, 5, Is::Above, 1}, {}, names::kTresKey2},
    {8, {Of::Tres, 8, Is::Equal, 2}, {}, names::kTresMP},
    // Out of reach until the speed magic is held, and useless once the sword is at level 7.
    {9, {Of::Item, 4, Is::Equal, 0}, Check{Of::SwordLevel, 0, Is::Equal, 7}, names::kTresSw3},
    {9, {Of::Tres, 6, Is::Equal, 2}, {}, names::kTresHP},
    {10, {Of::Tres, 7, Is::Equal, 2}, {}, names::kTresMP},
};

}  // namespace

void MyMove::RestoreOintmentCounter() {
  if (Item[kOintment.slot] == 2 && shopOfArea()) MoveObject(kOintment.name, kOutOfPlay);
}

void MyMove::RestoreScene() {
  for (int i = 0; i < names::kItemPanelCount; ++i) SetItemPanel(i, Item[static_cast<size_t>(i)] != 0);
  for (const PanelMaterial& m : kPanelMaterials)
    if (Item[static_cast<size_t>(m.slot)] == m.value) SetPanelMaterial(m.slot, m.entry);

  if (const Shop* shop = shopOfArea()) {
    for (const RingLevel& r : kRingLevels) {
      if (Item[kRingSlot] != r.level) continue;
      for (const char* sold : r.sold)
        if (sold) MoveObject(sold, kOutOfPlay);
      if (r.onSale) MoveObject(r.onSale, shop->ringOnSale);
    }
    if (Item[kHolyStone.slot] == 2) MoveObject(kHolyStone.name, kOutOfPlay);
  }

  for (const TakenTreasure& t : kTakenTreasures)
    if (t.area == Aria && (t.test.holds() || (t.orTest && t.orTest->holds()))) MoveObject(t.name, kOutOfPlay);
}

}  // namespace kelso
