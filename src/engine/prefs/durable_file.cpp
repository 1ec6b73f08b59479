/*
 * Reads a file whole into memory, swaps a file's contents through a temporary one, and renames a
 * file out of the way. A replacement runs in a fixed order: create the folder, write and flush the
 * temporary file, rename it, flush the folder, then ask for the browser sync. Failures while
 * reading come back in the result; failures in writing or renaming throw StorageError.
 */
#include "engine/prefs/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/prefs/browser_sync.h"
#include "engine/prefs/storage_error.h"

namespace kelso {

namespace fs = std::filesystem;

namespace {

std::string errnoText(int err) {
  return std::error_code(err, std::generic_category()).message();
}

// Reads errno before anything else can change it.
void check(bool ok, const fs::path& file, const char* step, const fs::path& subject) {
  if (ok) return;
  int err = errno;
  throw StorageError("cannot write " + file.string() + ": " + step + " " + subject.string() + ": " + errnoText(err));
}

// Closes on every path out, so that no failure leaks the descriptor.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closing can report a failed delayed write, so the caller checks it.
  int release() {
    // fd_ becomes -1 even when the close fails, so the destructor never closes the same number
    // twice.
    int rc = ::close(fd_);
    fd_ = -1;
    return rc;
  }

 private:
  int fd_;
};

// One write may take fewer bytes than offered: of 10 bytes it may take 4, and the next turn offers
// the other 6. A signal before anything was written (EINTR) just repeats the call.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Writes and flushes the temporary file; removes it again when any step fails.
void writeTemp(const fs::path& file, const fs::path& temp, std::string_view bytes) {
  Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  check(fd.get() >= 0, file, "creating", temp);
  try {
    check(writeAll(fd.get(), bytes), file, "writing", temp);
    check(::fsync(fd.get()) == 0, file, "flushing", temp);
    check(fd.release() == 0, file, "closing", temp);
  } catch (const StorageError&) {
    ::unlink(temp.c_str());
    throw;
  }
}

// A rename changes the folder, not the file's contents, so it needs a flush of its own to survive
// a power loss.
void flushFolder(const fs::path& file, const fs::path& folder) {
  Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  check(fd.get() >= 0, file, "opening the folder", folder);
  // Some file systems cannot flush a folder and say so with EINVAL; the rename is then as
  // durable as they make it.
  check(::fsync(fd.get()) == 0 || errno == EINVAL, file, "flushing the folder", folder);
}

}  // namespace

FileRead readWholeFile(const fs::path& file, size_t maxBytes) {
  FileRead result;
  Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    result.status = errno == ENOENT ? FileRead::Status::Missing : FileRead::Status::Failed;
    result.error = errnoText(errno);
    return result;
  }
  char buf[8192];
  for (;;) {
    ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      result.status = FileRead::Status::Failed;
      // Opening a folder for reading succeeds on Linux; only the read fails, with EISDIR.
      result.error = errno == EISDIR ? std::string("is a folder, not a file") : errnoText(errno);
      result.bytes.clear();
      return result;
    }
    result.bytes.append(buf, static_cast<size_t>(n));
    // Checked after each piece, so the buffer passes the limit by at most 8192 bytes; exactly
    // maxBytes is accepted.
    if (result.bytes.size() > maxBytes) {
      result.status = FileRead::Status::Failed;
      result.error = "larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MiB, more than any file of the game";
      result.bytes.clear();
      return result;
    }
  }
  result.status = FileRead::Status::Ok;
  return result;
}

void replaceFileDurably(const fs::path& file, std::string_view bytes) {
  // A bare name such as prefs.json has an empty parent, which could be neither created nor opened,
  // so the current folder stands in.
  fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) throw StorageError("cannot write " + file.string() + ": creating the folder " + folder.string() + ": " + ec.message());

  fs::path temp = file;
  temp += ".tmp";
  writeTemp(file, temp, bytes);
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    // The unlink may have changed errno, and check reads it to name the cause of the failed
    // rename.
    errno = err;
    check(false, file, "renaming", temp);
  }
  flushFolder(file, folder);
  persistSaveFolder();
}

fs::path moveAside(const fs::path& file) {
  for (int n = 1;; ++n) {
    fs::path aside = file;
    aside += n == 1 ? std::string(".damaged") : ".damaged-" + std::to_string(n);
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as a taken name; rename
    // would otherwise replace it.
    if (fs::exists(fs::symlink_status(aside, ec))) continue;
    if (::rename(file.c_str(), aside.c_str()) != 0) {
      int err = errno;
      throw StorageError("cannot keep " + file.string() + " aside as " + aside.string() + ": " + errnoText(err));
    }
    persistSaveFolder();
    return aside;
  }
}

}  // namespace kelso
