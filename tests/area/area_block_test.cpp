// The "area" block as the loader reads it: a good block gives the director, the passages and the
// arrival their rows, and every wrong entry stops the load naming the file and the entry.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "area/area_data.h"
#include "area/register_area.h"
#include "engine/engine.h"

namespace kelso::testing {
namespace {

using nlohmann::json;

// A director whose extra list holds templates at 0 and 2 and leaves 1 empty.
json sceneWith(const json& area) {
  // In nlohmann's brace lists, a list whose elements are all pairs starting with a string becomes
  // an object, and other lists become arrays; the extra braces around the behaviour keep it an
  // object inside an array. The fields PHnars and PrefMoon are left out although goodArea names
  // both, so the good load also shows that an unfilled single slot does not stop it, unlike an
  // empty entry of the extra list.
  json director = {{"name", "AreaDirector"},
                   {"behaviours", {{{"class", "MainR"}, {"fields", {{"PrefKiman", "kiman"}, {"PrefEobj", {"eobj", nullptr, "eobj"}}}}}}}};
  return {{"objects", {director}}, {"area", area}};
}

// The base block of the wrong-entry table as well as the good example. The table's JSON pointers
// index into these lists, so adding, removing or reordering rows here shifts what the cases
// replace: "/bossRooms/1/actions/1", for one, must remain in a row whose "when" names no progress
// copy.
json goodArea() {
  return json::parse(R"({
    "number": 2,
    "start": {"room": [7, 1, 5], "music": 1, "visitor": [391.87, 33.7, 291.46]},
    "strength": 3, "coinValue": 60,
    "rooms": [{"cell": [1, 0, 1], "slot": "PrefKiman", "count": 2}, {"cell": [8, 1, 5], "slot": null, "count": 1},
              {"cell": [14, 4, 14], "slot": "PrefEobj[2]", "count": 4}],
    "placed": [{"cell": [2, 0, 0], "slot": "PHnars", "position": [130.17, 52.94, 312.28]}],
    "progress": [{"when": "afterVisitor", "copy": "ReciveBomFLG", "is": 2, "move": "StoneBom", "position": [450.84, 31.5, 287.9]},
                 {"when": "beforeVisitor", "copy": "ReciveSpdFLG", "is": 0, "slot": "PrefEobj[0]", "cell": [2, 0, 0],
                  "position": [103.2, 4.35, 27.27]}],
    "passages": [{"cell": [1, 0, 0], "to": 1, "entry": 21, "log": "gogogo2"}, {"cell": [5, 4, 3], "to": 15, "entry": 1415, "marks": 9}],
    "entries": [{"code": 12, "position": [72, 0.71, 22.6]},
                {"code": 121, "position": [23.77, 24.18, 319.82], "moves": {"object": "Sdoor", "to": [133.92, 2.02, -10.6]}}],
    "bossRooms": [{"cell": [8, 1, 5], "when": {"copy": "ReciveBomFLG", "is": 0}, "actions": [
                    {"switchSound": [1, 2]}, {"swordsman": [409.6, 34.6, 275.07]},
                    {"lockBox": "LockBoxL", "at": [403, 34.56, 275.48], "scale": [9.8, 8.2, 7]},
                    {"boss": "PrefMoon", "at": [416.63, 33.67, 295.01]}, {"endStaging": true}]},
                  {"cell": [4, 2, 3], "when": "notCleared", "actions": [
                    {"boss": "PrefEobj[2]", "name": "BosMira", "at": [217.66, 49.62, 182.9]}, {"move": "Break3Fi", "to": [209.29, 49.03, 175.04]}]},
                  {"cell": [5, 3, 1], "actions": [
                    {"whenCleared": [[4, 3, 3], [5, 3, 1]], "move": "Break4F", "to": [-5.29, -11.03, 0.04]}, {"stopSound": 1}]}]
  })");
}

// Each load makes a new engine, so a load that stopped halfway leaves nothing behind for the next
// one. The classes and templates go in before the scene, which refers to both by name.
struct AreaBlock : ::testing::Test {
  std::unique_ptr<Engine> engine;
  void load(const json& area) {
    engine = std::make_unique<Engine>(EngineConfig{});
    registerAreaClasses(engine->classes());
    engine->addTemplates(R"({"templates": [{"name": "kiman"}, {"name": "eobj"}]})", "t.json");
    // The last argument is the path that load errors begin with; the wrong-entry test compares
    // that prefix, so the two strings must change together.
    engine->loadSceneText(sceneWith(area).dump(), "MainField2", "data/scenes/MainField2.json");
  }
};

TEST_F(AreaBlock, GivesEveryRowItsValues) {
  load(goodArea());
  // The lookup takes an area number and gives null when the loaded block has another number, so
  // callers must check the pointer.
  const AreaData* a = AreaData::of(*engine, 2);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(AreaData::of(*engine, 3), nullptr) << "the block is area 2's";
  ASSERT_TRUE(a->start);
  EXPECT_EQ(a->start->initialRoom, (Cell{7, 1, 5}));
  EXPECT_EQ(a->start->backgroundSource, 1);
  EXPECT_TRUE(a->start->hasVisitor);
  EXPECT_EQ(a->start->visitorPosition, (Vec3{391.87f, 33.7f, 291.46f}));
  EXPECT_EQ(a->strength, 3);
  EXPECT_EQ(a->coinValue, 60);
  ASSERT_EQ(a->rooms.size(), 3u);
  EXPECT_EQ(a->rooms[0].slot, TemplateSlot::Kiman);
  // A JSON null slot is a valid choice and not a missing entry: the row is kept, with None as its
  // slot.
  EXPECT_EQ(a->rooms[1].slot, TemplateSlot::None);
  // The index in brackets counts from 0, so "PrefEobj[2]" is the third entry, the second "eobj" of
  // the scene's list. Index 1 is the null between them.
  EXPECT_EQ(a->rooms[2].slot, extraTemplate(2));
  EXPECT_EQ(a->rooms[2].cell, (Cell{14, 4, 14}));
  EXPECT_EQ(a->rooms[2].count, 4);
  ASSERT_EQ(a->placed.size(), 1u);
  EXPECT_EQ(a->placed[0].slot, TemplateSlot::Nars);
  ASSERT_EQ(a->progress.size(), 2u);
  // The JSON has no entry for the kind; it follows from the others. The row with "move" becomes
  // MoveObject, and the one with "slot" and "cell" becomes Townsperson.
  EXPECT_EQ(a->progress[0].kind, ExtraPlacementRow::Kind::MoveObject);
  EXPECT_EQ(a->progress[0].when, ExtraPlacementRow::When::AfterVisitor);
  EXPECT_EQ(a->progress[0].copy, ProgressCopy::Bom);
  EXPECT_EQ(a->progress[0].objectName, "StoneBom");
  EXPECT_EQ(a->progress[1].kind, ExtraPlacementRow::Kind::Townsperson);
  EXPECT_EQ(a->progress[1].copy, ProgressCopy::Spd);
  EXPECT_EQ(a->progress[1].slot, extraTemplate(0));
  // Passages are found by the room they leave from. A room without one gives null, as (0, 0, 0)
  // does below.
  const PassageRow* p = a->passageAt({5, 4, 3});
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->next, 15);
  EXPECT_EQ(p->entryCode, 1415);
  EXPECT_EQ(p->marksSlot, 9);
  EXPECT_EQ(a->passageAt({1, 0, 0})->logLine, "gogogo2");
  EXPECT_EQ(a->passageAt({0, 0, 0}), nullptr);
  // Entries are found by their code and not by their place in the list; an unlisted code such as
  // 444 gives null. The nested "moves" object is flattened into extra and extraPosition.
  const EntryRow* e = a->entry(121);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->extra, "Sdoor");
  EXPECT_EQ(e->extraPosition, (Vec3{133.92f, 2.02f, -10.6f}));
  EXPECT_EQ(a->entry(444), nullptr);
  using Kind = BossRoomAction::Kind;
  ASSERT_EQ(a->bossRooms.size(), 3u);
  const BossRoomRow& hall = a->bossRooms[0];
  EXPECT_EQ(hall.cell, (Cell{8, 1, 5}));
  // The guard follows from the form of "when": an object with a copy gives CopyIs, the string
  // "notCleared" gives NotCleared, and a row without "when", like the third, gives Always.
  EXPECT_EQ(hall.guard, BossRoomRow::Guard::CopyIs);
  EXPECT_EQ(hall.copy, ProgressCopy::Bom);
  ASSERT_EQ(hall.actions.size(), 5u);
  EXPECT_EQ(hall.actions[0].kind, Kind::SwitchSound);
  EXPECT_EQ(hall.actions[0].from, 1);
  EXPECT_EQ(hall.actions[0].to, 2);
  EXPECT_EQ(hall.actions[1].at, (Vec3{409.6f, 34.6f, 275.07f}));
  EXPECT_EQ(hall.actions[2].name, "LockBoxL");
  EXPECT_EQ(hall.actions[2].scale, (Vec3{9.8f, 8.2f, 7}));
  EXPECT_EQ(hall.actions[3].slot, TemplateSlot::Moon);
  // The name is optional for a boss: without it the field stays empty, while the second row's boss
  // carries "BosMira".
  EXPECT_TRUE(hall.actions[3].name.empty());
  EXPECT_EQ(hall.actions[4].kind, Kind::EndStaging);
  EXPECT_EQ(a->bossRooms[1].guard, BossRoomRow::Guard::NotCleared);
  EXPECT_EQ(a->bossRooms[1].actions[0].slot, extraTemplate(2));
  EXPECT_EQ(a->bossRooms[1].actions[0].name, "BosMira");
  EXPECT_EQ(a->bossRooms[1].actions[1].kind, Kind::Move);
  const BossRoomRow& gimmick = a->bossRooms[2];
  EXPECT_EQ(gimmick.guard, BossRoomRow::Guard::Always);
  // The same "move" entry gives two kinds: with "whenCleared" beside it the action is
  // OpenWhenCleared and carries the rooms to check, without it a plain Move as in the row before.
  EXPECT_EQ(gimmick.actions[0].kind, Kind::OpenWhenCleared);
  EXPECT_EQ(gimmick.actions[0].cells, (std::vector<Cell>{{4, 3, 3}, {5, 3, 1}}));
  EXPECT_EQ(gimmick.actions[0].name, "Break4F");
  EXPECT_EQ(gimmick.actions[1].kind, Kind::StopSound);
  // A stop has one sound, kept in from, the field that holds the first sound of a switch.
  EXPECT_EQ(gimmick.actions[1].from, 1);
}

// A passage with "anywhere" has no cell, so a lookup for a room that the block does not mention
// must still find it. The block holds just a number and this passage, which also shows that the
// start, the rooms, the entries and the boss rooms may be left out.
TEST_F(AreaBlock, PassageFromAnywhereTakesEveryRoom) {
  json area = {{"number", 7}, {"passages", {{{"anywhere", true}, {"to", 6}, {"entry", 76}}}}};
  load(area);
  const PassageRow* p = AreaData::of(*engine, 7)->passageAt({9, 2, 13});
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->entryCode, 76);
}

TEST_F(AreaBlock, EveryWrongEntryStopsTheLoadNamingIt) {
  struct Case {
    const char* what;
    json::json_pointer at;  // the entry replaced, or "" to replace the whole block
    json value;
    // Searched for anywhere in the message, so it may be a fragment; the file prefix is checked
    // apart from it.
    const char* expect;
  };
  // Most limits are tried at the first value beyond them. The grid has 15 x 5 x 15 rooms counted
  // from 0, so x = 15, y = 5 and z = 15 are just outside, and with 10 sound slots the last valid
  // sound is 9. The two extra-slot cases differ: "PrefEobj[15]" is not a slot at all, while
  // "PrefEobj[7]" is a known slot that the scene's list of three does not reach. For duplicates
  // the error names the later row: rooms[1] is given the cell of rooms[0], and rooms[1] is
  // reported.
  const Case cases[] = {
      {"a misspelt slot", json::json_pointer("/rooms/0/slot"), "PrefKimann", "area: rooms[0]: slot: unknown template slot \"PrefKimann\""},
      {"a slot the director has no field for", json::json_pointer("/placed/0/slot"), "PrefDamy",
       "area: placed[0]: slot: unknown template slot \"PrefDamy\""},
      {"an extra entry beyond the list", json::json_pointer("/rooms/2/slot"), "PrefEobj[15]", "unknown template slot \"PrefEobj[15]\""},
      {"an empty extra entry", json::json_pointer("/rooms/2/slot"), "PrefEobj[1]",
       "area: rooms[2]: slot \"PrefEobj[1]\" is empty in the director \"AreaDirector\"'s \"PrefEobj\" list"},
      {"an extra entry past the scene's list", json::json_pointer("/progress/1/slot"), "PrefEobj[7]",
       "area: progress[1]: slot \"PrefEobj[7]\" is empty"},
      {"a room outside the level",
       json::json_pointer("/rooms/0/cell"),
       {15, 0, 1},
       "area: rooms[0]: cell: room (15, 0, 1) lies outside the level's 15 x 5 x 15 rooms"},
      {"a placed room below the level",
       json::json_pointer("/placed/0/cell"),
       {2, -1, 0},
       "area: placed[0]: cell: room (2, -1, 0) lies outside"},
      {"a passage room outside the level", json::json_pointer("/passages/0/cell"), {0, 5, 0}, "area: passages[0]: cell: room (0, 5, 0)"},
      {"a start room outside the level", json::json_pointer("/start/room"), {7, 1, 15}, "area: start: room: room (7, 1, 15) lies outside"},
      {"a room listed twice", json::json_pointer("/rooms/1/cell"), {1, 0, 1}, "area: rooms[1]: cell: this room is listed twice"},
      {"a room of no enemies", json::json_pointer("/rooms/0/count"), 0, "area: rooms[0]: count: must be at least 1"},
      {"an entry code twice", json::json_pointer("/entries/1/code"), 12, "area: entries[1]: code: entry code 12 is listed twice"},
      {"an unknown key", json::json_pointer("/rooms/0/colour"), 1, "area: rooms[0]: unknown entry \"colour\""},
      {"an unknown progress copy", json::json_pointer("/progress/0/copy"), "ReciveBomFlg",
       "area: progress[0]: copy: unknown progress copy"},
      {"an unknown moment", json::json_pointer("/progress/0/when"), "later", "area: progress[0]: when: expected \"beforeVisitor\""},
      {"a music source the director cannot hold", json::json_pointer("/start/music"), 10,
       "area: start: music: the director has 10 sound slots"},
      {"a marked slot the record lacks", json::json_pointer("/passages/1/marks"), 10,
       "area: passages[1]: marks: the progress record has 10"},
      {"a passage nowhere", json::json_pointer("/passages/0"), {{"to", 1}, {"entry", 21}}, "area: passages[0]: needs either \"cell\""},
      {"a wrong kind of value",
       json::json_pointer("/entries/0/position"),
       {72, "low", 22.6},
       "area: entries[0]: position[1]: expected a number"},
      {"an area number missing", json::json_pointer("/number"), nullptr, "area: number: expected a whole number"},
      {"a passage from anywhere beside others",
       json::json_pointer("/passages/2"),
       {{"anywhere", true}, {"to", 6}, {"entry", 76}},
       "area: passages: a passage from anywhere must be the area's only one"},
      {"an action of no known kind",
       json::json_pointer("/bossRooms/0/actions/1"),
       {{"dance", 1}},
       "area: bossRooms[0]: actions[1]: expected one of \"switchSound\""},
      {"a sound the director cannot hold", json::json_pointer("/bossRooms/0/actions/0/switchSound/1"), 10,
       "area: bossRooms[0]: actions[0]: switchSound[1]: the director has 10 sound slots"},
      {"a sound switch of one sound",
       json::json_pointer("/bossRooms/0/actions/0/switchSound"),
       {1},
       "area: bossRooms[0]: actions[0]: switchSound: expected [from, to]"},
      {"a boss of no known slot", json::json_pointer("/bossRooms/0/actions/3/boss"), "PrefMoan",
       "area: bossRooms[0]: actions[3]: boss: unknown template slot \"PrefMoan\""},
      {"an entry beside an action that it does not take",
       json::json_pointer("/bossRooms/0/actions/2/to"),
       {1, 2, 3},
       "area: bossRooms[0]: actions[2]: unknown entry \"to\""},
      {"a lock box of no name", json::json_pointer("/bossRooms/0/actions/2/lockBox"), "",
       "area: bossRooms[0]: actions[2]: lockBox: names no object"},
      {"a staging ended in a row without a progress copy",
       json::json_pointer("/bossRooms/1/actions/1"),
       {{"endStaging", true}},
       "area: bossRooms[1]: actions[1]: ends the staging of a progress copy, but the row's \"when\" names none"},
      {"an unknown guard", json::json_pointer("/bossRooms/1/when"), "sometimes",
       "area: bossRooms[1]: when: expected {\"copy\": ..., \"is\": ...} or \"notCleared\""},
      {"a cleared room outside the level",
       json::json_pointer("/bossRooms/2/actions/0/whenCleared/1"),
       {5, 3, 15},
       "area: bossRooms[2]: actions[0]: whenCleared[1]: room (5, 3, 15) lies outside"},
      {"a boss from an empty extra entry", json::json_pointer("/bossRooms/1/actions/0/boss"), "PrefEobj[1]",
       "area: bossRooms[1]: actions[0]: slot \"PrefEobj[1]\" is empty"},
      {"a row of no actions", json::json_pointer("/bossRooms/2/actions"), json::array(), "area: bossRooms[2]: actions: lists no action"},
      {"a hall outside the level", json::json_pointer("/bossRooms/0/cell"), {8, 5, 5}, "area: bossRooms[0]: cell: room (8, 5, 5)"},
  };
  for (const Case& c : cases) {
    // Adds the case's description to any failure in this turn, since the assertions below are
    // shared by the whole table.
    SCOPED_TRACE(c.what);
    // A fresh copy each turn, so that a single entry is wrong and the error can come from nothing
    // else.
    json area = goodArea();
    // Indexing by a JSON pointer creates what is not there yet. "/rooms/0/colour" adds a key, and
    // "/passages/2" appends a third passage because the list holds two; with a longer list it
    // would overwrite one instead.
    area[c.at] = c.value;
    try {
      load(area);
      // ADD_FAILURE records the failure and goes on, where FAIL would return from the test and
      // leave the remaining cases untried.
      ADD_FAILURE() << "loaded";
    } catch (const DataError& err) {
      const std::string msg = err.what();
      // The path must stand at the very start of the message, while the expected text may follow
      // at any distance.
      EXPECT_EQ(msg.rfind("data/scenes/MainField2.json: ", 0), 0u) << msg;
      EXPECT_NE(msg.find(c.expect), std::string::npos) << msg;
    }
  }
}

// Stands apart from the table because a case there can set a value but not remove a key. The
// strength of 3 stays in the block, so the load meets one half of the pair.
TEST_F(AreaBlock, StrengthComesWithItsCoinValue) {
  json area = goodArea();
  area.erase("coinValue");
  try {
    load(area);
    ADD_FAILURE() << "loaded";
  } catch (const DataError& err) {
    EXPECT_NE(std::string(err.what()).find("area: \"strength\" and \"coinValue\" go together"), std::string::npos) << err.what();
  }
}

}  // namespace
}  // namespace kelso::testing
