// The start-up makes the scene match the progress record: item panels, panel materials, the
// shop counters of areas 1 and 6 and the treasures that cannot be taken again.
#include <functional>

#include "world/world_fixture.h"

namespace kelso::testing {
namespace {

using Restore = WorldTest;
using M = MyMove;

// Objects are moved here instead of being removed, so a test can still find them by name and
// compare the position exactly. None of the objects starts at this spot.
const Vec3 kOutOfPlay{115, -27, 7};

TEST_F(Restore, PanelsShowTheSlotsHeld) {
  // The first record mixes counts of 1, 2 and 3 with zeros; the empty braces make the second all
  // zero. Any nonzero count shows the panel at full size, however large it is.
  const std::array<int, 10> held[] = {{2, 2, 0, 3, 0, 1, 1, 0, 2, 2}, {}};
  for (const auto& items : held) {
    M::Item = items;
    startScene();
    for (int i = 0; i < names::kItemPanelCount; ++i)
      EXPECT_EQ(scaleOf(names::itemPanel(i)), items[static_cast<size_t>(i)] != 0 ? Vec3::one() : Vec3::zero()) << i;
  }
}

TEST_F(Restore, KeyAndRingPanelsShowTheLevel) {
  struct Case {
    int level;
    const char* key;
    const char* ring;
  };
  // Level 1 keeps the material the scene gave the panel, while levels 2 and 3 take one from
  // MatChange. Key and ring have separate entries there, so mixing them up would show at level 2
  // or 3.
  const Case cases[] = {{1, "panel-own", "panel-own"}, {2, "panel-key2", "panel-ring2"}, {3, "panel-key3", "panel-ring3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    M::Aria = 4;
    M::Item[5] = c.level;
    M::Item[6] = c.level;
    startScene();
    EXPECT_EQ(materialOf(5), c.key);
    EXPECT_EQ(materialOf(6), c.ring);
  }
}

TEST_F(Restore, ShopsOfferTheNextRing) {
  const Vec3 start[3] = {{10, 40, 0}, {12, 40, 0}, {14, 40, 0}};
  const Vec3 shop1{115.2f, 1.9f, 288.73f}, shop6{240.62f, 1, 220.81f};
  struct Case {
    int area;
    int level;
    Vec3 rings[3];
  };
  // Rings up to the level held go out of play, the next one comes to the area's shop place and
  // later ones stay put. With level 1 in area 1, ring 1 leaves, ring 2 goes to shop1 and ring 3
  // keeps {14, 40, 0}. Area 2 has no shop, so level 2 moves nothing there.
  const Case cases[] = {
      {1, 0, {start[0], start[1], start[2]}},       {1, 1, {kOutOfPlay, shop1, start[2]}},  {1, 2, {kOutOfPlay, kOutOfPlay, shop1}},
      {1, 3, {kOutOfPlay, kOutOfPlay, kOutOfPlay}}, {6, 1, {kOutOfPlay, shop6, start[2]}},  {6, 2, {kOutOfPlay, kOutOfPlay, shop6}},
      {6, 3, {kOutOfPlay, kOutOfPlay, kOutOfPlay}}, {2, 2, {start[0], start[1], start[2]}},
  };
  const char* const rings[3] = {names::kCounterRing1, names::kCounterRing2, names::kCounterRing3};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "area " << c.area << " ring " << c.level);
    M::Aria = c.area;
    M::Item[6] = c.level;
    std::vector<nlohmann::json> extra;
    // The rings must be in the scene text, because an object made with add() would come after the
    // start-up that places them.
    for (int i = 0; i < 3; ++i) extra.push_back(namedObject(rings[i], "Untagged", start[i]));
    startScene(extra);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(obj(rings[i]).position(), c.rings[i]) << rings[i];
  }
}

TEST_F(Restore, ShopsSellOneOintmentAndOneHolyStoneAtATime) {
  struct Case {
    int area;
    int ointment, stone;
    bool ointmentGone, stoneGone;
  };
  // A count of 2 takes the matching goods off the counter, each judged by its own slot. In area 4
  // both are held and neither moves.
  const Case cases[] = {{1, 2, 2, true, true}, {6, 2, 0, true, false}, {6, 0, 2, false, true}, {4, 2, 2, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    // SetUp runs once per test, not per row, and the progress is static, so each row must clear
    // what the one before left.
    M::resetProgress();
    M::Aria = c.area;
    M::Item[0] = c.ointment;
    M::Item[7] = c.stone;
    startScene({namedObject(names::kCounterCure), namedObject(names::kCounterRevive)});
    EXPECT_EQ(obj(names::kCounterCure).position() == kOutOfPlay, c.ointmentGone);
    EXPECT_EQ(obj(names::kCounterRevive).position() == kOutOfPlay, c.stoneGone);
  }
}

// The slot that counts depends on the area as well as the name: slot 2 removes I-tresHP in area 3
// but not in area 6, which uses slot 4. Areas 13 and 16 keep theirs even when the slot is marked.
TEST_F(Restore, TreasuresThatCannotBeTakenAgainAreOutOfPlay) {
  struct Case {
    int area;
    const char* name;
    std::function<void()> given;
    bool gone;
  };
  const Case cases[] = {
      {3, "I-tresHP", [] { M::Tres[2] = 2; }, true},
      {3, "I-tresHP", [] {}, false},
      {6, "I-tresHP", [] { M::Tres[2] = 2; }, false},  // another area's slot
      {2, "I-tresMP", [] { M::Tres[3] = 2; }, true},
      {5, "I-tresKey1", [] { M::Item[5] = 1; }, true},
      {5, "I-tresKey1", [] {}, false},
      {5, "I-tresHP", [] { M::Tres[1] = 2; }, true},
      {5, "I-tresCoin", [] { M::Tres[11] = 2; }, true},
      {4, "PilerBom", [] { M::Tres[0] = 2; }, true},
      {6, "I-tresHP", [] { M::Tres[4] = 2; }, true},
      {6, "I-tresSw2", [] { M::KenLV = 3; }, true},
      {6, "I-tresSw2", [] {}, false},
      {7, "I-tresCoin", [] { M::Tres[10] = 2; }, true},
      {7, "I-tresKey2", [] { M::Item[5] = 2; }, true},
      {7, "I-tresKey2", [] { M::Item[5] = 1; }, false},
      {8, "I-tresMP", [] { M::Tres[8] = 2; }, true},
      {9, "I-tresSw3", [] {}, true},  // no speed magic yet
      {9, "I-tresSw3",
       [] {
         M::Item[4] = 2;
         M::KenLV = 3;
       },
       false},
      {9, "I-tresSw3",
       [] {
         // Just the sword level differs from the row before: 3 keeps the treasure in play, 7 takes
         // it out.
         M::Item[4] = 2;
         M::KenLV = 7;
       },
       true},
      {9, "I-tresHP", [] { M::Tres[6] = 2; }, true},
      {10, "I-tresMP", [] { M::Tres[7] = 2; }, true},
      {13, "I-tresHP", [] { M::Tres[5] = 2; }, false},  // heals on every touch
      {16, "I-tresMP", [] { M::Tres[9] = 2; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "area " << c.area << " " << c.name);
    M::resetProgress();
    M::Aria = c.area;
    c.given();
    startScene({namedObject(c.name, tags::kTresTag)});
    EXPECT_EQ(obj(c.name).position() == kOutOfPlay, c.gone);
  }
}

}  // namespace
}  // namespace kelso::testing
