#pragma once
// Carrying out script lines on a running engine, frame by frame: the same steps in a headless
// run and in the window.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "app/headless/script.h"

namespace kelso {
class Engine;
}

namespace kelso::headless {

class Recorder;

// A step that cannot be carried out (a missing object, a handler nobody has); the message
// names the script line.
struct StepError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The frame at whose start the game time has reached `seconds`. Frame k starts at k / 60 s;
// the small slack keeps 0.1 s at frame 6 although 0.1 * 60 is not exact in binary.
uint64_t frameAt(double seconds);

// Carries out one line now. Throws StepError.
void runLine(Engine& engine, const Script& script, const ScriptLine& line);

// Walks a script along the engine's frames.
class ScriptCursor {
 public:
  explicit ScriptCursor(Script script) : script_(std::move(script)) {}
  // Runs the lines whose frame has come, before the engine's next frame, and hands each to
  // `recorder` when there is one. Throws StepError.
  void runDue(Engine& engine, Recorder* recorder = nullptr);
  const Script& script() const { return script_; }
  // The index of the first line not run yet.
  size_t next() const { return next_; }

 private:
  Script script_;
  size_t next_ = 0;
};

}  // namespace kelso::headless
