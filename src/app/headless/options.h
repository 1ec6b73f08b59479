#pragma once
// The command line of `kelso`: --headless and the options of a headless run.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services.h"

namespace kelso::headless {

struct Options {
  bool headless = false;
  bool help = false;
  std::string scene;
  std::optional<double> seconds;  // unset: decided by the script (see README)
  std::string scriptPath;         // empty: no script
  uint64_t seed = 1;
  std::string prefsDir;  // empty: the platform's data folder
  std::optional<Language> language;
  std::optional<LocalDate> date;
  std::string statePath;
  std::string dumpPath;
};

// The message names the option and what is wrong with it.
struct OptionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// `args` are the arguments after the program name. Options take their value as the next
// argument or after "=" (--seed=3). --scene is required with --headless.
Options parseOptions(const std::vector<std::string>& args);

std::string usage();

}  // namespace kelso::headless
