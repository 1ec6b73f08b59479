#pragma once
// Game controllers through SDL's game-controller API, each input turned into the key it stands
// for, so that a pad does whatever that key does on every screen: the stick and the pad's
// arrows walk and choose, A swings the sword (and selects in menus), B casts the magic, Y selects
// the next magic, the shoulder buttons and Back press the first three action buttons in view,
// Start pauses (and resumes).
#include <map>
#include <utility>
#include <vector>

#include <SDL.h>

namespace kelso::window {

// The keys a controller button stands for (A: Z and Enter, whichever the screen takes).
const std::vector<SDL_Keycode>& keysOfButton(int button);

class Gamepads {
 public:
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // The key presses (true) and releases (false) a controller event stands for; opens and
  // closes controllers as they come and go.
  std::vector<std::pair<SDL_Keycode, bool>> translate(const SDL_Event& e);

 private:
  void open(int deviceIndex);
  bool ready_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> open_;
  std::map<SDL_Keycode, bool> stick_;  // arrows the left stick holds
};

}  // namespace kelso::window
