// The save points: a touch saves once, the message says so, a second touch before leaving does
// not save again, and Continue from the title brings the record back to the save point. A save
// that cannot be written says so and keeps the saved game that was there.
#include <algorithm>

#include "engine/prefs/storage_error.h"
#include "town_fixture.h"

namespace kelso::testing {
namespace {

struct SavePointCase {
  int area;
  int arrival;  // the continue code, next to the save point
  Vec3 at;      // where Continue puts him
};
const SavePointCase kSavePoints[] = {
    {1, 9991, {87.45f, 0.7f, 231.07f}},     {2, 9992, {388.87f, 34.5f, 289.46f}}, {3, 9993, {232.73f, 0.2f, 130.34f}},
    {6, 9996, {187.75f, 0.2f, 231.24f}},    {8, 9998, {212.02f, 0.2f, 34.21f}},   {9, 9999, {228.05f, 0.2f, 186.68f}},
    {15, 9915, {244.01f, 23.81f, 126.61f}},
};

struct SavePoints : TownTest {
  long saves() const {
    return std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("STRGET=", 0) == 0; });
  }
  // Walks up to the save point from its -z side and on into it, under the physics.
  void walkIntoSavePoint() {
    GameObject sp = obj("SavePoint");
    ASSERT_TRUE(sp);
    const Vec3 p = sp.position();
    walkTo({p.x, p.y - 0.2f, p.z - 2});
    press("Uon");
    frames(30);
    press("Uoff");
  }
};

TEST_F(SavePoints, EachSavesOnceAndContinueBringsTheGameBack) {
  for (const SavePointCase& c : kSavePoints) {
    SCOPED_TRACE("area " + std::to_string(c.area));
    store = MemoryPrefStore{};
    MyMove::resetProgress();
    MyMove::KenLV = 3;
    MyMove::Money = 12345;
    MyMove::Item[1] = 2;
    MyMove::Tres[3] = 2;
    MyMove::hp = 10;
    MyMove::maxhp = 60;
    boot();
    enterArea(c.area, c.arrival);
    walkIntoSavePoint();
    EXPECT_EQ(saves(), 1);
    EXPECT_TRUE(store.hasKey("svItmTre"));
    EXPECT_EQ(serif(), "HP / MP Complete Recovery! and saved game data.");
    EXPECT_EQ(me().BTfunct, 1000);
    EXPECT_EQ(MyMove::hp, 60);
    const std::string saved = store.getString("svItmTre", "");

    touch(obj("SavePoint"));  // again, before leaving
    EXPECT_EQ(saves(), 1);
    EXPECT_EQ(me().BTfunct, 1000);
    walkTo(obj("SavePoint").position() + Vec3{0, 0, -8});
    EXPECT_EQ(me().BTfunct, 0) << "leaving the save point's volume re-arms it";
    EXPECT_EQ(store.getString("svItmTre", ""), saved);

    // A new launch: Continue from the title.
    MyMove::resetProgress();
    boot();
    engine->loadSceneNow(names::kTitleScene);
    frames(1);
    press("LoadR");
    frames(1);
    EXPECT_EQ(engine->sceneName(), names::fieldScene(c.area));
    EXPECT_EQ(MyMove::Aria, c.area);
    EXPECT_EQ(MyMove::KenLV, 3);
    EXPECT_EQ(MyMove::Money, 12345);
    EXPECT_EQ(MyMove::Item[1], 2);
    EXPECT_EQ(MyMove::Tres[3], 2);
    EXPECT_EQ(MyMove::maxhp, 60);
    EXPECT_LT((hero().position() - c.at).length(), 0.3f);
  }
}

// Fails every write, as a full disk or a read-only folder does.
class FullDisk : public PrefStore {
 public:
  explicit FullDisk(PrefStore& s) : s_(s) {}
  int getInt(const std::string& k, int d) const override { return s_.getInt(k, d); }
  std::string getString(const std::string& k, const std::string& d) const override { return s_.getString(k, d); }
  bool hasKey(const std::string& k) const override { return s_.hasKey(k); }
  void setInt(const std::string&, int) override { throw StorageError("no space left on the device"); }
  void setString(const std::string&, const std::string&) override { throw StorageError("no space left on the device"); }

 private:
  PrefStore& s_;
};

TEST_F(SavePoints, ASaveThatCannotBeWrittenSaysSoAndKeepsTheSavedGame) {
  for (Language lang : {Language::Japanese, Language::English}) {
    store = MemoryPrefStore{};
    store.setString("svItmTre", "the game saved before");
    store.setInt("SVday", 5);
    MyMove::resetProgress();
    boot(lang);
    // The same engine, over a store that refuses every write.
    EngineConfig cfg;
    cfg.dataDir = KELSO_DATA_DIR;
    cfg.language = lang;
    cfg.date = {4, 1};
    cfg.prefs = std::make_unique<FullDisk>(store);
    cfg.logSink = [this](const std::string& line) { log.push_back(line); };
    engine = std::make_unique<Engine>(std::move(cfg));
    registerGameClasses(engine->classes());
    engine->loadTemplates();
    enterArea(1, 9991);
    walkIntoSavePoint();
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(serif(), lang == Language::Japanese ? "データをセーブできませんでした。\n前のセーブデータはそのまま残っています。"
                                                  : "The game could not be saved.\nYour previous saved game is kept as it was.");
    EXPECT_TRUE(logged("SaveR: the game could not be saved (no space left on the device)"));
    EXPECT_EQ(store.getString("svItmTre", ""), "the game saved before");
  }
}

}  // namespace
}  // namespace kelso::testing
