// The front end driven as a player drives it, through SDL events: keys on the title, in the
// field and on the pause screen, and clicks on the title's buttons.
#include "app/window/front_end.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/window/keys_page.h"
#include "app/window/overlays.h"
#include "app/window/widget_layout.h"
#include "engine/prefs/storage_error.h"
#include "platform/components.h"
#include "read_file.h"
#include "state/names.h"
#include "window/front_end_driver.h"

namespace kelso::window {
namespace {

using test::kH;
using test::kW;

class FrontEndTest : public test::FrontEndDriver {
 protected:
  FrontEndTest() : FrontEndDriver("front-end") {}

  void start(const std::string& scene = names::kTitleScene) {
    FrontEndArgs args;
    args.prefsDir = dir;
    args.settings = loadSettings(dir);
    args.engine.language = Language::English;
    args.scene = scene;
    args.sound = false;
    fe = std::make_unique<FrontEnd>(std::move(args));
  }

  void mouse(const Rect& r, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(r.x + r.w / 2);
    e.button.y = static_cast<Sint32>(r.y + r.h / 2);
    send(e);
  }

  void finger(SDL_FingerID id, const Rect& r, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
    e.tfinger.fingerId = id;
    e.tfinger.x = (r.x + r.w / 2) / kW;
    e.tfinger.y = (r.y + r.h / 2) / kH;
    send(e);
  }

  void click(const Rect& r) {
    mouse(r, true);
    mouse(r, false);
  }

  // The screen rectangle of the button bound to `handler`, which must be on the screen.
  Rect buttonFor(const std::string& handler) {
    for (const ButtonItem& b : layoutCanvas(fe->engine().find("Canvas"), CanvasMap::fit(kW, kH), nullptr).buttons)
      for (const Button::Binding& bind : b.object.button()->onClick)
        if (bind.handler == handler) {
          const Rect& r = b.rect;
          EXPECT_TRUE(r.w > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= kW && r.y + r.h <= kH)
              << "the button for " << handler << " is not on the screen: " << r.x << "," << r.y;
          return r;
        }
    ADD_FAILURE() << "no button in view is bound to " << handler;
    return {};
  }

  std::string settingsText() { return kelso::testing::readFile(std::filesystem::path(dir) / "settings.json"); }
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

  // An arrow let go during the pause does not leave him walking after it.
  key(SDLK_RIGHT, true);
  frames(20);
  tap(SDLK_ESCAPE);
  key(SDLK_RIGHT, false);
  tap(SDLK_ESCAPE);
  frames(2);
  const float stopped = hero.position().x;
  frames(30);
  EXPECT_NEAR(hero.position().x, stopped, 0.05f) << "the arrow released during the pause stayed held";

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

bool drew(FrontEnd& fe, const std::string& text) {
  fe.render(kW, kH);
  const auto& texts = fe.textsDrawn();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The keys page, reached as the player does: the sword moved to A swings there and no longer
// on Z; Esc leaves a key as it was; Defaults (a click) brings Z back, and the file follows.
TEST_F(FrontEndTest, TheSwordMovesToAnotherKeyInThePauseMenu) {
  start();
  frames(2);
  tap(SDLK_RETURN);
  frames(10);
  ASSERT_EQ(fe->engine().sceneName(), "MainField1");

  tap(SDLK_ESCAPE);
  for (int i = 0; i < 3; ++i) tap(SDLK_DOWN);  // resume, language, volume, keys
  tap(SDLK_RETURN);
  ASSERT_TRUE(drew(*fe, "Sword: Z"));
  for (int i = 0; i < 5; ++i) tap(SDLK_DOWN);  // walk x4, sword, magic
  tap(SDLK_RETURN);
  EXPECT_TRUE(drew(*fe, "Press the new key (Esc cancels)"));
  tap(SDLK_ESCAPE);
  EXPECT_TRUE(drew(*fe, "Nothing changed"));
  EXPECT_TRUE(drew(*fe, "Magic: X"));
  tap(SDLK_UP);
  tap(SDLK_RETURN);
  tap(SDLK_a);
  EXPECT_TRUE(drew(*fe, "Sword: A"));
  EXPECT_NE(settingsText().find("\"sword\": \"A\""), std::string::npos) << settingsText();
  tap(SDLK_ESCAPE);  // back to the menu
  tap(SDLK_ESCAPE);  // and to the game
  frames(2);
  ASSERT_FALSE(fe->paused());

  tap(SDLK_z);
  frames(3);
  EXPECT_TRUE(fe->engine().collectByTag("ShowdTag").empty()) << "Z still swings the sword";
  tap(SDLK_a);
  frames(3);
  EXPECT_FALSE(fe->engine().collectByTag("ShowdTag").empty()) << "A does not swing the sword";

  tap(SDLK_ESCAPE);
  for (int i = 0; i < 3; ++i) tap(SDLK_DOWN);
  tap(SDLK_RETURN);
  const std::vector<MenuItem> items = keysPageItems(PauseView{}, KeyBindings{}, CanvasMap::fit(kW, kH));
  click(items[boundActions().size()].rect);
  EXPECT_TRUE(drew(*fe, "Sword: Z"));
  EXPECT_EQ(settingsText().find("keys"), std::string::npos) << settingsText();
}

TEST_F(FrontEndTest, ContinueTakesNoClickUntilSomethingIsSaved) {
  start();
  frames(2);
  const Rect cont = buttonFor("LoadR");
  ASSERT_FALSE(HasFailure());
  click(cont);
  frames(10);
  EXPECT_EQ(fe->engine().sceneName(), names::kTitleScene) << "a greyed Continue took the click";

  // Anything under the save key makes it live (a damaged record then starts a new game).
  fe->prefs().setString(names::kSaveKey, "damaged");
  click(cont);
  frames(10);
  EXPECT_EQ(fe->engine().sceneName(), "MainField1");
}

// A save that cannot reach the disk: the player reads so at the foot of the window, the play
// goes on, and the stored file stays as it was.
TEST_F(FrontEndTest, AStoreThatCannotBeWrittenIsShownInTheWindow) {
  const std::filesystem::path prefs = std::filesystem::path(dir) / "prefs.json";
  // The daily visitor has come today (1 January: day value 2), so entering the field writes nothing.
  const std::string stored = "{\n  \"ints\": {\n    \"SVday\": 2\n  },\n  \"strings\": {}\n}\n";
  std::ofstream(prefs) << stored;
  std::filesystem::create_directory(std::filesystem::path(dir) / "prefs.json.tmp");  // no temporary file can be made
  start();
  tap(SDLK_RETURN);
  frames(10);
  ASSERT_EQ(fe->engine().sceneName(), "MainField1");
  EXPECT_FALSE(fe->storageNotice().visible());
  // As the game's saves do: the failure is caught and logged, and the play goes on.
  EXPECT_THROW(fe->prefs().setString(names::kSaveKey, "saved"), StorageError);
  frames(1);
  EXPECT_TRUE(fe->storageNotice().visible());
  EXPECT_NE(fe->storageNotice().detail().find(prefs.string()), std::string::npos) << fe->storageNotice().detail();
  fe->render(kW, kH);
  frames(11 * 60);
  EXPECT_FALSE(fe->storageNotice().visible()) << "the line stays for good";
  EXPECT_EQ(kelso::testing::readFile(prefs), stored);
}

TEST_F(FrontEndTest, TheMouseStartsAndTheDirectionPadWalksWhileHeld) {
  start();
  frames(2);
  click(buttonFor("GameStartJ"));
  frames(10);
  ASSERT_EQ(fe->engine().sceneName(), "MainField1");

  GameObject hero = fe->engine().find(names::kSwordsman);
  const Rect right = buttonFor("Ron");
  ASSERT_FALSE(HasFailure());
  const float x0 = hero.position().x;
  mouse(right, true);
  frames(60);
  EXPECT_GT(hero.position().x, x0 + 1) << "holding the right button does not walk";
  mouse(right, false);  // the release stops him dead
  frames(2);
  const float x1 = hero.position().x;
  frames(30);
  EXPECT_NEAR(hero.position().x, x1, 0.05f) << "he walks on after the button is let go";

  // Two fingers hold two buttons; each lift releases its own.
  const Rect up = buttonFor("Uon");
  finger(1, right, true);
  finger(2, up, true);
  frames(30);
  finger(1, right, false);
  finger(2, up, false);
  frames(2);
  const Vec3 still = hero.position();
  frames(30);
  EXPECT_NEAR(hero.position().x, still.x, 0.05f) << "a button stayed held after both fingers lifted";
  EXPECT_NEAR(hero.position().z, still.z, 0.05f) << "a button stayed held after both fingers lifted";
}

// The run button drives the body's run animation: its press one "RunTrigger", its release one
// "RunEndTrigger".
TEST_F(FrontEndTest, TheRunButtonStartsAndEndsTheRunAnimation) {
  start("MainField1");
  frames(2);
  Animator* body = fe->engine().find(names::kBodyModel).animator();
  ASSERT_NE(body, nullptr);
  const Rect run = buttonFor("Losita");
  ASSERT_FALSE(HasFailure());
  const int runs = body->triggerCount("RunTrigger"), ends = body->triggerCount("RunEndTrigger");
  mouse(run, true);
  frames(10);
  EXPECT_EQ(body->triggerCount("RunTrigger"), runs + 1);
  mouse(run, false);
  frames(2);
  EXPECT_EQ(body->triggerCount("RunEndTrigger"), ends + 1);
  EXPECT_EQ(body->triggerCount("RunTrigger"), runs + 1);
}

TEST_F(FrontEndTest, AnAdvertisementStaysUpUntilItsCardIsClosedWhileTheGameGoesOn) {
  start("MainField1");
  std::shared_ptr<Interstitial> ad = fe->engine().ads().createInterstitial("test-unit");
  ad->load(AdRequest{""});
  frames(40);
  ASSERT_TRUE(ad->isLoaded());
  ad->show();
  GameObject hero = fe->engine().find(names::kSwordsman);
  const float x0 = hero.position().x;
  const double t0 = fe->engine().time();
  key(SDLK_RIGHT, true);  // the card has the keys, not the swordsman
  frames(240);
  key(SDLK_RIGHT, false);
  EXPECT_TRUE(ad->showing()) << "the card went away by itself";
  EXPECT_GT(fe->engine().time(), t0 + 3.9);
  EXPECT_NEAR(hero.position().x, x0, 0.05f);

  const std::vector<MenuItem> card = adItems(Language::English, CanvasMap::fit(kW, kH));
  ASSERT_EQ(card.size(), 1u);
  click(card.front().rect);
  frames(1);
  EXPECT_FALSE(ad->showing());
}

}  // namespace
}  // namespace kelso::window
