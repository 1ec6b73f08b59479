#pragma once
// The command line of the window: the options of every run (app/headless/options.h) and the
// window's own.
//
//   kelso [--scene NAME] [--seed N] [--lang ja|en] [--date MM-DD] [--prefs DIR] [--state FILE]
//         [--script FILE] [--seconds T] [--dump FILE] [--record FILE] [--size WxH] [--fullscreen]
//   kelso --screenshot FILE [the same options]   the frame at game time T (default 1) as PNG
//
// A test-only option, --click X,Y@T[;X,Y@T...], clicks the left mouse button at window pixel
// (X, Y) at each game time T through SDL's own event queue.
#include <string>
#include <vector>

#include "app/headless/options.h"

namespace kelso::window {

struct Click {
  int x = 0, y = 0;
  double time = 0;
};

struct WindowArgs {
  headless::Options run;  // the scene is the title unless --scene names another
  std::string screenshotPath;
  int width = 1280, height = 720;
  bool fullscreen = false;
  std::vector<Click> clicks;
};

// The window's own options, each setting its part of `out`.
std::vector<headless::WindowOption> windowOptions(WindowArgs& out);

// The whole command line, `args` without the program name. Throws headless::OptionError.
WindowArgs parseCommandLine(const std::vector<std::string>& args);

// The usage text of every option, the window's included.
std::string usage();

}  // namespace kelso::window
