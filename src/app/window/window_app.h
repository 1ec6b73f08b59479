#pragma once
// The game in a window: SDL2, OpenGL 3.3 through libepoxy, SDL2_ttf, SDL2 audio.
//
//   kelso [--scene NAME] [--seed N] [--lang ja|en] [--date MM-DD] [--prefs DIR] [--state FILE]
//         [--script FILE] [--seconds T] [--size WxH] [--fullscreen] [--dump FILE]
//   kelso --screenshot FILE [the same options]   the frame at game time T (default 1) as PNG
//
// With --script, --seconds or --screenshot every frame is 1/60 s of game time, so a seeded run
// repeats picture for picture; otherwise the real frame time (at most 0.1 s) drives the game.
// --seconds ends the run at that game time. A test-only option, --click X,Y@T, clicks the
// left mouse button at window pixel (X, Y) at game time T through SDL's own event queue.
#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace kelso::window {

struct Click {
  int x = 0, y = 0;
  double time = 0;
};

struct WindowArgs {
  std::string scene = "Title";
  uint64_t seed = 1;
  std::optional<Language> language;  // unset: the settings file, then the system language
  std::optional<LocalDate> date;
  std::string prefsDir;
  std::string statePath;
  std::string scriptPath;
  std::optional<double> seconds;
  std::string screenshotPath;
  std::string dumpPath;
  int width = 1280, height = 720;
  bool fullscreen = false;
  std::vector<Click> clicks;
};

// Throws std::invalid_argument naming the option. `args` excludes the program name.
WindowArgs parseArgs(const std::vector<std::string>& args);

// Whether a display can be opened: DISPLAY or WAYLAND_DISPLAY set and SDL's video starts on a
// driver that shows a window (x11, wayland). SDL falls back to its invisible offscreen driver
// when the display does not answer, and a game nobody sees is no window. Otherwise `why` says
// what is missing.
bool displayAvailable(std::string& why);

// Exit codes as the headless runner's.
int run(const WindowArgs& args);
// `run` for a screenshot: renders offscreen at args.width x args.height.
int screenshot(const WindowArgs& args);

// `kelso` without --headless, once a display is known to be there: runs the window or takes
// the screenshot.
int start(const WindowArgs& args);

}  // namespace kelso::window
