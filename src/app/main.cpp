// kelso: the game. Plain `kelso` opens the window on the title screen; `kelso --headless ...`
// runs without one. Where no display can be opened the window is not possible, so kelso says
// so and plays the headless new-game demo, which prints the engine log.
#include <iostream>
#include <string>
#include <vector>

#include "app/headless/options.h"
#include "app/headless/runner.h"
#include "app/window/window_app.h"

namespace {

using namespace kelso;

// The window's options as a headless run of the demo: what a run without a display plays.
int demo(const window::WindowArgs& w) {
  headless::Options opts = w.run;
  opts.headless = true;
  if (opts.scriptPath.empty()) {
    try {
      opts.scriptPath = headless::demoScript(headless::dataDir()).string();
    } catch (...) {
      return headless::reportFailure(std::cerr);
    }
  }
  return headless::run(opts, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  window::WindowArgs parsed;
  try {
    parsed = window::parseCommandLine(args);
  } catch (const headless::OptionError& e) {
    std::cerr << "kelso: " << e.what() << "\n" << window::usage();
    return headless::kExitUsage;
  }
  if (parsed.run.help) {
    std::cout << window::usage();
    return headless::kExitOk;
  }
  if (parsed.run.headless) return headless::run(parsed.run, std::cout, std::cerr);
  if (std::string why; !window::displayAvailable(why)) {
    if (!parsed.screenshotPath.empty()) {
      std::cerr << "kelso: --screenshot needs a display, and none can be opened (" << why << ")\n";
      return headless::kExitFailure;
    }
    std::cerr << "kelso: no display to open a window on (" << why
              << "); running the headless new-game demo instead (the engine log follows; see README.md)\n";
    return demo(parsed);
  }
  return window::start(parsed);
}
