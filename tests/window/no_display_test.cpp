// Plain `kelso` where no display can be opened (scripts/play on a server): it says so and
// plays the headless new-game demo instead; a screenshot cannot be taken there and says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "read_file.h"
#include "window/display.h"

namespace kelso::window {
namespace {

using kelso::testing::readFile;

// No DISPLAY at all, or a display number that nothing serves (a stale remote login), where SDL
// would fall back to its invisible offscreen driver: both are no display to kelso.
TEST(NoDisplay, PlainKelsoPlaysTheHeadlessDemo) {
  struct Case {
    const char* label;
    const char* env;
  };
  for (const Case& c : {Case{"unset", "env -u DISPLAY -u WAYLAND_DISPLAY "}, Case{"unserved", "env -u WAYLAND_DISPLAY DISPLAY=:3917 "}}) {
    SCOPED_TRACE(c.label);
    const std::string dir = test::tempDir(std::string("no-display-") + c.label);
    const std::string cmd = c.env + test::kelsoBinary() + " --prefs " + dir + "/prefs --lang en --date 04-01 --seconds 0.5 --dump " + dir +
                            "/dump.json > " + dir + "/out.txt 2> " + dir + "/err.txt";
    ASSERT_EQ(test::runCommand(cmd), 0) << readFile(dir + "/err.txt");
    EXPECT_NE(readFile(dir + "/err.txt").find("no display to open a window on"), std::string::npos) << readFile(dir + "/err.txt");
    EXPECT_EQ(nlohmann::json::parse(std::ifstream(dir + "/dump.json"))["scene"], "MainField1");
  }
}

TEST(NoDisplay, AScreenshotFailsAndSaysWhy) {
  const std::string dir = test::tempDir("no-display-shot");
  const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY " + test::kelsoBinary() + " --prefs " + dir + "/prefs --screenshot " + dir +
                          "/shot.png > /dev/null 2> " + dir + "/err.txt";
  EXPECT_EQ(test::runCommand(cmd), 3);
  EXPECT_NE(readFile(dir + "/err.txt").find("needs a display"), std::string::npos) << readFile(dir + "/err.txt");
  EXPECT_FALSE(std::filesystem::exists(dir + "/shot.png"));
}

}  // namespace
}  // namespace kelso::window
