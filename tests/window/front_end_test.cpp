// The front end driven as a player drives it, through SDL events: keys on the title, in the
// field and on the pause screen, and clicks on the title's buttons.
#include "app/window/front_end.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/window/sdl_window.h"
#include "app/window/widget_layout.h"
#include "platform/components.h"
#include "state/names.h"
#include "window/display.h"

namespace kelso::window {
namespace {

constexpr int kW = 1280, kH = 720;

class FrontEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!test::ensureDisplay(why)) GTEST_SKIP() << why;
    dir = test::tempDir("front-end-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    win = std::make_unique<SdlWindow>(kW, kH, true, false);
  }

  void start() {
    FrontEndArgs args;
    args.prefsDir = dir;
    args.settings = loadSettings(dir);
    args.engine.language = Language::English;
    args.scene = names::kTitleScene;
    args.sound = false;
    fe = std::make_unique<FrontEnd>(std::move(args));
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) fe->advance(1.0f / 60);
  }

  void key(SDL_Keycode k, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    fe->handle(e, kW, kH);
  }

  void tap(SDL_Keycode k) {
    key(k, true);
    key(k, false);
  }

  void click(float x, float y) {
    SDL_Event e{};
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(x);
    e.button.y = static_cast<Sint32>(y);
    e.type = SDL_MOUSEBUTTONDOWN;
    fe->handle(e, kW, kH);
    e.type = SDL_MOUSEBUTTONUP;
    fe->handle(e, kW, kH);
  }

  // The screen rectangle of the title button bound to `handler`.
  Rect titleButton(const std::string& handler) {
    for (const ButtonItem& b : layoutCanvas(fe->engine().find("Canvas"), CanvasMap::fit(kW, kH), nullptr).buttons)
      for (const Button::Binding& bind : b.object.button()->onClick)
        if (bind.handler == handler) return b.rect;
    ADD_FAILURE() << "the title has no button bound to " << handler;
    return {};
  }

  std::string settingsText() {
    std::ifstream in(std::filesystem::path(dir) / "settings.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::string dir;
  std::unique_ptr<SdlWindow> win;
  std::unique_ptr<FrontEnd> fe;
};

TEST_F(FrontEndTest, KeysStartWalkSwingPauseAndQuit) {
  start();
  frames(2);
  tap(SDLK_RETURN);  // New Game has the focus
  frames(10);
  ASSERT_EQ(fe->engine().sceneName(), "MainField1");

  GameObject hero = fe->engine().find(names::kSwordsman);
  const float x0 = hero.position().x;
  key(SDLK_RIGHT, true);
  frames(60);
  key(SDLK_RIGHT, false);
  frames(2);
  EXPECT_GT(hero.position().x, x0 + 1) << "the right arrow does not walk";

  tap(SDLK_z);
  frames(3);
  EXPECT_FALSE(fe->engine().collectByTag("ShowdTag").empty()) << "Z does not swing the sword";

  // Esc stops game time until it is pressed again.
  tap(SDLK_ESCAPE);
  ASSERT_TRUE(fe->paused());
  const double t = fe->engine().time();
  frames(10);
  EXPECT_EQ(fe->engine().time(), t);
  tap(SDLK_ESCAPE);
  frames(1);
  EXPECT_FALSE(fe->paused());
  EXPECT_GT(fe->engine().time(), t);

  // Language (second item): the switch is kept in settings.json, not in the game's store.
  tap(SDLK_ESCAPE);
  tap(SDLK_DOWN);
  tap(SDLK_RETURN);
  EXPECT_EQ(fe->engine().language(), Language::Japanese);
  EXPECT_NE(settingsText().find("\"ja\""), std::string::npos) << settingsText();
  EXPECT_FALSE(fe->prefs().hasKey("language"));

  // Up from the top wraps to Quit.
  tap(SDLK_UP);
  tap(SDLK_UP);
  tap(SDLK_RETURN);
  EXPECT_TRUE(fe->quitRequested());
}

TEST_F(FrontEndTest, ContinueTakesNoClickUntilSomethingIsSaved) {
  start();
  frames(2);
  const Rect cont = titleButton("LoadR");
  ASSERT_TRUE(cont.w > 0 && cont.x >= 0 && cont.y >= 0 && cont.x + cont.w <= kW && cont.y + cont.h <= kH)
      << "Continue is not on the screen: " << cont.x << "," << cont.y;
  click(cont.x + cont.w / 2, cont.y + cont.h / 2);
  frames(10);
  EXPECT_EQ(fe->engine().sceneName(), names::kTitleScene) << "a greyed Continue took the click";

  // Anything under the save key makes it live (a damaged record then starts a new game).
  fe->prefs().setString(names::kSaveKey, "damaged");
  click(cont.x + cont.w / 2, cont.y + cont.h / 2);
  frames(10);
  EXPECT_EQ(fe->engine().sceneName(), "MainField1");
}

}  // namespace
}  // namespace kelso::window
