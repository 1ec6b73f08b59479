#pragma once
// The game as a person plays it, without the window itself: the engine, its drawing, the
// widgets' buttons, the keys, sound, the title, pause and advertisement screens. The window
// loop (window_app.cpp) feeds it SDL events and frame times; screenshots and the benchmark
// drive it the same way.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "app/headless/game_engine.h"
#include "app/headless/recorder.h"
#include "app/headless/script_step.h"
#include "app/window/feedback.h"
#include "app/window/gamepads.h"
#include "app/window/meshes.h"
#include "app/window/models.h"
#include "app/window/overlays.h"
#include "app/window/settings.h"
#include "app/window/sound_player.h"
#include "app/window/storage_notice.h"
#include "app/window/ui_renderer.h"
#include "app/window/world_renderer.h"

namespace kelso::window {

struct FrontEndArgs {
  headless::EngineSetup engine;
  std::filesystem::path prefsDir;  // resolved folder of prefs.json
  std::string scene;
  SettingsFile settings;
  bool sound = true;
};

class FrontEnd {
 public:
  // Needs a current OpenGL 3.3 context. Throws what the engine's loading throws. With a
  // `recorder` (which must outlive it) every input that goes into the engine is recorded, and an
  // advertisement closes by itself as in a headless run, so that the recording replays there.
  explicit FrontEnd(FrontEndArgs args, std::optional<headless::ScriptCursor> script = {}, headless::Recorder* recorder = nullptr);

  // An SDL event, with the size of the drawable the pointer coordinates refer to.
  void handle(const SDL_Event& e, int width, int height);
  // One frame of game time (nothing advances while paused).
  void advance(float dt);
  void render(int width, int height);

  bool quitRequested() const { return quit_; }
  // Where a program cannot end (a page), Quit goes back to the title instead.
  void returnToTitle();
  bool paused() const { return paused_; }
  Engine& engine() { return *game_.engine; }
  const Feedback& feedback() const { return feedback_; }
  // Every text the last render() drew.
  const std::vector<std::string>& textsDrawn() const { return ui_.textsDrawn(); }
  FilePrefStore& prefs() { return *game_.prefs; }
  const StorageNotice& storageNotice() const { return storageNotice_; }

 private:
  // `pointer`: the mouse, or a finger by its id, so that two fingers hold two buttons.
  void pointerDown(int64_t pointer, float x, float y, int width, int height);
  void pointerUp(int64_t pointer, float x, float y, int width, int height);
  void key(SDL_Keycode k, bool down, bool repeat, int width, int height);
  void pauseKey(SDL_Keycode k, bool repeat);
  void keysKey(SDL_Keycode k, bool repeat);
  void keysChoose(int item);
  // Gives `action` the key k (swapping with an action that had it), says so and saves.
  void rebind(size_t action, SDL_Keycode k);
  const KeyBindings& keys() const { return args_.settings.settings.keys; }
  void pauseChoose(const std::string& id, int step);
  void press(GameObject button);
  // The engine's inputs, recorded when recording.
  void setKey(Key k, bool down);
  void call(const std::string& handler);
  bool buttonEnabled(GameObject button) const;
  // Enabled New Game and Continue buttons in view, which the arrows and Enter choose among.
  std::vector<GameObject> menuButtons(int width, int height);
  void saveSettings();
  // Says on stderr and in the window what the store could not write since the last call.
  void reportStorage();
  bool onTitle() const;

  FrontEndArgs args_;
  headless::GameEngine game_;
  std::optional<headless::ScriptCursor> script_;
  headless::Recorder* recorder_;
  ModelTable models_;
  MeshSet meshes_;
  FontCache fonts_;
  WorldRenderer world_;
  UiRenderer ui_;
  Feedback feedback_;
  Gamepads pads_;
  SoundPlayer sound_;
  Language language_;  // the running engine's
  std::string lastScene_;
  size_t prefsWarningsShown_ = 0;
  StorageNotice storageNotice_;

  bool paused_ = false;
  bool quit_ = false;
  PauseView pause_;
  int titleFocus_ = 0;  // among menuButtons()
  // Keys down that hold an action (an arrow, the magic), and which.
  std::map<SDL_Keycode, const KeyAction*> held_;
  // Per pointer that is down: the button under it at button-down, and the release it owes
  // at button-up.
  struct Pointer {
    GameObject pressed;
    std::string release;
  };
  std::map<int64_t, Pointer> pointers_;
};

}  // namespace kelso::window
