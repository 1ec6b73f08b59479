// The key bindings: they survive settings.json, a clash swaps the two keys, and a bad entry
// keeps its default without costing the rest of the file.
#include "app/window/key_bindings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/window/settings.h"
#include "read_file.h"
#include "window/display.h"

namespace kelso::window {
namespace {

namespace fs = std::filesystem;

// Checks the bindings in memory first, then through a settings.json written to a temporary
// directory and loaded back. Bindings are addressed by position in boundActions(), so this helper
// finds the position from the action's id and the tests do not depend on the table's order. An
// unknown id records a failure and yields 0, so the calling test carries on with the first action
// instead of stopping.
size_t actionIndex(const std::string& id) {
  for (size_t i = 0; i < boundActions().size(); ++i)
    if (boundActions()[i].id == id) return i;
  ADD_FAILURE() << "no action " << id;
  return 0;
}

TEST(KeyBindings, EveryDefaultKeyIsNamedAndReadsBackFromItsName) {
  for (const BoundAction& a : boundActions()) {
    const std::string name = keyName(a.defaultKey);
    // A key without a name could not be stored as text, so the test stops here before trying to
    // read the name back.
    ASSERT_FALSE(name.empty()) << a.id;
    EXPECT_EQ(keyFromName(name), a.defaultKey) << a.id << ": " << name;
  }
  EXPECT_EQ(keyFromName("Space"), SDLK_SPACE);
  EXPECT_EQ(keyFromName("F5"), SDLK_F5);
  EXPECT_EQ(keyFromName("Hyperdrive"), std::nullopt);
}

TEST(KeyBindings, AKeyTakenByAnotherActionIsSwapped) {
  KeyBindings b;
  const size_t sword = actionIndex("sword"), magic = actionIndex("magic");
  // bind returns the index of the action that held the key. Sword starts on Z and magic on X, so
  // giving X to the sword returns magic's index and moves magic to Z.
  EXPECT_EQ(b.bind(sword, SDLK_x), static_cast<int>(magic));
  EXPECT_EQ(b.actionOf(SDLK_x)->press, "ShowdOn");
  EXPECT_EQ(b.actionOf(SDLK_z)->press, "MagicOn");
  // No action holds A, so bind returns -1 and nothing is swapped. The sword gives up X, which is
  // left without an action, while magic stays on Z.
  EXPECT_EQ(b.bind(sword, SDLK_a), -1);
  EXPECT_EQ(b.actionOf(SDLK_x), nullptr) << "the sword's old key still does something";
  // A pad's sword button (the default Z) follows the sword to its new key.
  EXPECT_EQ(b.fromDefaultKey(SDLK_z), SDLK_a);
  b.reset();
  EXPECT_EQ(b, KeyBindings());
}

TEST(KeyBindings, SurviveSettingsJsonBesideLanguageAndVolume) {
  const fs::path dir = test::tempDir("keys-round-trip");
  SettingsFile s = loadSettings(dir);
  saveSettings(s);
  EXPECT_EQ(kelso::testing::readFile(dir / "settings.json").find("keys"), std::string::npos) << "default keys written out";
  s.settings.language = Language::English;
  s.settings.volume = 0.4f;
  s.settings.keys.bind(actionIndex("sword"), SDLK_SPACE);
  s.settings.keys.bind(actionIndex("pause"), SDLK_p);
  s.settings.keys.bind(actionIndex("walk-left"), SDLK_a);
  saveSettings(s);
  const std::string text = kelso::testing::readFile(dir / "settings.json");
  EXPECT_NE(text.find("\"sword\": \"Space\""), std::string::npos) << text;
  SettingsFile back = loadSettings(dir);
  // The message is evaluated only when the check fails, which means there is at least one warning,
  // so front() is never called on an empty list.
  EXPECT_TRUE(back.warnings.empty()) << back.warnings.front();
  EXPECT_EQ(back.settings.keys, s.settings.keys);
  EXPECT_EQ(back.settings.language, Language::English);
  EXPECT_FLOAT_EQ(back.settings.volume, 0.4f);
}

// One damaged "keys" entry. The label becomes part of both the test's name and its temporary
// directory, so it may hold only letters, digits and underscores.
struct BadKeys {
  const char* label;
  const char* keys;     // the "keys" entry
  const char* problem;  // in the warning
};

class BadKeyEntries : public ::testing::TestWithParam<BadKeys> {};

// The bad entry keeps its default; the good one beside it (select on V), the language and the
// volume are kept, and the file stays where it is.
TEST_P(BadKeyEntries, KeepTheirDefaultsAndTheRestOfTheFile) {
  const fs::path dir = test::tempDir(std::string("keys-") + GetParam().label);
  const std::string bytes = std::string("{\"language\": \"ja\", \"volume\": 0.5, \"keys\": ") + GetParam().keys + "}";
  std::ofstream(dir / "settings.json", std::ios::binary) << bytes;
  SettingsFile s = loadSettings(dir);
  // Exactly one warning is expected, even for the clash, where two entries are at fault. The
  // assertion also guards the indexing of warnings[0] below.
  ASSERT_EQ(s.warnings.size(), 1u);
  EXPECT_NE(s.warnings[0].find("settings.json"), std::string::npos) << s.warnings[0];
  EXPECT_NE(s.warnings[0].find(GetParam().problem), std::string::npos) << s.warnings[0];
  EXPECT_EQ(s.settings.language, Language::Japanese);
  EXPECT_FLOAT_EQ(s.settings.volume, 0.5f);
  // In the clash case both actions ask for Q and neither gets it: sword stays on Z and magic on X.
  EXPECT_EQ(s.settings.keys.keyOf(actionIndex("sword")), SDLK_z);
  EXPECT_EQ(s.settings.keys.keyOf(actionIndex("magic")), SDLK_x);
  // The array in the not_object case has no entry for select, so there is no good neighbour to
  // keep.
  if (std::string(GetParam().label) != "not_object") {
    EXPECT_EQ(s.settings.keys.keyOf(actionIndex("select")), SDLK_v);
  }
  // Loading must not rewrite the file, so a player can still correct the entry by hand.
  EXPECT_EQ(kelso::testing::readFile(dir / "settings.json"), bytes);
  EXPECT_FALSE(fs::exists(dir / "settings.json.damaged"));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, BadKeyEntries,
    ::testing::Values(BadKeys{"unknown_action", R"({"jump": "J", "select": "V"})", "\"jump\": unknown action"},
                      BadKeys{"unknown_key", R"({"sword": "Hyperdrive", "select": "V"})", "unknown key \"Hyperdrive\""},
                      BadKeys{"not_a_name", R"({"sword": 5, "select": "V"})", "\"sword\": expected a key name"},
                      BadKeys{"clash", R"({"sword": "Q", "magic": "Q", "select": "V"})", "given to \"magic\" and \"sword\""},
                      BadKeys{"not_object", R"(["Z"])", "expected an object"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace kelso::window
