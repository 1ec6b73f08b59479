#pragma once
// A headless run: the engine with the game's classes and data, driven by a script at a fixed
// frame time, the engine log on `log` and every other message on `err`.
#include <ostream>
#include <string>

#include "app/headless/game_files.h"  // dataDir(), for every caller that builds an engine
#include "app/headless/options.h"

namespace kelso::headless {

// Exit codes of `kelso`.
inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 1;    // a bad option, script, state file or script step
inline constexpr int kExitData = 2;     // game data that does not load, or storage that fails
inline constexpr int kExitFailure = 3;  // anything else that stops the run

inline constexpr double kFramesPerSecond = 60;
inline constexpr float kFrameTime = 1.0f / 60;
inline constexpr double kDefaultSecondsWithoutScript = 5;
inline constexpr double kSecondsAfterLastLine = 1;

int run(const Options& opts, std::ostream& log, std::ostream& err);

// Inside a catch block: names on `err` what stopped the run (a script, state, data, storage
// or other failure) and returns its exit code. Rethrows what is not a std::exception.
int reportFailure(std::ostream& err);

}  // namespace kelso::headless
