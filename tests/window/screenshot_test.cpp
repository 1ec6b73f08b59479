// Pictures of the real game: the title and area 1 after a new game, against reference images
// in tests/window/reference. After a deliberate change to the scenes or the drawing, run with
// KELSO_UPDATE_REFERENCES=1 to write new references, look at them, and check them in.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/window/png_io.h"
#include "window/display.h"

namespace kelso::window {
namespace {

using test::ensureDisplay;
using test::kelsoBinary;
using test::runCommand;
using test::tempDir;

constexpr double kMaxMeanDifference = 4.0;  // of 255, over all channels
constexpr double kMinSpread = 10.0;         // a blank or one-colour picture has none

const std::string kReferenceDir = std::string(KELSO_SCENARIO_DIR) + "/../window/reference";

double meanDifference(const Image& a, const Image& b) {
  double sum = 0;
  for (size_t i = 0; i < a.rgb.size(); ++i) sum += std::abs(static_cast<int>(a.rgb[i]) - static_cast<int>(b.rgb[i]));
  return sum / static_cast<double>(a.rgb.size());
}

double spread(const Image& img) {
  double mean = 0, sq = 0;
  for (uint8_t v : img.rgb) mean += v;
  mean /= static_cast<double>(img.rgb.size());
  for (uint8_t v : img.rgb) sq += (v - mean) * (v - mean);
  return std::sqrt(sq / static_cast<double>(img.rgb.size()));
}

// Takes a screenshot with `args` and compares it with the reference of that name.
void checkAgainstReference(const std::string& name, const std::string& args) {
  std::string why;
  if (!ensureDisplay(why)) GTEST_SKIP() << why;
  const std::string dir = tempDir("shot-" + name);
  const std::string shot = dir + "/" + name + ".png";
  const std::string cmd = kelsoBinary() + " --screenshot " + shot + " --prefs " + dir + "/prefs --seed 1 --date 04-01 " + args + " > " +
                          dir + "/log.txt 2> " + dir + "/err.txt";
  ASSERT_EQ(runCommand(cmd), 0) << cmd;
  Image img = readPng(shot);
  EXPECT_EQ(img.width, 1280);
  EXPECT_EQ(img.height, 720);
  EXPECT_GT(spread(img), kMinSpread) << "the picture is blank";

  const std::string ref = kReferenceDir + "/" + name + ".png";
  if (const char* update = std::getenv("KELSO_UPDATE_REFERENCES"); update && *update) {
    std::filesystem::copy_file(shot, ref, std::filesystem::copy_options::overwrite_existing);
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(ref)) << ref << " is missing; KELSO_UPDATE_REFERENCES=1 writes it";
  Image want = readPng(ref);
  ASSERT_EQ(want.width, img.width);
  ASSERT_EQ(want.height, img.height);
  EXPECT_LT(meanDifference(img, want), kMaxMeanDifference) << "compare " << shot << " with " << ref;
}

TEST(WindowScreenshot, TitleMatchesTheReference) {
  checkAgainstReference("title", "--scene Title --lang en --seconds 0.5");
}

TEST(WindowScreenshot, AreaOneAfterANewGameMatchesTheReference) {
  const std::string dir = tempDir("newgame-script");
  std::ofstream(dir + "/start.script") << "0.1 call GameStartJ\n";
  checkAgainstReference("area1", "--scene Title --lang en --script " + dir + "/start.script --seconds 1.5");
}

TEST(WindowScreenshot, TheComparisonTellsTheTwoScenesApart) {
  // Otherwise the tolerance would pass any picture.
  const std::string title = kReferenceDir + "/title.png", area = kReferenceDir + "/area1.png";
  if (!std::filesystem::exists(title) || !std::filesystem::exists(area)) GTEST_SKIP() << "no references yet";
  EXPECT_GT(meanDifference(readPng(title), readPng(area)), 3 * kMaxMeanDifference);
}

}  // namespace
}  // namespace kelso::window
