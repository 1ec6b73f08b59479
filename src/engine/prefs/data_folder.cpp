/*
 * Picks the preference folder by trying the sources in order and returning at the first usable
 * one; nothing here touches the disk.
 */
#include "engine/prefs/data_folder.h"

#include "engine/prefs/storage_error.h"

namespace kelso {

std::filesystem::path dataFolder(const std::optional<std::filesystem::path>& fromCommandLine, const EnvLookup& env) {
  namespace fs = std::filesystem;
  if (fromCommandLine && !fromCommandLine->empty()) return *fromCommandLine;
  if (auto dir = envValue(env, "KELSO_PREFS_DIR")) return fs::path(*dir);
  // A relative XDG_DATA_HOME such as data/x falls through to HOME rather than failing.
  if (auto xdg = envValue(env, "XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) return fs::path(*xdg) / "kelso";
  if (auto home = envValue(env, "HOME")) return fs::path(*home) / ".local" / "share" / "kelso";
  throw StorageError("prefs: no data folder: HOME is not set; pass --prefs DIR or set KELSO_PREFS_DIR");
}

}  // namespace kelso
