#pragma once
// Where the game's own files are, for a binary in its build tree and for an installed one. The
// data folder is the first of:
//   1. the environment setting KELSO_DATA_DIR;
//   2. share/kelso beside the binary's folder (PREFIX/bin/kelso reads PREFIX/share/kelso);
//   3. the source tree's data/, for a binary inside the build tree it was built in.
// The demo that plain `kelso` plays without a display is demo/newgame.script in that folder.
#include <filesystem>
#include <string>

#include "engine/environment.h"

namespace kelso::headless {

struct DataPlaces {
  EnvLookup env = systemEnv;
  std::filesystem::path exe;         // the running binary; empty when unknown
  std::filesystem::path installed;   // the data folder relative to the binary's folder
  std::filesystem::path buildTree;   // the build tree the binary was built in
  std::filesystem::path sourceData;  // that build's source data folder
};

// The places of this build and of the running process.
DataPlaces dataPlaces();

// Throws DataError naming every place it looked in when none holds the game's scenes.
std::filesystem::path findDataDir(const DataPlaces& places);

// findDataDir(dataPlaces()).
std::string dataDir();

std::filesystem::path demoScript(const std::filesystem::path& data);

}  // namespace kelso::headless
