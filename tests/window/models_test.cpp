// The composed models: how data/models.json is read, how an object finds its model, and that
// the game's own table gives every enemy, chest, door, save point and exit a figure.
#include "app/window/models.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/headless/game_files.h"
#include "platform/behaviour.h"

namespace kelso::window {
namespace {

// Parses a small table held in memory to check reading, lookup order and error messages, then
// loads the game's own models.json and checks it against the game's templates. Lookups return
// pointers into the table, so the tests compare addresses to tell which figure was chosen, and the
// table must outlive those pointers. In this sample three models are reached by name, by class and
// by tag, and "crate" serves two tags.
const char* kSmall = R"({
  "models": {
    "hero": {"parts": [{"mesh": "sphere", "at": [0, 0.3, 0], "size": [0.5, 0.5, 0.5], "color": [1, 0.8, 0.7]},
                       {"mesh": "box", "size": [0.1, 0.1, 1], "color": "light", "swing": {"turn": [0, 90, 0]}}]},
    "blob": {"facesSwordsman": true, "parts": [{"mesh": "cone", "surface": "glow"}]},
    "crate": {"parts": [{"mesh": "box", "color": "dark"}]}
  },
  "use": {"name": {"Hero": "hero"}, "class": {"Eslme": "blob"}, "tag": {"EnemyTag": "crate", "TresTag": "crate"}}
})";

TEST(Models, PartsAreReadWithTheirPaintSurfaceAndSwing) {
  const ModelTable t = ModelTable::parse(kSmall, "models.json");
  const Model& hero = t.models().at("hero");
  ASSERT_EQ(hero.parts.size(), 2u);
  EXPECT_EQ(hero.parts[0].mesh, MeshKind::Sphere);
  EXPECT_EQ(hero.parts[0].paint, PartPaint::Fixed);
  // The colour in the sample has three numbers, so alpha must default to opaque.
  EXPECT_FLOAT_EQ(hero.parts[0].color.a, 1);
  EXPECT_FLOAT_EQ(hero.parts[0].at.y, 0.3f);
  EXPECT_EQ(hero.parts[1].paint, PartPaint::Light);
  ASSERT_TRUE(hero.parts[1].swingTurn.has_value());
  EXPECT_FALSE(hero.parts[0].swingAt.has_value());
  EXPECT_TRUE(t.models().at("blob").facesSwordsman);
  EXPECT_EQ(t.models().at("blob").parts[0].surface, Surface::Glow);
}

// "P-slime(Clone)" has no name entry, so its class Eslme gives blob before EnemyTag can give
// crate. "P-boss" has no entry for its name or its class and falls through to its tag. The
// "(Clone)" suffix is ignored, so "Hero(Clone)" finds hero, while a bare "(Clone)" matches
// nothing.
TEST(Models, AnObjectFindsItsModelByNameThenClassThenTag) {
  const ModelTable t = ModelTable::parse(kSmall, "models.json");
  const Model* hero = &t.models().at("hero");
  const Model* blob = &t.models().at("blob");
  const Model* crate = &t.models().at("crate");
  struct Case {
    const char *name, *cls, *tag;
    const Model* want;
  } cases[] = {
      {"Hero", "Eslme", "EnemyTag", hero},    {"Hero(Clone)", "", "", hero},    {"P-slime(Clone)", "Eslme", "EnemyTag", blob},
      {"P-boss", "Eboss", "EnemyTag", crate}, {"Chest1", "", "TresTag", crate}, {"Wall", "", "ConstTag", nullptr},
      {"(Clone)", "", "", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(t.find(c.name, c.cls, c.tag), c.want) << c.name << " " << c.cls << " " << c.tag;
}

TEST(Models, AWrongEntryIsNamed) {
  struct Case {
    const char* text;
    const char* says;
  } cases[] = {
      {"{", "models.json"},
      {R"({"models": {"a": {"parts": [{"mesh": "pyramid"}]}}})", "models \"a\" parts[0]: mesh: unknown \"pyramid\""},
      {R"({"models": {"a": {"parts": [{"mesh": "box", "colour": "body"}]}}})", "unknown entry \"colour\""},
      {R"({"models": {"a": {"parts": [{"mesh": "box", "color": "tartan"}]}}})", "color: unknown \"tartan\""},
      {R"({"models": {"a": {"parts": [{"mesh": "box", "at": [1, 2]}]}}})", "expected [x, y, z]"},
      {R"({"models": {"a": {"parts": []}}})", "models \"a\": expected \"parts\""},
      {R"({"models": {"a": {"parts": [{"mesh": "box"}]}}, "use": {"tag": {"EnemyTag": "b"}}})", "use tag \"EnemyTag\": names no model"},
      {R"({"models": {}, "use": {"kind": {}}})", "unknown entry \"kind\""},
  };
  for (const Case& c : cases) {
    try {
      ModelTable::parse(c.text, "models.json");
      // Reached only if parse accepts the bad text, since a DataError jumps straight to the
      // handler.
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const DataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
      // Searching backwards from position 0 can match only at the start, so the message must begin
      // with the file's name.
      EXPECT_EQ(std::string(e.what()).rfind("models.json", 0), 0u) << e.what();
    }
  }
  EXPECT_THROW(ModelTable::load("/nonexistent/models.json"), DataError);
}

// A template's tag and first behaviour class, following its "base" chain.
struct TemplateFacts {
  std::string tag, cls;
};

TEST(Models, TheGameGivesEveryEnemyAndEveryThingToFindAFigure) {
  const std::filesystem::path data = headless::dataDir();
  const ModelTable t = ModelTable::load(data / "models.json");
  std::map<std::string, nlohmann::json> templates;
  for (const auto& f : std::filesystem::directory_iterator(data / "templates")) {
    std::ifstream in(f.path());
    // The last two arguments make a syntax error throw and allow comments in the template files.
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, true, true);
    for (const nlohmann::json& tpl : file["templates"]) templates[tpl["name"]] = tpl;
  }
  // Takes the name by value because it walks up the "base" chain with it. The template nearest the
  // start wins, since a field is filled only while still empty. The limit of 20 steps ends a chain
  // that loops back on itself, and the count check keeps the lookup from adding an empty template
  // for an unknown base.
  auto facts = [&](std::string name) {
    TemplateFacts out;
    for (int depth = 0; depth < 20 && templates.count(name); ++depth) {
      const nlohmann::json& tpl = templates[name];
      if (out.tag.empty() && tpl.contains("tag")) out.tag = tpl["tag"];
      if (out.cls.empty() && tpl.contains("behaviours") && !tpl["behaviours"].empty()) out.cls = tpl["behaviours"][0]["class"];
      if (!tpl.contains("base")) break;
      name = tpl["base"];
    }
    return out;
  };
  int enemies = 0;
  for (const auto& [name, tpl] : templates) {
    const TemplateFacts f = facts(name);
    if (f.tag != "EnemyTag" || f.cls.empty()) continue;
    ++enemies;
    // Looked up under the name with the clone suffix, with tag and class as inherited through the
    // bases.
    const Model* m = t.find(name + "(Clone)", f.cls, f.tag);
    ASSERT_NE(m, nullptr) << name;
    EXPECT_NE(m, t.find("", "", "ConstTag")) << name;
  }
  // Without a minimum count, the loop would pass even if it had found no enemies at all.
  EXPECT_GT(enemies, 20);
  // Each class of enemy its own figure, not the one every unknown enemy gets.
  const Model* anyEnemy = t.find("", "", "EnemyTag");
  // The comparisons below mean something only if this fallback exists. A class without its own
  // entry falls back to the EnemyTag figure, so a forgotten class shows up as an equal pointer.
  ASSERT_NE(anyEnemy, nullptr);
  for (const char* cls : {"Eslme", "Ewood", "Ehaniwa", "Etonbo", "Ecobra", "Ekiman", "Eufo", "Ekinoko", "Ehuwa", "Evazz"})
    EXPECT_NE(t.find("", cls, "EnemyTag"), anyEnemy) << cls;
  for (const char* tag : {"TresTag", "SaveTag", "DoorTag", "IventTag", "CoinTag"}) EXPECT_NE(t.find("", "", tag), nullptr) << tag;
  EXPECT_NE(t.find("Mychar4Act1-7", "", ""), nullptr) << "the swordsman's body";
  // His own magic is not drawn as an enemy's shot.
  EXPECT_NE(t.find("FirePrefM(Clone)", "MagicFire", "Fire"), t.find("EtaPreB(Clone)", "EtamaB", "EnemyTag"));
}

}  // namespace
}  // namespace kelso::window
