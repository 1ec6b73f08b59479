/*
 * Starts the binary at KELSO_BINARY with posix_spawn, blocks until it ends, then reads back the
 * two files its output went to. `scratch` must already exist, since only the files are created,
 * and runs that overlap need different labels or they overwrite each other's output.
 */
#pragma once
// Runs the built kelso as a person or a bot would: arguments in; exit code, stdout and stderr
// out (kept in files under `scratch`, named after `label`).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "read_file.h"

extern char** environ;

namespace kelso::testing {

struct RunResult {
  // Stays -1 when the program could not be started.
  int exitCode = -1;
  std::string out;
  std::string err;
};

// `extraEnv` holds NAME=VALUE settings that override the test's own environment.
inline RunResult runKelso(std::vector<std::string> args, const std::filesystem::path& scratch, const std::string& label,
                          const std::vector<std::string>& extraEnv = {}) {
  const std::filesystem::path out = scratch / ("out" + label), err = scratch / ("err" + label);
  std::vector<std::string> argv = {KELSO_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargs;
  // These pointers lead into the strings of `argv`, as `cenv` does into `env`, so neither vector
  // may change before the spawn.
  for (std::string& a : argv) cargs.push_back(a.data());
  cargs.push_back(nullptr);
  std::vector<std::string> env = extraEnv;
  for (char** e = environ; *e; ++e) {
    const char* eq = std::strchr(*e, '=');
    const std::string name(*e, eq ? static_cast<size_t>(eq - *e) : std::strlen(*e));
    bool overridden = false;
    // The "=" belongs to the prefix: PATH=/x replaces PATH but leaves PATHEXT alone.
    for (const std::string& x : extraEnv) overridden |= x.rfind(name + "=", 0) == 0;
    if (!overridden) env.emplace_back(*e);
  }
  std::vector<char*> cenv;
  for (std::string& e : env) cenv.push_back(e.data());
  cenv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // A program that reads stdin gets end of file at once instead of waiting on the terminal.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  RunResult r;
  int rc = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, cargs.data(), cenv.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    ADD_FAILURE() << "cannot start " << argv[0];
    return r;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // Death by a signal counts as in a shell: SIGSEGV, 11, gives 139.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.out = readFile(out);
  r.err = readFile(err);
  return r;
}

}  // namespace kelso::testing
