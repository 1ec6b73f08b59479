#pragma once
// The preference store on disk: one file, DIR/prefs.json, with the previous contents kept as
// DIR/prefs.json.bak. Every set replaces the file atomically, so a crash leaves the old
// contents or the new ones. A file that cannot be read is never replaced: it is renamed aside
// (prefs.json.damaged, prefs.json.damaged-2 ...), the backup is used when it can be read, and
// the matter is reported in warnings().
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/memory_pref_store.h"
#include "platform/services.h"

namespace kelso {

class FilePrefStore : public PrefStore {
 public:
  // Reads DIR/prefs.json; does not create DIR (the first set does). Never throws for a
  // missing or damaged file: that is reported in warnings().
  explicit FilePrefStore(std::filesystem::path dir);

  int getInt(const std::string& key, int def) const override { return values_.getInt(key, def); }
  std::string getString(const std::string& key, const std::string& def) const override { return values_.getString(key, def); }
  bool hasKey(const std::string& key) const override { return values_.hasKey(key); }
  // Throw StorageError when the file cannot be written (and add a line to warnings()); the
  // file and the values read back then stay as they were.
  void setInt(const std::string& key, int value) override;
  void setString(const std::string& key, const std::string& value) override;

  // What went wrong reading the store, and every write that failed, one line each, naming the
  // file; for stderr and the window. Lines are only added, so a caller shows the new ones.
  const std::vector<std::string>& warnings() const { return warnings_; }
  const std::filesystem::path& file() const { return main_; }
  const std::filesystem::path& backupFile() const { return backup_; }

 private:
  void keepAside(const std::filesystem::path& file, const std::string& problem, const std::string& outcome);
  void commit(MemoryPrefStore next);

  std::filesystem::path main_;
  std::filesystem::path backup_;
  MemoryPrefStore values_;
  // The bytes of the main file when it is a good file of ours; they become the backup.
  std::optional<std::string> mainBytes_;
  // Damaged files that could not be renamed aside yet; no write happens before they are.
  std::vector<std::filesystem::path> pendingAside_;
  std::vector<std::string> warnings_;
};

}  // namespace kelso
