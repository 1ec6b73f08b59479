// Pictures of the real game in both languages: the title, area 1 after a new game, a sword
// swing, the pause screen, game over and the town's panels and buttons, against reference images in tests/window/reference. After a
// deliberate change to the scenes or the drawing, run with KELSO_UPDATE_REFERENCES=1 to write new references, look at them, and check them
// in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/window/front_end.h"
#include "app/window/gl_target.h"
#include "app/window/png_io.h"
#include "app/window/sdl_window.h"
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

// Compares the picture at `shot` with the reference of that name (or renews the reference).
void compareWithReference(const std::string& name, const std::string& shot) {
  Image img = readPng(shot);
  EXPECT_EQ(img.width, 1280);
  EXPECT_EQ(img.height, 720);
  EXPECT_GT(spread(img), kMinSpread) << "the picture is blank";

  const std::string ref = kReferenceDir + "/" + name + ".png";
  if (const char* update = std::getenv("KELSO_UPDATE_REFERENCES"); update && *update) {
    std::filesystem::create_directories(kReferenceDir);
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

struct Shot {
  const char* name;
  const char* scene;
  const char* script;  // the lines of the input script
  const char* seconds;
  const char* state = "";  // a progress record to start from (--state), when not empty
};

void PrintTo(const Shot& s, std::ostream* os) {
  *os << s.name;
}

const Shot kShots[] = {
    {"title", "Title", "", "0.5"},
    {"area1", "Title", "0.1 call GameStartJ\n", "2.5"},
    // He turns from the ledge on his right to swing over the open field.
    {"fight", "Title",
     "0.1 call GameStartJ\n1.0 warp 140 1 225\n1.1 key Right down\n2.3 key Right up\n2.32 key Left down\n2.36 key Left up\n2.4 call "
     "ShowdOn\n",
     "2.5"},
    {"gameover", "MainField18", "", "1"},
    // The ending's panel and its words, shown by the last scene's timer after 50 s.
    {"ending", "MainField17", "", "51", R"({"Aria": 17, "AriaMove": 1617})"},
    // The town: a townsperson speaking, a counter's offer with its buy button, the daily visitor's
    // three buttons.
    {"townsperson", "Title", "0.1 call GameStartJ\n0.5 warp 21.2 0.71 37.5\n", "1"},
    {"counter", "Title", "0.1 call GameStartJ\n0.5 warp 107.2 0.71 282\n0.8 warp 107.2 0.71 288.7\n", "1.2"},
    {"visitor", "MainField3", "0.3 warp 234.5 0.71 131.6\n", "1", R"({"Aria": 3, "AriaMove": 9993})"},
};

class WindowScreenshots : public ::testing::TestWithParam<std::tuple<Shot, const char*>> {};

// Takes a screenshot with the game binary and compares it with the reference of that name.
TEST_P(WindowScreenshots, MatchTheReference) {
  KELSO_SKIP_WITHOUT_DISPLAY();
  const auto& [shot, lang] = GetParam();
  const std::string name = std::string(shot.name) + "-" + lang;
  const std::string dir = tempDir("shot-" + name);
  std::ofstream(dir + "/input.script") << shot.script;
  std::string state;
  if (*shot.state) {
    std::ofstream(dir + "/state.json") << shot.state;
    state = " --state " + dir + "/state.json";
  }
  const std::string png = dir + "/" + name + ".png";
  const std::string cmd = kelsoBinary() + " --screenshot " + png + " --prefs " + dir + "/prefs --seed 1 --date 04-01 --lang " + lang +
                          " --scene " + shot.scene + " --script " + dir + "/input.script --seconds " + shot.seconds + state + " > " + dir +
                          "/log.txt 2> " + dir + "/err.txt";
  ASSERT_EQ(runCommand(cmd), 0) << cmd;
  compareWithReference(name, png);
}

INSTANTIATE_TEST_SUITE_P(Window, WindowScreenshots, ::testing::Combine(::testing::ValuesIn(kShots), ::testing::Values("en", "ja")),
                         [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param); });

// The pause screen over area 1, opened with Esc as the player does, and its keys page.
TEST(WindowScreenshot, PauseMatchesTheReference) {
  KELSO_SKIP_WITHOUT_DISPLAY();
  for (const bool keysPage : {false, true})
    for (Language lang : {Language::English, Language::Japanese}) {
      const std::string name = std::string(keysPage ? "keys-" : "pause-") + (lang == Language::English ? "en" : "ja");
      const std::string dir = tempDir("shot-" + name);
      SdlWindow win(1280, 720, true, false);
      FrontEndArgs args;
      args.prefsDir = dir;
      args.engine.language = lang;
      args.engine.date = LocalDate{4, 1};
      args.scene = "MainField1";
      args.sound = false;
      FrontEnd fe(std::move(args));
      for (int i = 0; i < 150; ++i) fe.advance(1.0f / 60);
      SDL_Event esc{};
      esc.type = SDL_KEYDOWN;
      esc.key.keysym.sym = SDLK_ESCAPE;
      fe.handle(esc, 1280, 720);
      ASSERT_TRUE(fe.paused());
      if (keysPage) {
        SDL_Event k{};
        k.type = SDL_KEYDOWN;
        for (SDL_Keycode code : {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN}) {
          k.key.keysym.sym = code;
          fe.handle(k, 1280, 720);
        }
      }
      GlTarget target(1280, 720);
      target.bind();
      fe.render(1280, 720);
      writePng(dir + "/" + name + ".png", readPixels(1280, 720));
      compareWithReference(name, dir + "/" + name + ".png");
    }
}

TEST(WindowScreenshot, TheComparisonTellsDifferentPicturesApart) {
  // Otherwise the tolerance would pass any picture.
  const std::string title = kReferenceDir + "/title-en.png", area = kReferenceDir + "/area1-en.png";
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
