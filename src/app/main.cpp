// kelso: the game. `kelso --headless ...` runs it without a window; until the window front end
// exists, plain `kelso` runs the headless new-game demo so that there is something to watch.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/headless/options.h"
#include "app/headless/runner.h"
#include "state/names.h"

namespace {

// The demo script lives beside the data folder in the source tree.
std::string demoScript() {
  return (std::filesystem::path(KELSO_DATA_DIR).parent_path() / "scripts" / "newgame.script").string();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kelso::headless;
  Options opts;
  try {
    opts = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const OptionError& e) {
    std::cerr << "kelso: " << e.what() << "\n" << usage();
    return kExitUsage;
  }
  if (opts.help) {
    std::cerr << usage();
    return kExitOk;
  }
  if (!opts.headless) {
    std::cerr << "kelso: the window front end is not built yet; running the headless new-game demo instead"
                 " (the engine log follows; see README.md)\n";
    if (opts.scene.empty()) opts.scene = kelso::names::kTitleScene;
    if (opts.scriptPath.empty()) opts.scriptPath = demoScript();
  }
  return run(opts, std::cout, std::cerr);
}
