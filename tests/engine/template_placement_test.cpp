// A template placed by name in a scene: its children keep their names and fields, its own
// references stay inside each copy, and the rest of the scene can name objects inside it.
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace kelso::testing {
namespace {

TEST_F(EngineTest, PlacedTemplateKeepsChildrenAndTheirReferences) {
  engine.addTemplates(R"({"templates": [
    {"name": "Hero", "tag": "MyTag", "behaviours": [{"class": "Probe", "fields": {"count": 3, "target": "Body"}}],
     "children": [{"name": "Body", "behaviours": [{"class": "Probe", "fields": {"label": "body", "target": "Body"}}]}]}]})",
                      "t.json");
  engine.loadSceneText(R"({"objects": [
    {"name": "Director", "behaviours": [{"class": "Probe", "fields": {"target": "Body"}}],
     "button": {"onClick": [{"target": "Me", "handler": "Poke"}]}},
    {"template": "Hero", "name": "Me", "position": [4, 5, 6]},
    {"template": "Hero", "name": "Other", "position": [40, 5, 6]}]})",
                       "S");
  GameObject me = engine.find("Me");
  ASSERT_TRUE(me.alive());
  EXPECT_EQ(me.tag(), "MyTag");
  EXPECT_EQ(me.position(), (Vec3{4, 5, 6}));
  ASSERT_EQ(me.children().size(), 1u);
  GameObject body = me.child("Body");
  ASSERT_TRUE(body.alive());
  ASSERT_NE(body.behaviour<Probe>(), nullptr);
  EXPECT_EQ(body.behaviour<Probe>()->label, "body");

  // Each copy's own references point into that copy, not the first one built.
  GameObject other = engine.find("Other");
  GameObject otherBody = other.child("Body");
  ASSERT_TRUE(otherBody.alive());
  EXPECT_EQ(me.behaviour<Probe>()->count, 3);
  EXPECT_EQ(me.behaviour<Probe>()->target, body);
  EXPECT_EQ(other.behaviour<Probe>()->target, otherBody);
  EXPECT_EQ(otherBody.behaviour<Probe>()->target, otherBody);

  // An object listed before the placement still resolves a name inside it.
  GameObject dir = engine.find("Director");
  EXPECT_TRUE(dir.behaviour<Probe>()->target == body || dir.behaviour<Probe>()->target == otherBody);
  EXPECT_EQ(dir.behaviour<Probe>()->target.name(), "Body");
  EXPECT_EQ(engine.find(dir.button()->onClick[0].target), me);
}

}  // namespace
}  // namespace kelso::testing
