#pragma once
// The window tests need an X display. Without DISPLAY they start their own Xvfb (Debian's
// xvfb package) for the whole test program, and draw with Mesa's software renderer so that
// pictures repeat from machine to machine.
#include <gtest/gtest.h>

#include <string>

namespace kelso::window::test {

// True when a display is there to draw on; otherwise `why` says what is missing.
bool ensureDisplay(std::string& why);

// Ends the running test (or its SetUp) as skipped, saying what is missing, when there is no
// display to draw on.
#define KELSO_SKIP_WITHOUT_DISPLAY()                                                                 \
  do {                                                                                               \
    std::string kelso_no_display_;                                                                   \
    if (!::kelso::window::test::ensureDisplay(kelso_no_display_)) GTEST_SKIP() << kelso_no_display_; \
  } while (false)

// Runs a shell command, returns its exit status.
int runCommand(const std::string& cmd);

// KELSO_BINARY from the environment when set, else the kelso built with the tests.
std::string kelsoBinary();

// A fresh empty folder under the system's temporary folder.
std::string tempDir(const std::string& label);

}  // namespace kelso::window::test
