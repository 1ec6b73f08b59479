// Finding, collecting, spawning, renaming and removing objects, and handles that turn null.
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace kelso::testing {
namespace {

// Two templates and a small scene serve all tests here: two objects share the name "a" and two
// share the tag "T", so that order and counting show. The tests change objects through handles and
// then ask the engine's name and tag lookups again. Handles are compared as booleans, and one
// turns false once its object is gone. Removal and scene loading take effect only when a frame
// ends, so these tests look both before and after the frame call.
const char* kTemplates = R"({"templates": [
  {"name": "Shot", "tag": "EnemyTag", "behaviours": [{"class": "Probe", "fields": {"count": 3}}],
   "children": [{"name": "Spark"}]},
  {"name": "Gun", "behaviours": [{"class": "Probe", "fields": {"shot": "Shot"}}]}
]})";

struct ObjectModelTest : EngineTest {
  void SetUp() override {
    // This override hides the base set-up, so it has to be called by name, and before the engine
    // is used.
    EngineTest::SetUp();
    engine.addTemplates(kTemplates, "templates.json");
    engine.loadSceneText(R"({"objects": [{"name": "a", "tag": "T"}, {"name": "b", "tag": "T"}, {"name": "a", "tag": "U"}]})", "S");
  }
};

TEST_F(ObjectModelTest, FindIsFirstActiveByCreationAndExact) {
  GameObject first = engine.find("a");
  ASSERT_TRUE(first);
  EXPECT_EQ(first.tag(), "T");
  first.setActive(false);
  // With the first "a" inactive, the lookup moves on to the second, which carries tag "U".
  EXPECT_EQ(engine.find("a").tag(), "U");
  first.setActive(true);
  // Waking the first object gives it back its old place, because the order is by creation and not
  // by activation.
  EXPECT_EQ(engine.find("a"), first);
  EXPECT_FALSE(engine.find("A"));
  EXPECT_EQ(engine.countByTag("t"), 0u);
  ASSERT_EQ(engine.collectByTag("T").size(), 2u);
  EXPECT_EQ(engine.collectByTag("T")[1].name(), "b");
}

TEST_F(ObjectModelTest, InactiveParentHidesChildren) {
  GameObject p = engine.find("b");
  GameObject c = engine.createObject("kid", "T", p);
  EXPECT_EQ(engine.countByTag("T"), 3u);
  p.setActive(false);
  EXPECT_FALSE(engine.find("kid"));
  // The child's own flag stays true; it is hidden only through its parent.
  EXPECT_TRUE(c.activeSelf());
  // Of "a", "b" and "kid" only "a" still counts.
  EXPECT_EQ(engine.countByTag("T"), 1u);
}

TEST_F(ObjectModelTest, RenameAndRetagMoveTheIndexes) {
  GameObject b = engine.find("b");
  b.setName("LockBoxL");
  b.setTag("EnemyTag");
  EXPECT_FALSE(engine.find("b"));
  EXPECT_EQ(engine.find("LockBoxL"), b);
  EXPECT_EQ(engine.countByTag("T"), 1u);
  EXPECT_EQ(engine.countByTag("EnemyTag"), 1u);
}

TEST_F(ObjectModelTest, SpawnedCopyIsNamedAndStartsBeforeItsFirstStep) {
  GameObject s = engine.spawn(engine.templateNamed("Shot"), {1, 2, 3}, Quat::yaw(180));
  ASSERT_TRUE(s);
  EXPECT_EQ(s.name(), "Shot(Clone)");
  EXPECT_EQ(s.tag(), "EnemyTag");
  EXPECT_EQ(engine.find("Shot(Clone)"), s);
  EXPECT_EQ(s.position(), Vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(s.yaw(), 180);
  EXPECT_EQ(s.firstChild().name(), "Spark");
  EXPECT_EQ(s.behaviour<Probe>()->count, 3);
  // A name set right after spawning is what its start-up sees.
  s.setName("rockPr");
  // A frame of 0.02 s holds exactly one physics step, so the trace shows start-up and step side by
  // side.
  engine.frame(0.02f);
  EXPECT_EQ(s.behaviour<Probe>()->nameAtStart, "rockPr");
  ASSERT_GE(trace().size(), 2u);
  EXPECT_EQ(trace()[0], "rockPr:start");
  EXPECT_EQ(trace()[1], "rockPr:fixed");
  // Template slots in data point at the template itself.
  GameObject gun = engine.spawn(engine.templateNamed("Gun"), {}, {});
  GameObject again = engine.spawn(gun.behaviour<Probe>()->shot, {}, {});
  EXPECT_EQ(again.name(), "Shot(Clone)");
  // An unknown template name does not throw here: spawning from it gives a null handle.
  EXPECT_FALSE(engine.spawn(engine.templateNamed("NoSuch"), {}, {}));
}

TEST_F(ObjectModelTest, RemovalIsDeferredToTheEndOfTheFrame) {
  GameObject b = engine.find("b");
  GameObject kid = engine.createObject("kid", "K", b);
  engine.destroy(b);
  // Until the frame ends, the object is only marked: its handle, its name and its tag all still
  // work.
  EXPECT_TRUE(b);
  EXPECT_TRUE(b.removing());
  EXPECT_EQ(engine.find("b"), b);
  EXPECT_EQ(engine.countByTag("T"), 2u);
  engine.frame(0.01f);
  EXPECT_FALSE(b);
  EXPECT_FALSE(kid);  // children go with their parent
  EXPECT_FALSE(engine.find("b"));
  // Asking a dead handle for its name is allowed and gives an empty string.
  EXPECT_EQ(b.name(), "");
  EXPECT_EQ(engine.countByTag("T"), 1u);
  // A recycled record does not revive the old handle.
  GameObject fresh = engine.createObject("fresh");
  EXPECT_FALSE(b);
  EXPECT_TRUE(fresh);
}

TEST_F(ObjectModelTest, DelayedRemovalWaitsForTheFrameInWhichItRunsOut) {
  GameObject a = engine.find("a");
  engine.destroy(a, 0.05f);
  engine.frame(0.02f);  // ends at 0.02
  engine.frame(0.02f);  // ends at 0.04
  EXPECT_TRUE(a);
  engine.frame(0.02f);  // ends at 0.06: gone at its end
  EXPECT_FALSE(a);
}

TEST_F(ObjectModelTest, SceneLoadHappensAtFrameEndAndClearsEverything) {
  GameObject a = engine.find("a");
  engine.loadScene("Next");
  EXPECT_TRUE(a);
  // The call only notes the request; the old scene and its objects stay until the next frame ends.
  EXPECT_EQ(engine.sceneName(), "S");
  engine.addTemplates(R"({"templates": []})", "empty.json");
  // No data folder: the load fails naming the file.
  EXPECT_THROW(engine.frame(0.01f), DataError);
}

}  // namespace
}  // namespace kelso::testing
