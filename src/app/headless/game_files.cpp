/*
 * Finds the data folder in two steps. dataPlaces collects the paths fixed at build time and the
 * path of the running binary, and findDataDir chooses among them, so the choice can also be made
 * over places filled in by hand.
 */
#include "app/headless/game_files.h"

#include <system_error>

#include "platform/behaviour.h"

namespace kelso::headless {

namespace {

namespace fs = std::filesystem;

// With an error_code a missing or unreadable folder counts as holding no scenes instead of
// throwing.
bool holdsScenes(const fs::path& dir) {
  std::error_code ec;
  return fs::is_directory(dir / "scenes", ec);
}

// Compares whole path components: /a/build2/kelso against /a/build gives ../build2/kelso, which
// starts with ".." and so is outside.
bool inside(const fs::path& file, const fs::path& dir) {
  std::error_code ec;
  const fs::path d = fs::weakly_canonical(dir, ec);
  if (ec || d.empty()) return false;
  const fs::path rel = file.lexically_relative(d);
  return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

DataPlaces dataPlaces() {
  DataPlaces p;
  std::error_code ec;
  p.exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) p.exe.clear();
  p.installed = KELSO_INSTALLED_DATA;
  p.buildTree = KELSO_BUILD_TREE;
  p.sourceData = KELSO_SOURCE_DATA;
  return p;
}

fs::path findDataDir(const DataPlaces& places) {
  // An explicit setting wins outright: its folder is not searched for scenes and no other place is
  // tried.
  if (auto fromEnv = envValue(places.env, "KELSO_DATA_DIR")) return *fromEnv;
  std::string looked = "KELSO_DATA_DIR is not set";
  if (!places.exe.empty()) {
    const fs::path installed = (places.exe.parent_path() / places.installed).lexically_normal();
    if (holdsScenes(installed)) return installed;
    looked += ", " + installed.string() + " holds no scenes";
    if (inside(places.exe, places.buildTree)) {
      if (holdsScenes(places.sourceData)) return places.sourceData;
      looked += ", " + places.sourceData.string() + " holds no scenes";
    }
  } else {
    looked += ", the binary's own folder is unknown";
  }
  throw DataError("no game data found (" + looked + "); set KELSO_DATA_DIR to the data folder");
}

std::string dataDir() {
  return findDataDir(dataPlaces()).string();
}

fs::path demoScript(const fs::path& data) {
  return data / "demo" / "newgame.script";
}

}  // namespace kelso::headless
