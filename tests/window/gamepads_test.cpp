// A game controller plays as the keys do: through SDL's controller events, on the title, in the
// field and on the pause screen.
#include "app/window/gamepads.h"

#include <gtest/gtest.h>

#include <memory>

#include "state/names.h"
#include "window/front_end_driver.h"

namespace kelso::window {
namespace {

using test::kH;
using test::kW;

// The fixture builds a silent English front end on the title scene, and its helpers turn a press,
// a release or a stick position into an SDL event for the shared driver to send. The play test
// lets frames pass between events and judges the outcome by the hero's position, the tagged sword
// objects and the pause state. When the base set-up skips the test, SetUp returns before it builds
// the front end. The last test checks the button-to-key table directly and needs no front end.
struct GamepadTest : test::FrontEndDriver {
  GamepadTest() : FrontEndDriver("gamepad") {}
  void SetUp() override {
    FrontEndDriver::SetUp();
    if (IsSkipped()) return;
    FrontEndArgs args;
    args.prefsDir = dir;
    args.engine.language = Language::English;
    args.scene = names::kTitleScene;
    args.sound = false;
    fe = std::make_unique<FrontEnd>(std::move(args));
  }
  void button(SDL_GameControllerButton b, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(b);
    send(e);
  }
  void tap(SDL_GameControllerButton b) {
    button(b, true);
    button(b, false);
  }
  void stick(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    send(e);
  }
};

TEST_F(GamepadTest, APadStartsWalksSwingsAndPauses) {
  frames(2);
  tap(SDL_CONTROLLER_BUTTON_A);  // New Game has the focus
  frames(10);
  ASSERT_EQ(fe->engine().sceneName(), "MainField1");
  GameObject hero = fe->engine().find(names::kSwordsman);

  const float x0 = hero.position().x;
  // Axis values are signed 16-bit, so 30000 is about 92 percent of full tilt and the 2000 sent
  // below about 6 percent.
  stick(SDL_CONTROLLER_AXIS_LEFTX, 30000);
  frames(60);
  stick(SDL_CONTROLLER_AXIS_LEFTX, 2000);  // back in the dead zone: he stops
  frames(5);
  const float x1 = hero.position().x;
  EXPECT_GT(x1, x0 + 1) << "the stick does not walk";
  frames(30);
  EXPECT_NEAR(hero.position().x, x1, 0.3f) << "he walks on with the stick let go";

  button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  frames(30);
  button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
  // The check above lets him drift up to 0.3 from x1, so ending more than 0.5 below x1 takes at
  // least 0.2 of movement from the pad itself.
  EXPECT_LT(hero.position().x, x1 - 0.5f) << "the pad's arrows do not walk";

  tap(SDL_CONTROLLER_BUTTON_A);
  frames(3);
  EXPECT_FALSE(fe->engine().collectByTag("ShowdTag").empty()) << "A does not swing the sword";

  tap(SDL_CONTROLLER_BUTTON_START);
  EXPECT_TRUE(fe->paused());
  frames(30);
  tap(SDL_CONTROLLER_BUTTON_A);  // Resume has the focus
  EXPECT_FALSE(fe->paused());
}

TEST(Gamepads, EveryButtonTheGameUsesStandsForAKey) {
  for (int b : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_START,
                SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_BACK})
    EXPECT_FALSE(keysOfButton(b).empty()) << b;
  // The whole list is compared, so B must stand for X and for no second key.
  EXPECT_EQ(keysOfButton(SDL_CONTROLLER_BUTTON_B), std::vector<SDL_Keycode>{SDLK_x});
  EXPECT_TRUE(keysOfButton(SDL_CONTROLLER_BUTTON_GUIDE).empty()) << "the system's own button stays the system's";
}

}  // namespace
}  // namespace kelso::window
