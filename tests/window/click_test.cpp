// The game as a player starts it: the window opens on the title, a click on New Game where the
// button is drawn starts area 1, and the HUD line is on the screen.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/headless/game_engine.h"
#include "app/window/png_io.h"
#include "app/window/widget_layout.h"
#include "platform/components.h"
#include "window/display.h"

namespace kelso::window {
namespace {

using test::kelsoBinary;
using test::runCommand;
using test::tempDir;

struct Place {
  float x = -1, y = -1;
  Rect hud;
};

// Where the title draws its new-game button, and where area 1 draws the HUD line, in a
// 1280 x 720 window, from the scenes themselves.
Place placesOnScreen(const std::string& prefs) {
  Place p;
  headless::GameEngine game = headless::makeGameEngine({}, std::make_unique<FilePrefStore>(prefs));
  game.engine->loadSceneNow("Title");
  UiFrame title = layoutCanvas(game.engine->find("Canvas"), CanvasMap::fit(1280, 720), nullptr);
  for (const ButtonItem& b : title.buttons)
    for (const Button::Binding& bind : b.object.button()->onClick)
      if (bind.handler == "GameStartJ") p.x = b.rect.x + b.rect.w / 2, p.y = b.rect.y + b.rect.h / 2;
  game.engine->loadSceneNow("MainField1");
  GameObject hud = game.engine->find("stText");
  hud.text()->text = "Coin : 3000 : HP : 40 / 40";
  UiFrame field = layoutCanvas(game.engine->find("Canvas"), CanvasMap::fit(1280, 720), nullptr);
  for (const UiFrame::Item& item : field.items)
    if (item.isText && item.text.text == hud.text()->text) p.hud = Rect{item.text.x, item.text.y, 300, item.text.px * 1.4f};
  return p;
}

// Share of the pixels in `r` that are near white, as the HUD's letters are.
double whiteShare(const Image& img, const Rect& r) {
  int white = 0, all = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h) && y < img.height; ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w) && x < img.width; ++x, ++all) {
      const uint8_t* px = &img.rgb[(static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 3];
      if (px[0] > 220 && px[1] > 220 && px[2] > 220) ++white;
    }
  return all ? static_cast<double>(white) / all : 0;
}

TEST(WindowClick, NewGameByMouseStartsAreaOneWithTheHud) {
  KELSO_SKIP_WITHOUT_DISPLAY();
  const std::string dir = tempDir("click");
  const Place place = placesOnScreen(dir + "/layout-prefs");
  ASSERT_GE(place.x, 0) << "the title draws no button bound to GameStartJ (none, hidden, or placed beyond the canvas)";
  ASSERT_GT(place.hud.w, 0) << "area 1 draws no HUD line";

  const std::string cmd = kelsoBinary() + " --prefs " + dir + "/prefs --lang en --seconds 1.5 --click " +
                          std::to_string(static_cast<int>(place.x)) + "," + std::to_string(static_cast<int>(place.y)) + "@0.3 --dump " +
                          dir + "/dump.json --screenshot " + dir + "/shot.png > " + dir + "/log.txt 2> " + dir + "/err.txt";
  ASSERT_EQ(runCommand(cmd), 0) << cmd;
  nlohmann::json dump = nlohmann::json::parse(std::ifstream(dir + "/dump.json"));
  EXPECT_EQ(dump["scene"], "MainField1");
  EXPECT_EQ(dump["hud"].get<std::string>().rfind("Coin : ", 0), 0u) << dump["hud"];
  Image shot = readPng(dir + "/shot.png");
  EXPECT_GT(whiteShare(shot, place.hud), 0.04) << "no HUD letters where the HUD line goes";

  // Without the click the title stays, and that place holds no HUD line.
  const std::string idle = kelsoBinary() + " --prefs " + dir + "/prefs2 --lang en --seconds 1.5 --dump " + dir +
                           "/idle.json --screenshot " + dir + "/idle.png > /dev/null 2>&1";
  ASSERT_EQ(runCommand(idle), 0);
  EXPECT_EQ(nlohmann::json::parse(std::ifstream(dir + "/idle.json"))["scene"], "Title");
  EXPECT_LT(whiteShare(readPng(dir + "/idle.png"), place.hud), 0.01);
}

TEST(WindowClick, ABadOptionIsAUsageError) {
  KELSO_SKIP_WITHOUT_DISPLAY();
  EXPECT_EQ(runCommand(kelsoBinary() + " --click 10,10 > /dev/null 2>&1"), 1);
  EXPECT_EQ(runCommand(kelsoBinary() + " --size 10x10 > /dev/null 2>&1"), 1);
}

}  // namespace
}  // namespace kelso::window
