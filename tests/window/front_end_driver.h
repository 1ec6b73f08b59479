#pragma once
// A front end in a hidden window, driven through SDL events as a player drives it. A test
// makes the front end itself (with the arguments it needs) after SetUp.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <SDL.h>

#include "app/window/front_end.h"
#include "app/window/sdl_window.h"
#include "window/display.h"

namespace kelso::window::test {

// The window's size.
inline constexpr int kW = 1280, kH = 720;

class FrontEndDriver : public ::testing::Test {
 protected:
  // `label` names the test's own temporary folder, `dir`.
  explicit FrontEndDriver(std::string label) : label_(std::move(label)) {}

  void SetUp() override {
    KELSO_SKIP_WITHOUT_DISPLAY();
    dir = tempDir(label_ + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    win = std::make_unique<SdlWindow>(kW, kH, true, false);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) fe->advance(1.0f / 60);
  }

  void send(const SDL_Event& e) { fe->handle(e, kW, kH); }

  void key(SDL_Keycode k, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    send(e);
  }

  void tap(SDL_Keycode k) {
    key(k, true);
    key(k, false);
  }

  std::string dir;
  std::unique_ptr<SdlWindow> win;
  std::unique_ptr<FrontEnd> fe;

 private:
  std::string label_;
};

}  // namespace kelso::window::test
