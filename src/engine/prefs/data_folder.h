#pragma once
// Where the preference file lives.
#include <filesystem>
#include <optional>

#include "engine/environment.h"

namespace kelso {

// The folder given on the command line (--prefs DIR) when there is one; else KELSO_PREFS_DIR;
// else $XDG_DATA_HOME/kelso (ignored unless absolute, as the XDG rules say); else
// $HOME/.local/share/kelso. Throws StorageError when none of them is set. The folder is not
// created here: the store creates it when it first writes.
std::filesystem::path dataFolder(const std::optional<std::filesystem::path>& fromCommandLine = std::nullopt,
                                 const EnvLookup& env = systemEnv);

}  // namespace kelso
