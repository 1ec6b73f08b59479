/*
 * Turns SDL controller events into key presses and releases, so the rest of the input path only
 * has to understand keys. The constructor opens the pads already plugged in, and translate opens
 * and closes later ones, keeping handles by SDL instance id. Buttons map straight through a table.
 * The stick is analogue, so its last held state per arrow is remembered and only a change produces
 * a key.
 */
#include "app/window/gamepads.h"

namespace kelso::window {

namespace {

constexpr Sint16 kStickDeadZone = 16000;  // of 32767: half way over before he walks

const std::map<int, std::vector<SDL_Keycode>>& buttons() {
  static const std::map<int, std::vector<SDL_Keycode>> table = {
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {SDLK_LEFT}},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {SDLK_RIGHT}},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, {SDLK_UP}},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {SDLK_DOWN}},
      // The sword first: on the pause screen Enter resumes, and the same press must not swing.
      {SDL_CONTROLLER_BUTTON_A, {SDLK_z, SDLK_RETURN}},
      {SDL_CONTROLLER_BUTTON_B, {SDLK_x}},
      {SDL_CONTROLLER_BUTTON_Y, {SDLK_c}},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {SDLK_1}},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {SDLK_2}},
      {SDL_CONTROLLER_BUTTON_BACK, {SDLK_3}},
      {SDL_CONTROLLER_BUTTON_START, {SDLK_ESCAPE}},
  };
  return table;
}

}  // namespace

// Returns a reference to static storage, so it stays valid; a button without a row, such as X,
// gives an empty list.
const std::vector<SDL_Keycode>& keysOfButton(int button) {
  static const std::vector<SDL_Keycode> none;
  auto it = buttons().find(button);
  return it == buttons().end() ? none : it->second;
}

Gamepads::Gamepads() {
  // Without a controller subsystem the keyboard still plays; nothing to report.
  ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!ready_) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) open(i);
}

Gamepads::~Gamepads() {
  // Pads are closed while the subsystem that owns them is still up.
  for (auto& [id, pad] : open_) SDL_GameControllerClose(pad);
  if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::open(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex))
    open_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
}

std::vector<std::pair<SDL_Keycode, bool>> Gamepads::translate(const SDL_Event& e) {
  std::vector<std::pair<SDL_Keycode, bool>> out;
  switch (e.type) {
    // When a pad is added, which is a device index; when one is removed, it is the instance id
    // that open_ is keyed by.
    case SDL_CONTROLLERDEVICEADDED:
      if (ready_) open(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = open_.find(e.cdevice.which); it != open_.end()) {
        SDL_GameControllerClose(it->second);
        open_.erase(it);
      }
      // A pad pulled out mid-walk lets go of what it held.
      for (auto& [key, held] : stick_)
        if (held) out.emplace_back(key, held = false);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      for (SDL_Keycode k : keysOfButton(e.cbutton.button)) out.emplace_back(k, e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION: {
      const bool x = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX, y = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY;
      if (!x && !y) break;
      // Stick down is positive, as the screen's y.
      const SDL_Keycode low = x ? SDLK_LEFT : SDLK_UP, high = x ? SDLK_RIGHT : SDLK_DOWN;
      // Both directions are checked on every motion. A jump from 20000 to -20000 on x presses
      // Left, then releases Right; exactly 16000 holds neither.
      for (auto [key, want] : {std::pair{low, e.caxis.value < -kStickDeadZone}, std::pair{high, e.caxis.value > kStickDeadZone}}) {
        bool& held = stick_[key];
        if (held != want) out.emplace_back(key, held = want);
      }
      break;
    }
    default:
      break;
  }
  return out;
}

}  // namespace kelso::window
