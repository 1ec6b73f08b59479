// Copies of a template: read once when the templates are checked, each copy has every entry
// of the template, texts in the language of its spawn, and references into itself.
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace kelso::testing {
namespace {

// Holds one example of each entry that the copy test reads back. Its references cross the tree in
// both directions: the root's Probe names Eye, two levels down, and Eye's Probe names Head, its
// own parent. Changing a value here means changing the matching check in
// EveryCopyHasEveryEntryOfItsTemplate.
const char* kFullTemplate = R"({"templates": [{"name": "Full", "tag": "EnemyTag", "scale": [2, 2, 2],
  "rigidbody": {"mass": 3, "kinematic": true, "freeze": ["RotX", "RotZ"], "layer": "EnemyShot"},
  "colliders": [{"shape": "sphere", "radius": 0.25, "trigger": true}, {"size": [1, 2, 3]}],
  "animator": {}, "audio": [{"clip": "hum", "loop": true, "playOnAwake": true}, {"clip": "hit", "volume": 0.5}],
  "particles": {}, "shape": {"kind": "capsule", "color": [1, 0, 0]},
  "text": {"text": {"ja": "にげろ", "en": "Run"}, "fontSize": 30}, "button": {"label": "Go", "onClick": [{"handler": "Poke"}]},
  "behaviours": [{"class": "Probe", "fields": {"count": 2, "numbers": [4, 5], "target": "Eye", "shot": "Full"}},
                 {"class": "FirstProbe", "fields": {"count": 9}}],
  "children": [{"name": "Head", "position": [0, 1, 0], "active": false,
                "children": [{"name": "Eye", "behaviours": [{"class": "Probe", "fields": {"target": "Head"}}]}]},
               {"name": "Tail", "image": {"sprite": "tail"}}]}]})";

// Spawns the template twice after a single check and runs the same list of checks on both copies.
// If building a copy used up or altered what the check had read, the second pass would fail.
TEST_F(EngineTest, EveryCopyHasEveryEntryOfItsTemplate) {
  engine.addTemplates(kFullTemplate, "t.json");
  engine.checkTemplates();
  for (int copy = 0; copy < 2; ++copy) {
    SCOPED_TRACE(copy);
    GameObject o = engine.spawn(engine.templateNamed("Full"), {1, 2, 3}, Quat::yaw(90));
    ASSERT_TRUE(o);
    EXPECT_EQ(o.name(), "Full(Clone)");
    EXPECT_EQ(o.tag(), "EnemyTag");
    EXPECT_EQ(o.position(), Vec3(1, 2, 3));
    ASSERT_NE(o.rigidBody(), nullptr);
    EXPECT_TRUE(o.rigidBody()->kinematic());
    ASSERT_EQ(o.colliders().size(), 2u);
    EXPECT_EQ(o.colliders()[0].shape, ColliderShape::Sphere);
    EXPECT_TRUE(o.colliders()[0].trigger);
    EXPECT_EQ(o.colliders()[1].size, Vec3(1, 2, 3));
    // The template gives "animator" and "particles" as empty objects, and an empty entry must
    // still make its component.
    EXPECT_NE(o.animator(), nullptr);
    ASSERT_EQ(o.audioSources().size(), 2u);
    EXPECT_TRUE(o.audioSources()[0]->isPlaying());
    // The second source has no "playOnAwake", so it must be present yet silent.
    EXPECT_FALSE(o.audioSources()[1]->isPlaying());
    EXPECT_FLOAT_EQ(o.audioSources()[1]->volume, 0.5f);
    ASSERT_NE(o.particles(), nullptr);
    EXPECT_TRUE(o.particles()->isPlaying());
    EXPECT_EQ(engine.shapeHint(o).shape, "capsule");
    EXPECT_TRUE(engine.shapeHint(o).hasColor);
    EXPECT_EQ(o.text()->text, "Run");
    EXPECT_FLOAT_EQ(o.text()->fontSize, 30);
    EXPECT_EQ(o.button()->label, "Go");
    EXPECT_EQ(o.button()->onClick.at(0).handler, "Poke");

    // Behaviours in their order, with their fields; the children in theirs, made after their parent.
    ASSERT_EQ(o.behaviours().size(), 2u);
    EXPECT_EQ(o.behaviours()[0]->className(), "Probe");
    EXPECT_EQ(o.behaviours()[1]->className(), "FirstProbe");
    // The lookup by type must give the first entry, whose count is 2. The FirstProbe with count 9
    // is therefore reached by its index below.
    const Probe* p = o.behaviour<Probe>();
    EXPECT_EQ(p->count, 2);
    EXPECT_EQ(p->numbers, (std::vector<int>{4, 5}));
    EXPECT_EQ(p->shot.name, "Full");
    EXPECT_EQ(static_cast<const Probe*>(o.behaviours()[1])->count, 9);
    GameObject head = o.child("Head"), tail = o.child("Tail");
    ASSERT_TRUE(head && tail);
    GameObject eye = head.child("Eye");
    ASSERT_TRUE(eye);
    // Serials rise in the order of creation, which here is depth first: Full, Head, Eye, Tail.
    // Head's own child is made before Head's sibling.
    EXPECT_LT(o.serial(), head.serial());
    EXPECT_LT(head.serial(), eye.serial());
    EXPECT_LT(eye.serial(), tail.serial());
    EXPECT_FALSE(head.activeSelf());
    EXPECT_EQ(head.localPosition(), Vec3(0, 1, 0));
    EXPECT_EQ(tail.image()->sprite.id, "tail");
    // Eye is built after the root that names it, so the reference can't be settled while the
    // root's entry is being read. Both names also resolve although Head is inactive.
    EXPECT_EQ(p->target, eye);
    EXPECT_EQ(eye.behaviour<Probe>()->target, head);
  }
}

// One checked template serves both languages. The English copy is read only after the switch to
// Japanese, so the test also shows that a language change leaves the texts of an earlier copy
// alone.
TEST_F(EngineTest, ACopysTextsAreInTheLanguageOfItsSpawn) {
  engine.addTemplates(R"({"templates": [{"name": "Sign", "text": {"text": {"ja": "はじめから", "en": "New Game"}},
    "button": {"label": {"ja": "つづき", "en": "Continue"}}, "children": [{"name": "Plain", "text": {"text": "OK"}}]}]})",
                      "t.json");
  engine.checkTemplates();
  GameObject en = engine.spawn(engine.templateNamed("Sign"), {}, {});
  engine.setLanguage(Language::Japanese);
  GameObject ja = engine.spawn(engine.templateNamed("Sign"), {}, {});
  EXPECT_EQ(en.text()->text, "New Game");
  EXPECT_EQ(en.button()->label, "Continue");
  EXPECT_EQ(ja.text()->text, "はじめから");
  EXPECT_EQ(ja.button()->label, "つづき");
  EXPECT_EQ(en.child("Plain").text()->text, "OK");
  EXPECT_EQ(ja.child("Plain").text()->text, "OK");
}

// Each copy holds a child called Body, so several objects of that name are alive at once and a
// search through the whole scene could give another copy's. Both the root and Body itself must end
// up with the Body of their own copy.
TEST_F(EngineTest, EachOfManyCopiesNamesItsOwnObjects) {
  engine.addTemplates(R"({"templates": [{"name": "Pair", "behaviours": [{"class": "Probe", "fields": {"target": "Body"}}],
    "children": [{"name": "Body", "behaviours": [{"class": "Probe", "fields": {"target": "Body"}}]}]}]})",
                      "t.json");
  engine.checkTemplates();
  std::vector<GameObject> copies;
  for (int i = 0; i < 6; ++i) {
    copies.push_back(engine.spawn(engine.templateNamed("Pair"), {float(i), 0, 0}, {}));
    if (i == 2) engine.destroy(copies[0]);  // a gone copy's objects are never named
    engine.frame(0.02f);
  }
  // Copy 0 was destroyed, so the check starts at 1. Copies 1 and 2 were spawned before that,
  // copies 3 to 5 after it.
  for (size_t i = 1; i < copies.size(); ++i) {
    SCOPED_TRACE(i);
    GameObject body = copies[i].child("Body");
    ASSERT_TRUE(body);
    EXPECT_EQ(copies[i].behaviour<Probe>()->target, body);
    EXPECT_EQ(body.behaviour<Probe>()->target, body);
  }
}

// The message is compared whole, so the path to the entry is part of what is tested: file,
// template, then each step down with its index and, for a named child, its name.
TEST(TemplateErrors, AWrongEntryStopsTheCheckNamingFileAndEntry) {
  struct Case {
    const char* tmpl;
    const char* expect;  // the whole message
  };
  const Case cases[] = {
      {R"({"name": "Bad", "colliders": [{"shape": "cone"}]})", R"(t.json: template "Bad": colliders[0]: unknown shape "cone")"},
      {R"({"name": "Bad", "children": [{"name": "Kid", "rigidbody": {"mass": 0}}]})",
       R"(t.json: template "Bad": children[0] "Kid": rigidbody: mass must be above 0)"},
      {R"({"name": "Bad", "text": {"text": {"ja": "x"}}})",
       R"(t.json: template "Bad": text: expected a text or {"ja": ..., "en": ...}, found {"ja":"x"})"},
      {R"({"name": "Bad", "children": [{"template": "Bad"}]})",
       R"(t.json: template "Bad": children[0]: a template copy can only be placed at the top of a scene)"},
      {R"({"name": "Bad", "behaviours": [{"class": "Probe", "fields": [1]}]})",
       R"(t.json: template "Bad": behaviours[0] Probe: "fields" must be an object)"},
      // A wrong field is found once the copy is built, so a wrong entry after it is named first.
      {R"({"name": "Bad", "behaviours": [{"class": "Probe", "fields": {"cnt": 1}}], "children": [{"name": "Kid", "audio": {}}]})",
       R"(t.json: template "Bad": children[0] "Kid": "audio" must be a list)"},
      {R"({"name": "Bad", "behaviours": [{"class": "Probe", "fields": {"numbers": [1, "two"]}}]})",
       R"(t.json: template "Bad": behaviours[0] Probe: field "numbers": expected a whole number, found "two")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tmpl);
    // Every case calls its template "Bad", so each needs an engine of its own. The probes are
    // registered because three cases use the class Probe.
    Engine e(EngineConfig{});
    registerProbes(e.classes());
    EXPECT_EQ(templateCheckError(e, std::string("[") + c.tmpl + "]"), c.expect);
    // Some faults show only once a copy has been built, so a failed check must also leave none of
    // that copy's objects behind.
    EXPECT_EQ(e.objectCount(), 0u);
  }
}

}  // namespace
}  // namespace kelso::testing
