// The window's settings file: what is saved reads back, and a damaged file is kept aside with
// a message naming what is wrong, never overwritten.
#include "app/window/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "read_file.h"
#include "window/display.h"

namespace kelso::window {
namespace {

namespace fs = std::filesystem;

using kelso::testing::readFile;

// A first load from the new directory gives no warning, so a missing file does not count as
// damage, and the language stays unset until something sets it. saveSettings is given no path, so
// the SettingsFile from loadSettings must itself carry where to write.
TEST(Settings, WhatIsSavedReadsBack) {
  const fs::path dir = test::tempDir("settings");
  SettingsFile fresh = loadSettings(dir);
  EXPECT_TRUE(fresh.warnings.empty());
  EXPECT_FALSE(fresh.settings.language.has_value());
  fresh.settings.language = Language::Japanese;
  fresh.settings.volume = 0.3f;
  saveSettings(fresh);
  SettingsFile back = loadSettings(dir);
  EXPECT_TRUE(back.warnings.empty());
  EXPECT_EQ(back.settings.language, Language::Japanese);
  EXPECT_FLOAT_EQ(back.settings.volume, 0.3f);
}

struct Damaged {
  const char* label;
  const char* bytes;
  const char* problem;  // in the warning
};

class DamagedSettings : public ::testing::TestWithParam<Damaged> {};

// For {"volume": 1.5} the load must fall back to the default volume, give one warning holding both
// "settings.json" and "volume", and leave the same bytes in settings.json.damaged.
TEST_P(DamagedSettings, AreKeptAsideAndTheDefaultsUsed) {
  const fs::path dir = test::tempDir(std::string("settings-") + GetParam().label);
  std::ofstream(dir / "settings.json", std::ios::binary) << GetParam().bytes;
  SettingsFile s = loadSettings(dir);
  EXPECT_FALSE(s.settings.language.has_value());
  EXPECT_FLOAT_EQ(s.settings.volume, Settings{}.volume);
  // Stops the test here on a wrong count, since the next lines read warnings[0].
  ASSERT_EQ(s.warnings.size(), 1u);
  EXPECT_NE(s.warnings[0].find("settings.json"), std::string::npos) << s.warnings[0];
  EXPECT_NE(s.warnings[0].find(GetParam().problem), std::string::npos) << s.warnings[0];
  EXPECT_EQ(readFile(dir / "settings.json.damaged"), GetParam().bytes);

  // Saving afterwards writes a new file and leaves the kept one alone.
  saveSettings(s);
  // A load without warnings shows that the file just saved is well formed.
  EXPECT_TRUE(loadSettings(dir).warnings.empty());
  EXPECT_EQ(readFile(dir / "settings.json.damaged"), GetParam().bytes);
}

// The first entry lacks its closing brace; the others are complete JSON refused for what they
// hold. In the last, the number starts at column 12, after the brace, the eight characters of
// "volume" with its quotes, the colon and the blank. Labels also name the temporary directories,
// so they must differ.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSettings,
    ::testing::Values(Damaged{"not_json", "{\"volume\": 0.5", "parse"}, Damaged{"language", "{\"language\": \"fr\"}", "\"language\""},
                      Damaged{"volume", "{\"volume\": 1.5}", "\"volume\""},
                      Damaged{"unknown", "{\"music\": true}", "unknown entry \"music\""},
                      Damaged{"not_object", "[1, 2]", "expected an object"},
                      Damaged{"huge_number", "{\"volume\": 1e999}", "the number 1e999 is too large at line 1, column 12"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace kelso::window
