#pragma once
// Whole-file reads and crash-safe whole-file replacement, for the preference store.
#include <filesystem>
#include <string>
#include <string_view>

namespace kelso {

struct FileRead {
  enum class Status { Ok, Missing, Failed };
  Status status = Status::Missing;
  std::string bytes;
  std::string error;  // why it failed, when it did
};

FileRead readWholeFile(const std::filesystem::path& file);

// Replaces `file` with `bytes` so that a crash at any moment leaves either the old file or the
// new one, complete: writes `file`.tmp in the same folder, flushes it to disk, renames it over
// `file` and flushes the folder. Creates the folder and its parents first. On failure throws
// StorageError naming `file`, and `file` is as it was.
void replaceFileDurably(const std::filesystem::path& file, std::string_view bytes);

// Renames `file` to the first free name of `file`.damaged, `file`.damaged-2, `file`.damaged-3 ...
// so that an earlier kept file is never overwritten; returns the new name. Throws StorageError.
std::filesystem::path moveAside(const std::filesystem::path& file);

}  // namespace kelso
