#pragma once
// The game in a window: SDL2, OpenGL 3.3 through libepoxy, SDL2_ttf, SDL2 audio.
//
// The options are those of window_options.h.
//
// With --script, --seconds, --record or --screenshot the game advances in frames of 1/60 s of
// game time, so that a seeded run repeats picture for picture and a recording replays headless;
// otherwise the real frame time (at most 0.1 s) drives the game. --seconds ends the run at that
// game time.
#include "app/window/window_options.h"

namespace kelso::window {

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
