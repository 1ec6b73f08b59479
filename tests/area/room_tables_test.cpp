// The level data of every area, as data and as the director loads it into its tables.
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "area_fixture.h"

namespace kelso::testing {
namespace {

using AreaRoomTables = AreaTest;

using CellKey = std::tuple<int, int, int, int>;  // area, cx, cy, cz
// The tuple supplies the ordering std::set needs. The area comes first, so the same cell in two
// areas gives two different keys, while a repeat within one area collides.
CellKey key(int area, const Cell& c) {
  return {area, c.x, c.y, c.z};
}

// Walks the level data directly, without starting a scene. Enemy rooms and placed rows go into
// separate sets, so one cell may hold an enemy room and a placed object, but not two of the same
// sort.
TEST(AreaRoomData, EveryRowIsARoomOfTheGridListedOnce) {
  std::map<int, int> roomsPerArea;
  std::set<CellKey> seen;
  std::set<CellKey> placed;
  for (int area = 1; area <= kLastFieldArea; ++area) {
    const AreaData* data = areaData(area);
    if (!data) continue;
    EXPECT_EQ(data->number, area);
    for (const EnemyRoomRow& r : data->rooms) {
      SCOPED_TRACE(::testing::Message() << "area " << area << " cell " << r.cell.x << "," << r.cell.y << "," << r.cell.z);
      EXPECT_TRUE(inGrid(r.cell));
      EXPECT_GE(r.count, 1);
      // The second member of what insert returns is false when the key was already there, so a
      // cell listed twice fails at its second row.
      EXPECT_TRUE(seen.insert(key(area, r.cell)).second);
      // The map gains an area only at its first row. An area without enemy rooms therefore has no
      // entry at all, which is why 3, 17 and 18 are absent from the expected map instead of
      // standing there with 0.
      ++roomsPerArea[area];
    }
    for (const PlacedRow& r : data->placed) {
      EXPECT_TRUE(inGrid(r.cell));
      EXPECT_TRUE(placed.insert(key(area, r.cell)).second);
    }
    // Progress rows are not entered in the placed set, so several may name one cell. Only rows of
    // the townsperson kind have their cell checked.
    for (const ExtraPlacementRow& r : data->progress)
      if (r.kind == ExtraPlacementRow::Kind::Townsperson) {
        EXPECT_TRUE(inGrid(r.cell));
      }
  }
  // The number of rooms the level data gives each area.
  const std::map<int, int> expected = {{1, 9},   {2, 7},   {4, 20},  {5, 7},   {6, 34},  {7, 20}, {8, 14}, {9, 13},
                                       {10, 11}, {11, 25}, {12, 21}, {13, 36}, {14, 18}, {15, 4}, {16, 51}};
  EXPECT_EQ(roomsPerArea, expected);
  // One total over all areas, unlike the room counts above: moving a placed row from one area to
  // another keeps this passing, adding or dropping one does not.
  EXPECT_EQ(placed.size(), 32u);
}

// The count is checked apart from the enemy. Area 2's (8, 1, 5) expects no enemy but a count of 1,
// since it has a row with an empty template, while area 1's (1, 0, 4) expects 0.
struct RoomCase {
  int area;
  Cell cell;
  const char* enemy;  // "" for none
  int count;
};

TEST_F(AreaRoomTables, LoadEachAreasRooms) {
  const RoomCase cases[] = {
      {1, {3, 0, 4}, "SlimG", 4},  {1, {1, 0, 4}, "", 0},       {1, {5, 0, 2}, "Kinoko", 4}, {2, {8, 1, 5}, "", 1},
      {2, {6, 1, 5}, "Kiman", 5},  {3, {4, 0, 2}, "", 0},       {4, {5, 0, 5}, "Tonbo", 4},  {5, {3, 0, 2}, "", 1},
      {5, {3, 0, 1}, "Toge", 4},   {6, {7, 0, 5}, "Tonbo", 3},  {7, {5, 0, 5}, "Ufo", 2},    {7, {12, 0, 2}, "Haniwa", 2},
      {8, {0, 0, 1}, "eobj1", 4},  {9, {5, 0, 3}, "Tyou", 4},   {10, {2, 1, 2}, "eobj2", 4}, {11, {4, 1, 3}, "eobj5", 3},
      {12, {2, 0, 2}, "eobj4", 4}, {13, {2, 3, 3}, "eobj1", 4}, {13, {0, 0, 0}, "Ufo", 2},   {14, {5, 4, 2}, "eobj14", 2},
      {15, {4, 1, 3}, "eobj2", 3}, {16, {4, 4, 7}, "eobj9", 4}, {16, {9, 4, 1}, "Huwa", 5},  {16, {9, 4, 3}, "eobj6", 2},
  };
  for (const RoomCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "area " << c.area << " cell " << c.cell.x << "," << c.cell.y << "," << c.cell.z);
    // He starts in the area's own initial room, so no room change comes before the table is read.
    // The start is dereferenced unchecked, so a case may only name an area that has one.
    startArea(c.area, cellCentre(areaStart(c.area)->initialRoom));
    const MainR::Room room = director().room(c.cell);
    EXPECT_EQ(room.enemy.name, c.enemy);
    EXPECT_EQ(static_cast<bool>(room.enemy), *c.enemy != '\0');
    EXPECT_EQ(room.count, c.count);
    EXPECT_EQ(room.state, 0);
  }
}

// The cell is the table entry and the position is where the object stands in the world; the two
// need not agree. Area 16's "Moon" belongs to cell (3, 1, 1) but stands at x = 49.7, far from that
// column.
struct PlacedCase {
  int area;
  Cell cell;
  const char* templ;
  Vec3 position;
};

TEST_F(AreaRoomTables, PlaceTownspeopleAndFixedObjects) {
  const PlacedCase cases[] = {
      {1, {0, 0, 0}, "ziziy", {21.16f, 0.1f, 39.54f}},
      {3, {4, 0, 3}, "baba", {227.53f, 0.977f, 172.862f}},
      {5, {3, 0, 0}, "boy", {173, -3, 29}},
      {11, {2, 2, 6}, "eobj0", {130.17f, 52.94f, 312.28f}},
      {11, {2, 2, 7}, "eobj0", {130.17f, 52.94f, 362.3f}},
      {11, {2, 2, 8}, "eobj0", {130.17f, 52.94f, 411.82f}},
      {16, {3, 1, 1}, "Moon", {49.7f, 0, 50.4f}},
      {16, {4, 4, 5}, "nars", {221.26f, 98.25f, 293.4f}},
  };
  for (const PlacedCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "area " << c.area << " cell " << c.cell.x << "," << c.cell.y << "," << c.cell.z);
    startArea(c.area, cellCentre(areaStart(c.area)->initialRoom));
    const MainR::Room room = director().room(c.cell);
    // Fixed objects such as "eobj0" come through the same room field as the townspeople, so one
    // comparison serves both.
    EXPECT_EQ(room.townsperson.name, c.templ);
    EXPECT_EQ(room.townspersonPosition, c.position);
  }
}

// Each slot of the level data reads the director field of its name.
TEST_F(AreaRoomTables, SlotsReadTheFieldsOfTheirName) {
  using enum TemplateSlot;
  // Here every slot is filled at once and read back by template name. None is listed too: asking
  // for it must give an empty template, not some neighbouring slot.
  const std::pair<TemplateSlot, const char*> slots[] = {
      {SlimG, "SlimG"},   {Wood, "Wood"}, {Kinoko, "Kinoko"}, {Kiman, "Kiman"}, {Moon, "Moon"},     {Huwa, "Huwa"},     {Tonbo, "Tonbo"},
      {Tyou, "Tyou"},     {Toge, "Toge"}, {Teru, "Teru"},     {Bazz, "Bazz"},   {Wind, "Wind"},     {Sasori, "Sasori"}, {Cobra, "Cobra"},
      {Haniwa, "Haniwa"}, {Ufo, "Ufo"},   {Golem, "Golem"},   {Ziziy, "ziziy"}, {Akindo, "akindo"}, {Baba, "baba"},     {Boy, "boy"},
      {Kuro, "kuro"},     {Pink, "pink"}, {Hat, "hat"},       {Kensi, "kensi"}, {Nars, "nars"},     {None, ""},
  };
  startArea(1, cellCentre({1, 0, 4}));
  for (const auto& [slot, templ] : slots) EXPECT_EQ(director().slotTemplate(slot).name, templ);
  for (int k = 0; k < kExtraTemplateCount; ++k) EXPECT_EQ(director().slotTemplate(extraTemplate(k)).name, extraName(k));
}

// One field set at a time reaches the slot of its name and no other, so a slot row whose field
// was swapped with another's shows here, by key and by template.
TEST_F(AreaRoomTables, EachSlotFieldFillsOnlyTheSlotOfItsName) {
  using enum TemplateSlot;
  const std::pair<TemplateSlot, const char*> slots[] = {
      {SlimG, "PrefSlimG"},   {Wood, "PrefWood"},   {Kinoko, "PrefKinoko"}, {Kiman, "PrefKiman"}, {Moon, "PrefMoon"},   {Huwa, "PrefHuwa"},
      {Tonbo, "PrefTonbo"},   {Tyou, "PrefTyou"},   {Toge, "PrefToge"},     {Teru, "PrefTeru"},   {Bazz, "PrefBazz"},   {Wind, "PrefWind"},
      {Sasori, "PrefSasori"}, {Cobra, "PrefCobra"}, {Haniwa, "PrefHaniwa"}, {Ufo, "PrefUfo"},     {Golem, "PrefGolem"}, {Ziziy, "PHziziy"},
      {Akindo, "PHakindo"},   {Baba, "PHbaba"},     {Boy, "PHboy"},         {Kuro, "PHkuro"},     {Pink, "PHpink"},     {Hat, "PHhat"},
      {Kensi, "PHkensi"},     {Nars, "PHnars"},
  };
  // The table has 26 rows, so Eobj0 must have the value 27. A new named slot put in front of Eobj0
  // shifts that value and fails here until it gets a row.
  ASSERT_EQ(std::size(slots), static_cast<size_t>(Eobj0) - 1) << "every named slot has its row";
  for (const auto& [slot, field] : slots) {
    SCOPED_TRACE(field);
    EXPECT_EQ(slotNamed(field), slot);
    EXPECT_EQ(slotKey(slot), field);
    // The previous round left every field but its own in this list. Without the clear, the field
    // now under test would stay empty as well.
    leaveEmpty.clear();
    std::string templ;
    for (const SlotTemplate& t : slotTemplates()) {
      // Wrapping the field in std::string makes this a comparison of text; two plain char pointers
      // would be compared by address.
      if (t.field == std::string(field))
        templ = t.templ;
      else
        leaveEmpty.push_back(t.field);
    }
    startArea(1, cellCentre({1, 0, 4}));
    // Every round looks at all 26 slots, so a field that reaches a second slot fails as surely as
    // one that misses its own.
    for (const auto& [other, otherField] : slots) EXPECT_EQ(director().slotTemplate(other).name, other == slot ? templ : "") << otherField;
  }
  for (const char* field : {"PrefDamy", "PreLock"}) EXPECT_FALSE(slotNamed(field)) << field << " is a template field, not a room slot";
}

// Checks both directions, key to slot and slot to key, so each extra entry has exactly one
// accepted spelling.
TEST(AreaSlotKeys, ExtraEntriesAndCopiesByTheirKeys) {
  for (int k = 0; k < kExtraTemplateCount; ++k) {
    const std::string key = "PrefEobj[" + std::to_string(k) + "]";
    EXPECT_EQ(slotNamed(key), extraTemplate(k)) << key;
    EXPECT_EQ(slotKey(extraTemplate(k)), key);
  }
  // Since [15] must fail while every index below kExtraTemplateCount must parse, raising that
  // count past 15 means changing this list. "prefslimg" shows that case matters, and "SlimG" that
  // a template's name is not a key.
  for (const char* bad : {"PrefEobj[15]", "PrefEobj[01]", "PrefEobj[]", "PrefEobj[-1]", "PrefEobj", "PrefEobj[2", "prefslimg", "SlimG", ""})
    EXPECT_FALSE(slotNamed(bad)) << bad;
  const std::pair<const char*, ProgressCopy> copies[] = {
      {"ReciveBomFLG", ProgressCopy::Bom}, {"ReciveKeyFLG", ProgressCopy::Key}, {"ReciveCurFLG", ProgressCopy::Cur},
      {"ReciveWatFLG", ProgressCopy::Wat}, {"ReciveFirFLG", ProgressCopy::Fir}, {"ReciveSpdFLG", ProgressCopy::Spd},
      {"ReciveTrnFLG", ProgressCopy::Trn},
  };
  for (const auto& [key, copy] : copies) EXPECT_EQ(copyNamed(key), copy) << key;
  EXPECT_FALSE(copyNamed("ReciveAria"));
}

// Collects the enemy names of the whole grid, 15 x 5 x 15 = 1125 cells, then looks for each extra
// template among them. Rooms without an enemy only add the empty name, which does no harm.
TEST_F(AreaRoomTables, Area14UsesEveryExtraTemplate) {
  startArea(14, cellCentre(areaStart(14)->initialRoom));
  std::set<std::string> used;
  for (int x = 0; x < kGridX; ++x)
    for (int y = 0; y < kGridY; ++y)
      for (int z = 0; z < kGridZ; ++z) used.insert(director().room({x, y, z}).enemy.name);
  for (int k = 0; k < kExtraTemplateCount; ++k) EXPECT_TRUE(used.count(extraName(k))) << extraName(k);
}

// Only the enemy template is counted, so area 3 belongs here although it has townspeople in its
// tables. 42 stands for a number beyond the field areas.
TEST_F(AreaRoomTables, EmptyForAreasWithoutRooms) {
  for (int area : {0, 3, 17, 18, 42}) {
    SCOPED_TRACE(area);
    startArea(area, {25, 0.5f, 25});
    int filled = 0;
    for (int x = 0; x < kGridX; ++x)
      for (int y = 0; y < kGridY; ++y)
        for (int z = 0; z < kGridZ; ++z) filled += static_cast<bool>(director().room({x, y, z}).enemy) ? 1 : 0;
    EXPECT_EQ(filled, 0);
  }
}

}  // namespace
}  // namespace kelso::testing
