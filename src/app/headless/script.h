#pragma once
// Headless scripts: one command a line, `T COMMAND ARGS`, T in seconds of game time.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/services.h"

namespace kelso::headless {

enum class Command { Call, Key, Warp, Touch, Trigger };

struct ScriptLine {
  int lineNo = 0;  // 1-based, in the script file
  double time = 0;
  Command command = Command::Call;
  std::string name;  // handler (call) or object name (touch, trigger)
  Key key = Key::Left;
  bool down = false;
  Vec3 position;  // warp
};

struct Script {
  std::string file;  // as named on the command line, for messages
  std::vector<ScriptLine> lines;
  // The time of the last line, or 0 for a script without lines.
  double lastTime() const { return lines.empty() ? 0 : lines.back().time; }
  // "script FILE:LINE" for messages about a line.
  std::string where(const ScriptLine& line) const;
};

// Every message starts with "script FILE" and, for a bad line, ":LINE".
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Times must be non-negative and non-decreasing: a script reads as a timeline.
Script parseScript(std::string_view text, const std::string& file);
// A line's command and arguments as a script holds them ("key Right down"), without the time:
// what parseScript reads back into the same line.
std::string formatCommand(const ScriptLine& line);
Script loadScript(const std::string& path);

}  // namespace kelso::headless
