// Scene blocks: a top-level block of a scene file is handed raw to the reader registered for its
// key, lives as long as its scene, and every wrong entry in it names the file and the entry; a
// class's scene check runs once the scene, fields and blocks, is in.
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace kelso::testing {
namespace {

// A block listing named numbers: {"title": "...", "items": [{"name": "a", "value": 1}, ...]}.
struct Tally final : SceneBlock {
  std::string title;
  std::vector<std::pair<std::string, int>> items;
};

std::unique_ptr<SceneBlock> readTally(const FieldSource& src) {
  auto t = std::make_unique<Tally>();
  for (const std::string& k : src.keys())
    if (k != "title" && k != "items") src.fail("unknown entry \"" + k + "\"");
  t->title = src.get("title").asString();
  if (src.has("items")) {
    const FieldSource& items = src.get("items");
    for (size_t i = 0; i < items.size(); ++i) {
      int v = items.at(i).get("value").asInt();
      if (v < 0) items.at(i).get("value").fail("must not be negative");
      t->items.emplace_back(items.at(i).get("name").asString(), v);
    }
  }
  return t;
}

// Refuses a scene whose tally has fewer items than its own count field.
class TallyCheck : public Behaviour {
 public:
  int least = 0;
  void Check() const {
    const auto* t = dynamic_cast<const Tally*>(world().sceneBlock("tally"));
    if (!t || static_cast<int>(t->items.size()) < least)
      throw DataError("objects: \"" + gameObject().name() + "\" wants " + std::to_string(least) + " items");
  }
};

void registerTally(ClassRegistry& reg) {
  registerProbes(reg);
  reg.addBlock("tally", &readTally);
  reg.add<TallyCheck>("TallyCheck").field("least", &TallyCheck::least).checkScene(&TallyCheck::Check);
}

TEST(SceneBlocks, ReaderGetsTheRawBlockForTheScenesLifetime) {
  Engine e(EngineConfig{});
  registerTally(e.classes());
  e.loadSceneText(R"({"tally": {"title": "coins", "items": [{"name": "a", "value": 3}, {"name": "b", "value": 0}]},
                      "objects": [{"name": "c", "behaviours": [{"class": "TallyCheck", "fields": {"least": 2}}]}]})",
                  "S");
  const auto* t = dynamic_cast<const Tally*>(e.sceneBlock("tally"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->title, "coins");
  EXPECT_EQ(t->items, (std::vector<std::pair<std::string, int>>{{"a", 3}, {"b", 0}}));
  EXPECT_EQ(e.sceneBlock("other"), nullptr);
  // The next scene has its own blocks or none.
  e.loadSceneText(R"({"objects": [{"name": "p"}]})", "T");
  EXPECT_EQ(e.sceneBlock("tally"), nullptr);
}

TEST(SceneBlocks, EveryWrongEntryIsNamed) {
  struct Case {
    const char* scene;
    const char* expect;
  };
  const Case cases[] = {
      {R"({"talley": {"title": "x"}})", "scene: unknown entry \"talley\""},
      {R"({"tally": {"title": "x", "colour": 1}})", "tally: unknown entry \"colour\""},
      {R"({"tally": {"items": []}})", "tally: needs an entry \"title\""},
      {R"({"tally": {"title": 4}})", "tally: title: expected a text, found 4"},
      {R"({"tally": {"title": "x", "items": [{"name": "a", "value": 1}, {"name": "b", "value": 1.5}]}})",
       "tally: items[1]: value: expected a whole number, found 1.5"},
      {R"({"tally": {"title": "x", "items": [{"name": "a", "value": -2}]}})", "tally: items[0]: value: must not be negative"},
      {R"({"tally": {"title": "x", "items": {"name": "a"}}})", "tally: items: expected a list"},
      {R"({"tally": {"title": "x", "items": [{"name": "a", "value": 1}]},
           "objects": [{"name": "c", "behaviours": [{"class": "TallyCheck", "fields": {"least": 2}}]}]})",
       "objects: \"c\" wants 2 items"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Engine e(EngineConfig{});
    registerTally(e.classes());
    try {
      e.loadSceneText(c.scene, "S", "data/scenes/S.json");
      ADD_FAILURE() << "loaded";
    } catch (const DataError& err) {
      const std::string msg = err.what();
      EXPECT_EQ(msg.rfind("data/scenes/S.json: ", 0), 0u) << msg;
      EXPECT_NE(msg.find(c.expect), std::string::npos) << msg;
    }
  }
}

}  // namespace
}  // namespace kelso::testing
