// The director's start-up: progress copies, music, initial room, extra placements, the daily
// visitor and its log lines.
#include <optional>

#include "area_fixture.h"

namespace kelso::testing {
namespace {

using MainRStartup = AreaTest;

// A source of -1 never equals a slot index, so such a case expects every slot to be silent and
// null.
struct StartCase {
  int area;
  Cell lastCell;
  int source;  // the one playing, or -1
};

TEST_F(MainRStartup, TakesTheInitialRoomAndStartsTheAreasMusic) {
  // Areas without a start of their own fall back to cell (0, 0, 0), except area 0, which takes (1,
  // 0, 0).
  const StartCase cases[] = {
      {0, {1, 0, 0}, -1},  {1, {1, 0, 4}, 0},   {2, {7, 1, 5}, 1},   {3, {4, 0, 2}, 0},  {5, {0, 0, 0}, 3},
      {7, {12, 0, 0}, 0},  {9, {4, 0, 3}, 0},   {15, {4, 1, 2}, 0},  {16, {8, 0, 0}, 0}, {17, {0, 0, 0}, -1},
      {18, {0, 0, 0}, -1}, {19, {0, 0, 0}, -1}, {-3, {0, 0, 0}, -1},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.area);
    // The fixture's date gives the day value 4, so a stored 4 reads as "already visited today".
    storedInts = {{"SVday", 4}};  // no visitor, so only the director's own lines are logged
    startArea(c.area, cellCentre(c.lastCell));
    EXPECT_EQ(director().lastCell(), c.lastCell);
    EXPECT_EQ(director().area(), c.area);
    const auto& sources = engine->find("director").audioSources();
    for (int k = 0; k < kDirectorSoundSlots; ++k) {
      const bool playing = k == c.source;
      // The director may have fewer audio sources than sound slots, so the playing check stops at
      // the last source, while a slot past it must still be null.
      if (k < static_cast<int>(sources.size())) {
        EXPECT_EQ(sources[k]->isPlaying(), playing) << "source " << k;
      }
      EXPECT_EQ(director().soundSlots()[k], playing ? sources[k] : nullptr) << "slot " << k;
    }
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "ReciveAria=" + std::to_string(c.area));
    EXPECT_TRUE(roomLines().empty()) << "he stands in the initial room";
  }
}

TEST_F(MainRStartup, CopiesTheProgressSlotsItReads) {
  // Ten different values, each 20 plus its index, so a copy taken from the wrong slot shows at
  // once. The order is not that of the slots: Fir reads slot 2 and Key slot 5.
  MyMove::Item = {20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
  startArea(4, cellCentre({1, 0, 0}));
  MainR& d = director();
  EXPECT_EQ(d.progressCopy(ProgressCopy::Bom), 21);
  EXPECT_EQ(d.progressCopy(ProgressCopy::Fir), 22);
  EXPECT_EQ(d.progressCopy(ProgressCopy::Cur), 23);
  EXPECT_EQ(d.progressCopy(ProgressCopy::Spd), 24);
  EXPECT_EQ(d.progressCopy(ProgressCopy::Key), 25);
  EXPECT_EQ(d.progressCopy(ProgressCopy::Wat), 28);
  EXPECT_EQ(d.progressCopy(ProgressCopy::Trn), 29);
  EXPECT_EQ(MyMove::Item[1], 21) << "the record is only read";
}

// Area 5 plays source 3, but two sources give only the indices 0 and 1. The director must log the
// gap, start no other source in its place and leave all slots null.
TEST_F(MainRStartup, MissingAudioSourceIsReportedNotUsed) {
  audioSources = 2;
  startArea(5, cellCentre({0, 0, 0}));
  EXPECT_NE(std::find(log.begin(), log.end(), "MainR: the director of scene \"AreaTest\" has no audio source 3"), log.end());
  for (AudioSource* s : director().soundSlots()) EXPECT_EQ(s, nullptr);
}

// An empty stored value means the key is absent from the preferences, which the director reads as
// 9999.
struct VisitorCase {
  int area;
  LocalDate date;
  std::optional<int> stored;
  bool visits;
};

TEST_F(MainRStartup, DailyVisitorComesOncePerDayValue) {
  const VisitorCase cases[] = {
      {1, {3, 1}, std::nullopt, true},  // nothing stored yet: 9999
      {1, {3, 1}, 4, false},            // 1 March: 4
      {1, {2, 2}, 4, false},            // another date, the same value
      {1, {3, 3}, 4, true},             // 3 March: 6
      {15, {12, 31}, 43, false},
      {15, {12, 30}, 43, true},
  };
  for (const VisitorCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "area " << c.area << " date " << c.date.month << "-" << c.date.day);
    date = c.date;
    storedInts.clear();
    if (c.stored) storedInts["SVday"] = *c.stored;
    startArea(c.area, cellCentre(areaStart(c.area)->initialRoom));
    // The day value is month plus day, so different dates can share one: 1 March and 2 February
    // both give 4. The visit depends on the values differing, not on the newer being larger: 30
    // December gives 42, and with 43 stored he still comes.
    const int today = c.date.month + c.date.day;
    const std::vector<std::string> expectedLog = {"ReciveAria=" + std::to_string(c.area), "todays=" + std::to_string(today),
                                                  "Ldays=" + std::to_string(c.stored.value_or(9999))};
    EXPECT_EQ(log, expectedLog);
    EXPECT_EQ(director().todayValue(), today);
    EXPECT_EQ(director().storedDayValue(), c.stored.value_or(9999));
    EXPECT_EQ(named("hat(Clone)").size(), c.visits ? 1u : 0u);
    // The fallback of -1 tells an unwritten key from a stored day. A visit must write today's
    // value; without a visit the stored value must be unchanged.
    EXPECT_EQ(prefs->getInt("SVday", -1), c.visits ? today : c.stored.value_or(-1));
  }
}

TEST_F(MainRStartup, DailyVisitorStandsAtTheAreasPlaceTurned90) {
  const std::pair<int, Vec3> cases[] = {
      {1, {90.45f, 0.04f, 233.07f}}, {2, {391.87f, 33.7f, 291.46f}}, {3, {234.5f, 0.04f, 133.42f}}, {6, {190.08f, 0.04f, 234}},
      {8, {213.9f, 0.04f, 37.8f}},   {9, {230, 0.04f, 190.4f}},      {15, {247, 23.81f, 128.61f}},
  };
  for (const auto& [area, where] : cases) {
    SCOPED_TRACE(area);
    // A visit stores the day, so the loop relies on each start beginning without the value the
    // round before wrote; otherwise only the first area would get its visitor.
    startArea(area, cellCentre(areaStart(area)->initialRoom));
    const auto visitors = named("hat(Clone)");
    ASSERT_EQ(visitors.size(), 1u);
    EXPECT_EQ(visitors[0].position(), where);
    EXPECT_NEAR(visitors[0].yaw(), 90, 1e-3);
  }
}

// These eleven areas and the seven of the test above cover 0 to 17 once each, so an area given a
// visitor moves from this list to that one.
TEST_F(MainRStartup, NoVisitorCheckInOtherAreas) {
  for (int area : {0, 4, 5, 7, 10, 11, 12, 13, 14, 16, 17}) {
    SCOPED_TRACE(area);
    // Area 17 has no start and takes the default cell. The right room matters because the whole
    // log is compared below, and a room change would add a line.
    const Cell room = area == 0 ? MainR::kNoGameRoom : areaStart(area) ? areaStart(area)->initialRoom : Cell{};
    startArea(area, cellCentre(room));
    EXPECT_EQ(log, std::vector<std::string>{"ReciveAria=" + std::to_string(area)});
    EXPECT_FALSE(prefs->hasKey("SVday"));
    EXPECT_TRUE(named("hat(Clone)").empty());
  }
}

// The day is checked and logged, but with no template to place nothing is stored, so another scene
// can still bring the visitor on the same day.
TEST_F(MainRStartup, SceneWithoutTheVisitorKeepsTheDayForLater) {
  leaveEmpty = {"PHhat"};
  startArea(1, cellCentre({1, 0, 4}));
  EXPECT_EQ(log, (std::vector<std::string>{"ReciveAria=1", "todays=4", "Ldays=9999"}));
  EXPECT_FALSE(prefs->hasKey("SVday"));
}

TEST_F(MainRStartup, FailedDayWriteIsReportedAndTheSceneGoesOn) {
  prefsFail = true;
  startArea(1, cellCentre({1, 0, 4}));
  EXPECT_EQ(named("hat(Clone)").size(), 1u);
  // Read before he walks on, because the room change below adds its own log line after this one.
  EXPECT_EQ(log.back(), "MainR: could not store \"SVday\": disk full writing SVday");
  walkTo(cellCentre({3, 0, 4}), 0);
  EXPECT_EQ(named("SlimG(Clone)").size(), 4u);
}

struct ExtraCase {
  int area;
  int slot;  // Item index
  int value;
  Cell cell;
  const char* templ;  // "" for no entry
  Vec3 position;
};

// The value selects the entry as well as the slot: in area 8, Item[4] at 0 puts "Tyou" at height
// 4.35, at 2 at height 1.35, and at 1 nowhere. The last case shows that area 3's entry stays out
// of area 1.
TEST_F(MainRStartup, ProgressAddsTownspeople) {
  const ExtraCase cases[] = {
      {8, 4, 0, {2, 0, 0}, "Tyou", {103.2f, 4.35f, 27.27f}},
      {8, 4, 2, {2, 0, 0}, "Tyou", {103.2f, 1.35f, 27.27f}},
      {8, 4, 1, {2, 0, 0}, "", {}},
      {3, 9, 2, {6, 0, 1}, "ziziy", {347.92f, 0.12f, 74.98f}},
      {3, 9, 0, {6, 0, 1}, "", {}},
      {1, 9, 2, {6, 0, 1}, "", {}},
  };
  for (const ExtraCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "area " << c.area << " Item[" << c.slot << "] = " << c.value);
    // Item is static and outlives a scene, so the values of the previous case must go before this
    // one is set, and both must happen before the start reads them.
    MyMove::resetProgress();
    MyMove::Item[c.slot] = c.value;
    startArea(c.area, cellCentre(areaStart(c.area)->initialRoom));
    const MainR::Room room = director().room(c.cell);
    EXPECT_EQ(room.townsperson.name, c.templ);
    EXPECT_EQ(room.townspersonPosition, c.position);
  }
}

TEST_F(MainRStartup, ProgressMovesSceneObjects) {
  struct Case {
    int area, slot, value;
    const char* object;
    Vec3 moved;
  };
  const Case cases[] = {
      {2, 1, 2, "StoneBom", {450.84f, 31.5f, 287.9f}},
      {9, 4, 2, "asiba", {219.84f, 5.943f, 27.752f}},
  };
  const Vec3 home{10, 1, 10};
  for (const Case& c : cases) {
    // The run with 0 is the control: the object must stay at home, which shows that the move comes
    // from the progress value and not from starting the area.
    for (int value : {0, c.value}) {
      SCOPED_TRACE(::testing::Message() << c.object << " with Item[" << c.slot << "] = " << value);
      MyMove::resetProgress();
      MyMove::Item[c.slot] = value;
      extraObjects = nlohmann::json::array({{{"name", c.object}, {"position", {home.x, home.y, home.z}}}});
      startArea(c.area, cellCentre(areaStart(c.area)->initialRoom));
      EXPECT_EQ(engine->find(c.object).position(), value == c.value ? c.moved : home);
    }
  }
}

}  // namespace
}  // namespace kelso::testing
