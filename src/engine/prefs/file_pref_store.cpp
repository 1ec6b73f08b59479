/*
 * Keeps preferences in memory and mirrors them to a main JSON file and a backup. Construction
 * takes the main file if it decodes, else the backup, else stays empty, and collects warnings on
 * the way. Each set builds a changed copy and hands it to commit, which writes the files first and
 * adopts the copy last, so a failed save leaves the values in memory unchanged.
 */
#include "engine/prefs/file_pref_store.h"

#include <utility>

#include "engine/prefs/durable_file.h"
#include "engine/prefs/pref_json.h"
#include "engine/prefs/storage_error.h"

namespace kelso {

namespace fs = std::filesystem;

namespace {

struct Loaded {
  enum class State { Missing, Good, Bad };
  State state = State::Missing;
  MemoryPrefStore values;
  std::string bytes;
  std::string problem;  // for Bad: "is damaged (...)" or "cannot be read (...)"
};

Loaded load(const fs::path& file) {
  Loaded result;
  FileRead read = readWholeFile(file);
  if (read.status == FileRead::Status::Missing) return result;
  // Bad is set ahead of the checks, so both early returns below carry it; Good replaces it only
  // after decoding succeeds.
  result.state = Loaded::State::Bad;
  if (read.status == FileRead::Status::Failed) {
    result.problem = "cannot be read (" + read.error + ")";
    return result;
  }
  std::string why;
  auto values = decodePrefs(read.bytes, why);
  if (!values) {
    result.problem = "is damaged (" + why + ")";
    return result;
  }
  result.state = Loaded::State::Good;
  result.values = std::move(*values);
  result.bytes = std::move(read.bytes);
  return result;
}

}  // namespace

FilePrefStore::FilePrefStore(fs::path dir) : main_(dir / "prefs.json"), backup_(dir / "prefs.json.bak") {
  Loaded main = load(main_);
  if (main.state == Loaded::State::Good) {
    values_ = std::move(main.values);
    mainBytes_ = std::move(main.bytes);
    return;
  }
  // From here mainBytes_ stays unset, so the first commit leaves a good backup alone instead of
  // overwriting it.
  Loaded backup = load(backup_);
  const std::string outcome =
      backup.state == Loaded::State::Good ? "using the backup " + backup_.string() : std::string("starting with empty preferences");
  if (main.state == Loaded::State::Bad) keepAside(main_, main.problem, outcome);
  if (backup.state == Loaded::State::Bad) keepAside(backup_, backup.problem, outcome);
  if (backup.state == Loaded::State::Good) {
    values_ = std::move(backup.values);
    // With both files missing nothing is warned about, as on a first start.
    if (main.state == Loaded::State::Missing) warnings_.push_back("prefs: " + main_.string() + " is missing; " + outcome);
  }
}

void FilePrefStore::keepAside(const fs::path& file, const std::string& problem, const std::string& outcome) {
  std::string line = "prefs: " + file.string() + " " + problem + "; " + outcome;
  try {
    line += "; the damaged file is kept as " + moveAside(file).string();
  } catch (const StorageError& e) {
    // The next commit retries this move before it writes, since a write would replace the damaged
    // file that could not be kept.
    pendingAside_.push_back(file);
    line += "; it could not be kept aside (" + std::string(e.what()) + "), so nothing will be written until it can";
  }
  warnings_.push_back(std::move(line));
}

void FilePrefStore::setInt(const std::string& key, int value) {
  MemoryPrefStore next = values_;
  next.setInt(key, value);
  commit(std::move(next));
}

void FilePrefStore::setString(const std::string& key, const std::string& value) {
  MemoryPrefStore next = values_;
  next.setString(key, value);
  commit(std::move(next));
}

void FilePrefStore::commit(MemoryPrefStore next) {
  auto bytes = encodePrefs(next);
  if (!bytes) throw StorageError("prefs: cannot write " + main_.string() + ": the key or value being set is not valid UTF-8");
  try {
    while (!pendingAside_.empty()) {
      moveAside(pendingAside_.back());
      // Popped only after the move succeeded, so a throw leaves the file queued for the next
      // commit.
      pendingAside_.pop_back();
    }
    // The backup first: while the main file is being replaced, the old contents are complete in
    // both files.
    if (mainBytes_) replaceFileDurably(backup_, *mainBytes_);
    replaceFileDurably(main_, *bytes);
  } catch (const StorageError& e) {
    // The caller may only log it; the player must hear of it all the same.
    warnings_.push_back("prefs: not saved: " + std::string(e.what()) + "; what is stored stays as it was");
    throw;
  }
  // Reached only when the writes succeeded; these bytes become the backup at the next commit.
  mainBytes_ = std::move(*bytes);
  values_ = std::move(next);
}

}  // namespace kelso
