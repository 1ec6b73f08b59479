#pragma once
// The window tests need an X display. Without DISPLAY they start their own Xvfb (Debian's
// xvfb package) for the whole test program, and draw with Mesa's software renderer so that
// pictures repeat from machine to machine.
#include <string>

namespace kelso::window::test {

// True when a display is there to draw on; otherwise `why` says what is missing.
bool ensureDisplay(std::string& why);

// Runs a shell command, returns its exit status.
int runCommand(const std::string& cmd);

// KELSO_BINARY from the environment when set, else the kelso built with the tests.
std::string kelsoBinary();

// A fresh empty folder under the system's temporary folder.
std::string tempDir(const std::string& label);

}  // namespace kelso::window::test
