// Pictures of the real game: the title and area 1 after a new game, against reference images
// in tests/window/reference. After a deliberate change to the scenes or the drawing, run with
// KELSO_UPDATE_REFERENCES=1 to write new references, look at them, and check them in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/window/png_io.h"
#include "window/display.h"

namespace kelso::window {
namespace {

using test::kelsoBinary;
using test::runCommand;
using test::tempDir;

constexpr double kMaxMeanDifference = 4.0;  // of 255, over all channels
// Of 255, in any 40 x 40 tile: a button or a HUD line that is missing or moved shows here,
// although it hardly moves the mean of the whole picture.
constexpr double kMaxTileDifference = 16.0;
constexpr int kTile = 40;
constexpr double kMinSpread = 10.0;  // a blank or one-colour picture has none

const std::string kReferenceDir = std::string(KELSO_SCENARIO_DIR) + "/../window/reference";

double meanDifference(const Image& a, const Image& b) {
  double sum = 0;
  for (size_t i = 0; i < a.rgb.size(); ++i) sum += std::abs(static_cast<int>(a.rgb[i]) - static_cast<int>(b.rgb[i]));
  return sum / static_cast<double>(a.rgb.size());
}

// The largest mean difference of one tile.
double worstTileDifference(const Image& a, const Image& b) {
  double worst = 0;
  for (int ty = 0; ty < a.height; ty += kTile)
    for (int tx = 0; tx < a.width; tx += kTile) {
      double sum = 0;
      int n = 0;
      for (int y = ty; y < std::min(ty + kTile, a.height); ++y)
        for (int x = tx; x < std::min(tx + kTile, a.width); ++x)
          for (int c = 0; c < 3; ++c, ++n) {
            const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(a.width) + static_cast<size_t>(x)) * 3 + static_cast<size_t>(c);
            sum += std::abs(static_cast<int>(a.rgb[i]) - static_cast<int>(b.rgb[i]));
          }
      worst = std::max(worst, sum / n);
    }
  return worst;
}

// `img` with a w x h rectangle in its middle painted over in the far end of each channel.
Image withPatch(Image img, int w, int h) {
  for (int y = (img.height - h) / 2; y < (img.height + h) / 2; ++y)
    for (int x = (img.width - w) / 2; x < (img.width + w) / 2; ++x)
      for (size_t c = 0; c < 3; ++c) {
        uint8_t& v = img.rgb[(static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 3 + c];
        v = v < 128 ? 255 : 0;
      }
  return img;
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
  KELSO_SKIP_WITHOUT_DISPLAY();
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
  EXPECT_LT(worstTileDifference(img, want), kMaxTileDifference) << "a part of the picture changed: compare " << shot << " with " << ref;
}

TEST(WindowScreenshot, TitleMatchesTheReference) {
  checkAgainstReference("title", "--scene Title --lang en --seconds 0.5");
}

TEST(WindowScreenshot, AreaOneAfterANewGameMatchesTheReference) {
  const std::string dir = tempDir("newgame-script");
  std::ofstream(dir + "/start.script") << "0.1 call GameStartJ\n";
  checkAgainstReference("area1", "--scene Title --lang en --script " + dir + "/start.script --seconds 1.5");
}

TEST(WindowScreenshot, TheComparisonTellsDifferentPicturesApart) {
  // Otherwise the tolerance would pass any picture.
  const std::string title = kReferenceDir + "/title.png", area = kReferenceDir + "/area1.png";
  if (!std::filesystem::exists(title) || !std::filesystem::exists(area)) GTEST_SKIP() << "no references yet";
  EXPECT_GT(meanDifference(readPng(title), readPng(area)), 3 * kMaxMeanDifference);
  // Nor a picture that lacks a button-sized part of itself.
  for (const std::string& ref : {title, area}) {
    const Image img = readPng(ref);
    EXPECT_GT(worstTileDifference(img, withPatch(img, 200, 64)), kMaxTileDifference) << ref;
  }
}

}  // namespace
}  // namespace kelso::window
