#include "window/display.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace kelso::window::test {

namespace {

// Our own Xvfb, stopped when the test program ends.
struct OwnServer {
  pid_t pid = 0;
  ~OwnServer() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
};
OwnServer server;

// The process the X server lock file names (Xvfb writes its pid there), or 0.
pid_t lockHolder(const std::string& lock) {
  std::ifstream in(lock);
  long pid = 0;
  return in >> pid ? static_cast<pid_t>(pid) : 0;
}

bool startXvfb(std::string& why) {
  if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) {
    why = "no DISPLAY and no Xvfb to start (install the xvfb package)";
    return false;
  }
  for (int n = 90 + getpid() % 50, tries = 0; tries < 20; ++n, ++tries) {
    const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
    if (std::filesystem::exists(lock)) continue;
    pid_t pid = fork();
    if (pid == 0) {
      const std::string disp = ":" + std::to_string(n);
      execlp("Xvfb", "Xvfb", disp.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    // Test programs start side by side and may pick the same number: the server is ours only
    // when the lock names our child (a socket alone may be another program's, gone with it).
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
    int status = 0;
    bool ours = false, exited = false;
    for (int i = 0; i < 100 && !ours && !exited; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      exited = waitpid(pid, &status, WNOHANG) == pid;
      ours = !exited && lockHolder(lock) == pid && std::filesystem::exists(socket);
    }
    if (ours) {
      server.pid = pid;
      setenv("DISPLAY", (":" + std::to_string(n)).c_str(), 1);
      return true;
    }
    if (!exited) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
  why = "Xvfb did not start";
  return false;
}

}  // namespace

bool ensureDisplay(std::string& why) {
  static bool ready = false;
  static std::string failure;
  static bool tried = false;
  if (!tried) {
    tried = true;
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const char* d = std::getenv("DISPLAY");
    ready = (d && *d) || startXvfb(failure);
  }
  why = failure;
  return ready;
}

int runCommand(const std::string& cmd) {
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string kelsoBinary() {
  const char* env = std::getenv("KELSO_BINARY");
  return env && *env ? env : KELSO_BINARY;
}

std::string tempDir(const std::string& label) {
  auto dir = std::filesystem::temp_directory_path() / ("kelso-" + label + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

}  // namespace kelso::window::test
