#pragma once
// The command line of `kelso`: the options of every run, headless or in the window, read by one
// parser from one table; the window adds its own options to it (see window_app.h).
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"

namespace kelso::headless {

struct Options {
  bool headless = false;
  bool help = false;
  std::string scene;              // empty: the window starts on the title
  std::optional<double> seconds;  // unset: decided by the script (see README)
  std::string scriptPath;         // empty: no script
  uint64_t seed = 1;
  std::string prefsDir;  // empty: the platform's data folder
  std::optional<Language> language;
  std::optional<LocalDate> date;
  std::string statePath;
  std::string dumpPath;
  std::string recordPath;  // empty: nothing recorded
};

// The message names the option and what is wrong with it.
struct OptionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An option of the window alone. `set` throws OptionError for a bad value (see badValue()).
struct WindowOption {
  std::string_view name;
  std::string_view valueHint;  // empty: a flag without a value
  std::function<void(const std::string& value)> set;
};

// `args` are the arguments after the program name. Options take their value as the next
// argument or after "=" (--seed=3); each may be given once. --scene is required with
// --headless, and `windowOptions` are refused with it.
Options parseOptions(const std::vector<std::string>& args, std::span<const WindowOption> windowOptions = {});

// Throws the OptionError of a bad value, worded as every option's.
[[noreturn]] void badValue(std::string_view option, const std::string& value, std::string_view expected);

std::string usage(std::span<const WindowOption> windowOptions = {});

}  // namespace kelso::headless
