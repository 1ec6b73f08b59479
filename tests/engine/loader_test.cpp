// Scene and template files: every kind of field value, and errors that name file and entry.
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace kelso::testing {
namespace {

// Scene and template JSON goes in as text, and the tests read back either the finished objects or
// the message of the DataError thrown. Templates are registered before a scene that names them,
// since a scene's reference to an unknown template is an error. The error cases each build an
// engine of their own and register the probe classes first, so that a "Probe" entry gets as far as
// its fields. The last test follows the level section of a scene through to the placed boxes.
TEST_F(EngineTest, FieldsOfEveryKindComeFromData) {
  engine.addTemplates(R"({"templates": [{"name": "Shot"}]})", "t.json");
  engine.loadSceneText(R"({"objects": [
    {"name": "p", "tag": "MyTag", "position": [1, 2, 3], "rotation": [0, 90, 0],
     "text": {"text": {"ja": "はじめから", "en": "New Game"}, "color": [1, 0, 0]},
     "button": {"label": "Go", "onClick": [{"target": "p", "handler": "Poke"}]},
     "animator": {}, "audio": [{"clip": "a"}, {"clip": "b"}], "image": {"sprite": "pic"},
     "behaviours": [{"class": "Probe", "fields": {"count": 4, "speed": 2.5, "flag": true, "label": "x",
       "shot": "Shot", "target": "q", "numbers": [1, 2], "pictures": ["s0", "s1"]}}]},
    {"name": "q"}]})",
                       "S");
  GameObject p = engine.find("p");
  Probe* b = p.behaviour<Probe>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->count, 4);
  EXPECT_FLOAT_EQ(b->speed, 2.5f);
  EXPECT_TRUE(b->flag);
  EXPECT_EQ(b->label, "x");
  EXPECT_EQ(b->shot.name, "Shot");
  EXPECT_EQ(b->target, engine.find("q"));
  EXPECT_EQ(b->numbers, (std::vector<int>{1, 2}));
  ASSERT_EQ(b->pictures.size(), 2u);
  EXPECT_EQ(b->pictures[1].id, "s1");
  EXPECT_EQ(p.text()->text, "New Game");
  EXPECT_EQ(p.text()->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(p.button()->onClick[0].handler, "Poke");
  ASSERT_EQ(p.audioSources().size(), 2u);
  EXPECT_EQ(p.audioSources()[1]->clip.id, "b");
  EXPECT_FLOAT_EQ(p.yaw(), 90);
}

// Each message is checked twice: it must begin with the file name handed to the loader, and it
// must contain the text that points at the wrong entry.
TEST(LoaderErrors, EveryWrongEntryIsNamed) {
  struct Case {
    const char* scene;
    const char* expect;  // part of the message
  };
  const Case cases[] = {
      {R"({"objects": [{"name": "p", "behaviours": [{"class": "Nope"}]}]})",
       "objects[0] \"p\": behaviours[0]: unknown behaviour class \"Nope\""},
      {R"({"objects": [{"name": "p", "behaviours": [{"class": "Probe", "fields": {"cnt": 1}}]}]})",
       "field \"cnt\": class Probe has no such field"},
      {R"({"objects": [{"name": "p", "behaviours": [{"class": "Probe", "fields": {"count": 1.5}}]}]})",
       "field \"count\": expected a whole number"},
      {R"({"objects": [{"name": "p", "behaviours": [{"class": "Probe", "fields": {"speed": "fast"}}]}]})",
       "field \"speed\": expected a number"},
      {R"({"objects": [{"name": "p", "behaviours": [{"class": "Probe", "fields": {"shot": "Nope"}}]}]})", "unknown template \"Nope\""},
      {R"({"objects": [{"name": "p", "behaviours": [{"class": "Probe", "fields": {"target": "ghost"}}]}]})", "unknown object \"ghost\""},
      {R"({"objects": [{"name": "p", "behaviours": [{"class": "Probe", "fields": {"numbers": 3}}]}]})", "expected a list"},
      {R"({"objects": [{"name": "p", "colour": [1, 1, 1]}]})", "objects[0] \"p\": unknown entry \"colour\""},
      {R"({"objects": [{"name": "p", "position": [1, 2]}]})", "expected [x, y, z]"},
      {R"({"objects": [{"template": "Nope"}]})", "unknown template \"Nope\""},
      {R"({"objects": [{"tag": "x"}]})", "an object needs a \"name\""},
      {R"({"objects": [{"name": "p", "colliders": [{"shape": "cone"}]}]})", "colliders[0]: unknown shape \"cone\""},
      {R"({"objects": [{"name": "p", "rigidbody": {"freeze": ["PosW"]}}]})", "unknown freeze axis"},
      {R"({"objects": [ {"name": "p"} )", "not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // A fresh engine per case keeps whatever a broken-off load left behind out of the next one.
    EngineConfig cfg;
    Engine e(std::move(cfg));
    registerProbes(e.classes());
    try {
      e.loadSceneText(c.scene, "S", "data/scenes/S.json");
      // Reached only if the load did not throw; the failure is recorded and the remaining cases
      // still run.
      ADD_FAILURE() << "loaded";
    } catch (const DataError& err) {
      std::string msg = err.what();
      // rfind with start 0 can match only at the beginning, so this reads as "starts with".
      EXPECT_EQ(msg.rfind("data/scenes/S.json: ", 0), 0u) << msg;
      EXPECT_NE(msg.find(c.expect), std::string::npos) << msg;
    }
  }
}

// Adding the template does not throw although its bool field holds the number 1; the fault comes
// out when checkTemplates runs.
TEST(LoaderErrors, BadTemplateIsNamedWhenChecked) {
  Engine e(EngineConfig{});
  registerProbes(e.classes());
  e.addTemplates(R"({"templates": [{"name": "Bad", "behaviours": [{"class": "Probe", "fields": {"flag": 1}}]}]})", "data/templates/t.json");
  try {
    e.checkTemplates();
    ADD_FAILURE() << "checked";
  } catch (const DataError& err) {
    EXPECT_NE(std::string(err.what())
                  .find("data/templates/t.json: template \"Bad\": behaviours[0] Probe: field \"flag\": expected true or false"),
              std::string::npos)
        << err.what();
  }
  // The check leaves nothing behind.
  EXPECT_EQ(e.objectCount(), 0u);
  // A template name can be taken once only, even when the second entry comes from another file.
  EXPECT_THROW(e.addTemplates(R"({"templates": [{"name": "Bad"}]})", "again.json"), DataError);
}

// Cells are 50 wide, so cell 1,0,2 spans x 50 to 100 and z 100 to 150, with its centre at 75, 125.
// The ground's centre lies 0.5 below the floor height: floor 0 gives -0.5 and floor 24.5 gives 24.
TEST_F(EngineTest, LevelRoomsExpandIntoGroundAndWalls) {
  engine.loadSceneText(R"({"level": {"rooms": [{"cell": [1, 0, 2], "walls": "ne"}, {"cell": [0, 1, 0], "floor": 24.5}]}})", "S");
  auto ground = engine.collectByTag("GraundTag");
  ASSERT_EQ(ground.size(), 2u);
  EXPECT_EQ(ground[0].position(), Vec3(75, -0.5f, 125));
  EXPECT_EQ(ground[1].position(), Vec3(25, 24, 25));
  auto walls = engine.collectByTag("ConstTag");
  // Only the first room asks for walls. Each one's centre lies half a unit inside the cell's edge,
  // at z 149.5 for "n" and x 99.5 for "e".
  ASSERT_EQ(walls.size(), 2u);
  EXPECT_EQ(walls[0].position(), Vec3(75, 11.5f, 149.5f));
  EXPECT_EQ(walls[1].position(), Vec3(99.5f, 11.5f, 125));
}

}  // namespace
}  // namespace kelso::testing
