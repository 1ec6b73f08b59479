#pragma once
// Runs a headless-format script in the window, line by line as game time reaches each line,
// so that a window run or a screenshot can be driven like a headless one.
// TODO: the same step code is private to the headless runner; once it exposes it
// (headless::runLine), this calls that instead.
#include <cstddef>
#include <string>

#include "app/headless/script.h"

namespace kelso {
class Engine;
}

namespace kelso::window {

class ScriptPlayer {
 public:
  ScriptPlayer() = default;
  explicit ScriptPlayer(headless::Script script) : script_(std::move(script)) {}
  // Runs the lines due at `time`; throws std::runtime_error naming the line when one cannot run.
  void runDue(Engine& engine, double time);
  double lastTime() const { return script_.lastTime(); }
  bool empty() const { return script_.lines.empty(); }

 private:
  headless::Script script_;
  size_t next_ = 0;
};

}  // namespace kelso::window
