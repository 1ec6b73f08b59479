// Templates that extend a base: what is merged, what replaces, what is removed, and the errors.
#include <gtest/gtest.h>

#include "engine/template_data.h"
#include "engine_fixture.h"

namespace kelso::testing {
namespace {

using nlohmann::json;

// The base comes from a later file than its first user: bases resolve once all files are in.
TEST_F(EngineTest, TemplateExtendsItsBaseAcrossFilesAndLevels) {
  engine.addTemplates(R"({"templates": [
    {"name": "Kani", "base": "Slime", "shape": {"color": [1, 0, 0]}},
    {"name": "BigKani", "base": "Kani", "colliders": [{"shape": "sphere", "radius": 2}], "rigidbody": {"drag": null},
     "behaviours": [{"class": "Probe", "fields": {"count": 9}}]}]})",
                      "a.json");
  engine.addTemplates(R"({"templates": [
    {"name": "Body", "tag": "EnemyTag", "rigidbody": {"mass": 2, "drag": 8, "useGravity": false},
     "colliders": [{"shape": "box", "size": [1, 1, 1]}], "audio": [{"clip": "hit"}]},
    {"name": "Slime", "base": "Body", "shape": {"kind": "box", "size": [1, 1, 1], "color": [0, 1, 0]},
     "behaviours": [{"class": "Probe", "fields": {"count": 3, "label": "slime"}}]}]})",
                      "b.json");
  engine.checkTemplates();

  GameObject kani = engine.spawn(engine.templateNamed("Kani"), {}, {});
  EXPECT_EQ(kani.name(), "Kani(Clone)");
  EXPECT_EQ(kani.tag(), "EnemyTag");
  ASSERT_NE(kani.rigidBody(), nullptr);
  EXPECT_FLOAT_EQ(kani.rigidBody()->mass(), 2);
  EXPECT_FLOAT_EQ(kani.rigidBody()->drag(), 8);
  ASSERT_EQ(kani.audioSources().size(), 1u);
  EXPECT_EQ(kani.audioSources()[0]->clip.id, "hit");
  // An object entry merges: the colour is its own, kind and size the base's.
  EXPECT_EQ(engine.shapeHint(kani).shape, "box");
  EXPECT_EQ(engine.shapeHint(kani).color, (Color{1, 0, 0, 1}));
  ASSERT_NE(kani.behaviour<Probe>(), nullptr);
  EXPECT_EQ(kani.behaviour<Probe>()->count, 3);

  // A list replaces the base's whole, and null removes an entry of the base.
  const json& big = engine.templateNamed("BigKani").data->desc;
  EXPECT_FALSE(big.contains("base"));
  EXPECT_EQ(big["name"], "BigKani");
  EXPECT_EQ(big["colliders"], json::parse(R"([{"shape": "sphere", "radius": 2}])"));
  EXPECT_EQ(big["rigidbody"], json::parse(R"({"mass": 2, "useGravity": false})"));
  EXPECT_EQ(big["behaviours"], json::parse(R"([{"class": "Probe", "fields": {"count": 9}}])"));
  EXPECT_EQ(big["shape"]["color"], json::parse("[1, 0, 0]"));
  GameObject b = engine.spawn(engine.templateNamed("BigKani"), {}, {});
  EXPECT_EQ(b.behaviour<Probe>()->label, "");
  EXPECT_FLOAT_EQ(b.rigidBody()->drag(), 0);
}

TEST(TemplateBaseErrors, EachIsNamed) {
  struct Case {
    const char* templates;
    const char* expect;  // part of the message
  };
  const Case cases[] = {
      {R"([{"name": "A", "base": "Nope"}])", "t.json: template \"A\": unknown base template \"Nope\""},
      {R"([{"name": "A", "base": "B"}, {"name": "B", "base": "C"}, {"name": "C", "base": "A"}])",
       "its bases form a cycle: A -> B -> C -> A"},
      {R"([{"name": "A", "base": "A"}])", "template \"A\": its bases form a cycle: A -> A"},
      {R"([{"name": "A", "base": 3}])", "template \"A\": \"base\" must be a template name, found 3"},
      {R"([{"name": "B", "shape": {"kind": "box"}}, {"name": "A", "base": "B", "shape": {"color": null}}])",
       "template \"A\": entry \"shape.color\" is null, but the base has no such entry to remove"},
      // The merged description is checked like any other.
      {R"([{"name": "B", "behaviours": [{"class": "Probe"}]}, {"name": "A", "base": "B", "colour": [1, 1, 1]}])",
       "t.json: template \"A\": unknown entry \"colour\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templates);
    Engine e(EngineConfig{});
    registerProbes(e.classes());
    const std::string error = templateCheckError(e, c.templates);
    EXPECT_NE(error.find(c.expect), std::string::npos) << (error.empty() ? "checked" : error);
  }
}

}  // namespace
}  // namespace kelso::testing
