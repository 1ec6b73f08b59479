// New game, saving and continuing on the headless engine with the real scenes.
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/prefs/file_pref_store.h"
#include "engine/prefs/memory_pref_store.h"
#include "game_fixture.h"
#include "state/saved_record.h"

namespace kelso::testing {
namespace {

using SaveLoad = GameTest;

// A record as the game writes it: area, sword level, coins, position, cure strength, hit points.
std::string record(int aria, int kenLV = 1, int money = 3000) {
  SavedRecord r;
  // Slot 3 holds 3, the spent state that SaveR would turn back into 2. This record is formatted
  // without SaveR, so the 3 stays in the text and a continue can be seen to take it over as
  // stored.
  r.item = {2, 2, 2, 3, 2, 3, 2, 2, 2, 2};
  for (int i = 0; i < 12; ++i) r.tres[i] = 2;
  r.aria = aria;
  r.kenLV = kenLV;
  r.money = money;
  r.posX = 1.25f;
  r.posY = 0.7f;
  r.posZ = 3.5f;
  r.mp = 50;
  r.hp = 90;
  r.maxhp = 90;
  return formatSavedRecord(r);
}

// Puts the text under the save key without going through SaveR, so that a test can store a damaged
// record too. It has to run before LoadR is pressed, and after any boot, which brings a new store.
void storeRecord(Engine& e, const std::string& text) {
  e.prefs().setString(names::kSaveKey, text);
}

// The state that a new game must reach, whether it was asked for directly or came from a continue
// with no usable record. The Item and Tres slots are left out because a new game keeps them;
// callers check those themselves.
void expectNewGame(GameTest& t) {
  EXPECT_EQ(t.engine->sceneName(), "MainField1");
  EXPECT_EQ(MyMove::Aria, 1);
  EXPECT_EQ(MyMove::KenLV, 1);
  EXPECT_EQ(MyMove::Money, 3000);
  EXPECT_EQ(MyMove::mp, 30);
  EXPECT_EQ(MyMove::hp, 40);
  EXPECT_EQ(MyMove::maxhp, 40);
  EXPECT_EQ(MyMove::AriaMove, 0);  // consumed by the placement
  EXPECT_EQ(t.swordsman().pubMoney, 3000);
  expectNear(t.swordsmanObject().position(), {72, 0.71f, 22.6f});
}

// Each value set here differs from its new-game value, so one that was not reset would show in
// expectNewGame.
TEST_F(SaveLoad, NewGameStartsAreaOneAndKeepsTheSlots) {
  // As after a game over: the slots of the lost run stay, the rest starts again.
  MyMove::Item[4] = 2;
  MyMove::Tres[3] = 2;
  MyMove::Aria = 18;
  MyMove::KenLV = 7;
  MyMove::Money = 55;
  MyMove::hp = -3;
  MyMove::maxhp = 90;
  MyMove::mp = 70;
  enter("Title");
  press("GameStartJ");
  expectNewGame(*this);
  EXPECT_EQ(MyMove::Item[4], 2);
  EXPECT_EQ(MyMove::Tres[3], 2);
  EXPECT_EQ(hud(), "Coin : 3000 : HP : 40 / 40");
  // The new-game entry also moves the lock of area 1.
  expectNear(obj(names::kLockInPref).position(), {149.04f, -1.46f, 226.7f}, 1e-4f);
  // Starting a new game writes no save by itself.
  EXPECT_FALSE(engine->prefs().hasKey(names::kSaveKey));
}

// Calls the handler directly instead of through press(), whose two frames would already load the
// field and consume the 9990. No frame runs in between, which also allows the tight position
// tolerance.
TEST_F(SaveLoad, NewGameMovesTheTitleSwordsmanBeforeTheLoad) {
  enter("Title");
  swordsman().GameStartJ();
  expectNear(swordsmanObject().position(), {72, 0.71f, 22.6f}, 1e-4f);
  EXPECT_EQ(MyMove::AriaMove, 9990);
  EXPECT_EQ(engine->sceneName(), "Title");  // the load happens at the end of the frame
}

TEST_F(SaveLoad, SaveWritesTheRecordExactly) {
  MyMove::Aria = 6;
  MyMove::AriaMove = 0;
  MyMove::Item = {2, 0, 2, 3, 0, 1, 2, 0, 2, 0};
  MyMove::Tres[4] = 2;
  MyMove::KenLV = 3;
  MyMove::hp = 12;
  MyMove::maxhp = 60;
  MyMove::mp = 40;
  enter("MainField6");
  MyMove& m = swordsman();
  // The save takes the coins from this field of the scene's object and copies them into the static
  // Money, which is checked below.
  m.pubMoney = 4321;
  m.magicSelct = 4;
  obj(names::kHpGauge).setLocalScale({0.2f, 1, 1});
  swordsmanObject().setPosition({72, 0.71f, -1.5f});
  m.SaveR();

  // Ten Item fields come first, then twenty for Tres, of which the game uses twelve: Tres[4] is
  // field 14, counted from 0. Area 6, level 3, coins, position, mp, hp and maxhp follow. Item[3]
  // went in as 3 and hp as 12, but the text has 2 and 60, so SaveR restores both before it formats
  // the record.
  const std::string expected = "2,0,2,2,0,1,2,0,2,0,0,0,0,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,6,3,4321,72.00,0.71,-1.50,40,60,60";
  EXPECT_EQ(engine->prefs().getString(names::kSaveKey, ""), expected);
  EXPECT_EQ(m.strget, expected);
  EXPECT_TRUE(logged("STRGET=" + expected));
  EXPECT_EQ(MyMove::Money, 4321);
  EXPECT_EQ(MyMove::hp, 60);
  EXPECT_EQ(MyMove::Item[3], 2);  // the spent cure magic is ready again
  EXPECT_EQ(obj(names::kMagicButton).image()->sprite.id, "btn-magic-cure");
  EXPECT_EQ(obj(names::kHpGauge).localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(hud(), "Coin : 4321 : HP : 60 / 60");
  EXPECT_FLOAT_EQ(m.posMZ, -1.5f);
  EXPECT_TRUE(obj("CurePref(Clone)"));
}

// The spent cure magic is renewed whatever is selected, but the button's picture changes only when
// the selection is the cure, 4 in the test above.
TEST_F(SaveLoad, SaveWithOtherMagicSelectedKeepsTheButton) {
  MyMove::Aria = 1;
  MyMove::Item[3] = 3;
  enter("MainField1");
  swordsman().magicSelct = 2;
  const std::string before = obj(names::kMagicButton).image()->sprite.id;
  swordsman().SaveR();
  EXPECT_EQ(MyMove::Item[3], 2);
  EXPECT_EQ(obj(names::kMagicButton).image()->sprite.id, before);
}

TEST_F(SaveLoad, SaveThenContinueThroughTheFileStore) {
  // The process id keeps test processes that run at the same time out of each other's folder; the
  // removal clears anything left by an earlier run with the same id.
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("kelso-save-continue-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  boot(std::make_unique<FilePrefStore>(dir));
  enter("Title");
  press("GameStartJ");
  MyMove::Item = {2, 2, 2, 3, 2, 3, 3, 2, 2, 0};
  MyMove::Tres = {2, 2, 2, 2, 2, 2, 0, 2, 2, 0, 2, 2};
  MyMove::KenLV = 7;
  MyMove::mp = 60;
  MyMove::maxhp = 110;
  MyMove::hp = 7;
  swordsman().pubMoney = 98765;
  swordsmanObject().setPosition({87.45f, 0.7f, 231.07f});
  swordsman().SaveR();
  // Taken after SaveR, because the save itself turns Item[3] from 3 into 2.
  const auto savedItems = MyMove::Item;
  const auto savedTres = MyMove::Tres;

  // The app is closed and started again.
  MyMove::resetProgress();
  // A boot leaves the static progress as it is, which is why it was reset first: the values
  // checked below must then come from the file.
  boot(std::make_unique<FilePrefStore>(dir));
  enter("Title");
  press("LoadR");
  EXPECT_EQ(MyMove::Item, savedItems);
  EXPECT_EQ(MyMove::Item[3], 2);
  EXPECT_EQ(MyMove::Tres, savedTres);
  EXPECT_EQ(MyMove::Aria, 1);
  EXPECT_EQ(MyMove::KenLV, 7);
  EXPECT_EQ(MyMove::Money, 98765);
  EXPECT_EQ(MyMove::mp, 60);
  EXPECT_EQ(MyMove::hp, 110);
  EXPECT_EQ(MyMove::maxhp, 110);
  EXPECT_EQ(MyMove::AriaMove, 0);
  EXPECT_EQ(engine->sceneName(), "MainField1");
  EXPECT_EQ(swordsman().pubMoney, 98765);
  expectNear(swordsmanObject().position(), {87.45f, 0.7f, 231.07f});
  EXPECT_TRUE(logged("Aria=1"));
  EXPECT_TRUE(logged("LoadMan=2,2,2,2,2,3,3,2,2,0,2,2,2,2,2,2,0,2,2,0,2,2,0,0,0,0,0,0,0,0,1,7,98765,87.45,0.70,231.07,60,110,110"));

  // A continue does not use the saved game up.
  swordsmanObject().setPosition({10, 0.71f, 10});
  MyMove::Money = 1;
  enter("Title");
  press("LoadR");
  EXPECT_EQ(MyMove::Money, 98765);
  std::filesystem::remove_all(dir);
}

// Every record stores the position 1.25, 0.7, 3.5, yet he must stand at the point listed for the
// area. A continue places him by area, not by the saved coordinates.
TEST_F(SaveLoad, ContinuePlacesHimAtTheSavePointOfTheArea) {
  struct Case {
    int area;
    Vec3 at;
  };
  const Case cases[] = {
      {1, {87.45f, 0.7f, 231.07f}}, {2, {388.87f, 34.5f, 289.46f}}, {3, {232.73f, 0.2f, 130.34f}},    {6, {187.75f, 0.2f, 231.24f}},
      {8, {212.02f, 0.2f, 34.21f}}, {9, {228.05f, 0.2f, 186.68f}},  {15, {244.01f, 23.81f, 126.61f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    storeRecord(*engine, record(c.area));
    enter("Title");
    press("LoadR");
    EXPECT_EQ(engine->sceneName(), names::fieldScene(c.area));
    EXPECT_EQ(MyMove::Aria, c.area);
    EXPECT_EQ(MyMove::AriaMove, 0);
    expectNear(swordsmanObject().position(), c.at);
  }
}

// A missing key is reported as "naiyo" and is not a damaged save; an empty text under the key is,
// as the last case of DamagedRecordStartsANewGameAndIsKept shows.
TEST_F(SaveLoad, ContinueWithNothingSavedIsANewGame) {
  enter("Title");
  press("LoadR");
  EXPECT_TRUE(logged("LoadMan=naiyo"));
  expectNewGame(*this);
  EXPECT_FALSE(engine->prefs().hasKey(names::kSaveKey));
}

TEST_F(SaveLoad, ContinueIntoAnAreaWithoutSavePointLoadsNothing) {
  MyMove::AriaMove = 444;  // a code the title's own start-up does not take
  storeRecord(*engine, record(4, 3, 777));
  enter("Title");
  press("LoadR");
  EXPECT_EQ(engine->sceneName(), "Title");
  EXPECT_TRUE(logged("Aria=4"));
  EXPECT_EQ(MyMove::Aria, 4);  // the record is taken over all the same
  EXPECT_EQ(MyMove::KenLV, 3);
  EXPECT_EQ(MyMove::Money, 777);
  EXPECT_EQ(MyMove::Item[3], 3);
  // Still the code set at the start, so the continue asked for no placement.
  EXPECT_EQ(MyMove::AriaMove, 444);
}

TEST_F(SaveLoad, DamagedRecordStartsANewGameAndIsKept) {
  const std::string good = record(6);
  std::vector<std::string> fields;
  // At the last field find() gives npos, and substr cuts the huge length down to the end of the
  // text, so that field is stored before the loop stops.
  for (size_t start = 0;;) {
    size_t comma = good.find(',', start);
    fields.push_back(good.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  auto join = [](std::vector<std::string> f) {
    std::string out;
    for (size_t i = 0; i < f.size(); ++i) out += (i ? "," : "") + f[i];
    return out;
  };
  // Fields count from 0. A comma inside the new text adds a field: "87,45" in field 33 gives 40.
  auto with = [&](size_t field, const std::string& text) {
    auto f = fields;
    f[field] = text;
    return join(f);
  };
  auto without = [&](size_t field) {
    auto f = fields;
    f.erase(f.begin() + static_cast<long>(field));
    return join(f);
  };
  struct Case {
    std::string stored;
    std::string fault;
  };
  // The number of fields is judged before their content, so the decimal comma is reported as a
  // wrong count and not as a bad number.
  const Case cases[] = {
      {without(38), "it has 38 fields, 39 expected"},
      {good + ",1", "it has 40 fields, 39 expected"},
      {with(30, "abc"), "field 30 \"abc\" is not a whole number"},
      {with(31, "1.5"), "field 31 \"1.5\" is not a whole number"},
      {with(33, "87,45"), "it has 40 fields, 39 expected"},
      {with(37, "9O"), "field 37 \"9O\" is not a decimal number"},
      {"", "it is empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    MyMove::resetProgress();
    MyMove::Item[6] = 1;  // a slot of this run that the damaged text must not overwrite
    storeRecord(*engine, c.stored);
    // All cases share one engine, so a line logged by the case before could otherwise satisfy the
    // checks.
    log.clear();
    enter("Title");
    press("LoadR");
    EXPECT_TRUE(logged("LoadMan=" + c.stored));
    EXPECT_TRUE(logged("LoadMan: saved game is damaged (" + c.fault + "); starting a new game"));
    // The fallback "-" tells a removed key from the empty text that the last case stores.
    EXPECT_EQ(engine->prefs().getString(names::kSaveKey, "-"), c.stored);
    expectNewGame(*this);
    // The good record has 2 in slots Item[6], Item[0] and Tres[0]. None may arrive, even when the
    // fault sits as late as field 37, so the whole text must be checked before anything is taken
    // over.
    EXPECT_EQ(MyMove::Item[6], 1);
    EXPECT_EQ(MyMove::Item[0], 0);
    EXPECT_EQ(MyMove::Tres[0], 0);
  }
}

}  // namespace
}  // namespace kelso::testing
