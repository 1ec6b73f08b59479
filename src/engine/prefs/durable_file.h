#pragma once
// Whole-file reads for every loader and crash-safe whole-file replacement for what the game stores.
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

// Every file the game reads is far smaller; a larger one (or an endless one, /dev/zero) fails
// rather than fill the memory.
inline constexpr size_t kMaxReadBytes = 16 * 1024 * 1024;

// Fails for a folder and for more than `maxBytes` bytes, with `error` saying so.
FileRead readWholeFile(const std::filesystem::path& file, size_t maxBytes = kMaxReadBytes);

// Replaces `file` with `bytes` so that a crash at any moment leaves either the old file or the
// new one, complete: writes `file`.tmp in the same folder, flushes it to disk, renames it over
// `file` and flushes the folder. Creates the folder and its parents first. On failure throws
// StorageError naming `file`, and `file` is as it was.
void replaceFileDurably(const std::filesystem::path& file, std::string_view bytes);

// Renames `file` to the first free name of `file`.damaged, `file`.damaged-2, `file`.damaged-3 ...
// so that an earlier kept file is never overwritten; returns the new name. Throws StorageError.
std::filesystem::path moveAside(const std::filesystem::path& file);

}  // namespace kelso
