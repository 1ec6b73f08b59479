// kelso: the game. Plain `kelso` opens the window on the title screen; `kelso --headless ...`
// runs without one. Where no display can be opened the window is not possible, so kelso says
// so and plays the headless new-game demo, which prints the engine log.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/headless/options.h"
#include "app/headless/runner.h"
#include "app/window/window_app.h"

namespace {

using namespace kelso;

// The demo script lives beside the data folder in the source tree.
std::string demoScript() {
  return (std::filesystem::path(KELSO_DATA_DIR).parent_path() / "scripts" / "newgame.script").string();
}

bool given(const std::vector<std::string>& args, const std::string& flag) {
  return std::any_of(args.begin(), args.end(), [&](const std::string& a) { return a == flag || a.rfind(flag + "=", 0) == 0; });
}

int headlessRun(const std::vector<std::string>& args) {
  using namespace headless;
  Options opts;
  try {
    opts = parseOptions(args);
  } catch (const OptionError& e) {
    std::cerr << "kelso: " << e.what() << "\n" << usage();
    return kExitUsage;
  }
  if (opts.help) {
    std::cerr << usage();
    return kExitOk;
  }
  return run(opts, std::cout, std::cerr);
}

// The window's options as a headless run of the demo: what a run without a display plays.
int demo(const window::WindowArgs& w) {
  headless::Options opts;
  opts.headless = true;
  opts.scene = w.scene;
  opts.seconds = w.seconds;
  opts.scriptPath = w.scriptPath.empty() ? demoScript() : w.scriptPath;
  opts.seed = w.seed;
  opts.prefsDir = w.prefsDir;
  opts.language = w.language;
  opts.date = w.date;
  opts.statePath = w.statePath;
  opts.dumpPath = w.dumpPath;
  return headless::run(opts, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (given(args, "--headless") || given(args, "--help")) return headlessRun(args);

  window::WindowArgs parsed;
  try {
    parsed = window::parseArgs(args);
  } catch (const std::invalid_argument& e) {
    std::cerr << "kelso: " << e.what() << "\n" << headless::usage();
    return headless::kExitUsage;
  }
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
