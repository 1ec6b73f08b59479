/*
 * Maps script times to frames and applies script lines to a running engine. The cursor moves
 * forward through the lines, runs those that are due and passes each to the recorder once it has
 * succeeded. A line that cannot be carried out throws with its place in the script.
 */
#include "app/headless/script_step.h"

#include <algorithm>
#include <cmath>

#include "app/headless/recorder.h"
#include "app/headless/runner.h"
#include "engine/engine.h"
#include "state/names.h"

namespace kelso::headless {

namespace {

GameObject needObject(Engine& engine, const Script& script, const ScriptLine& line, const std::string& name) {
  GameObject obj = engine.find(name);
  if (!obj) throw StepError(script.where(line) + ": scene \"" + engine.sceneName() + "\" has no active object \"" + name + "\"");
  return obj;
}

}  // namespace

uint64_t frameAt(double seconds) {
  // Rounds up to the next frame: 0.11 s is 6.6 frames, so frame 7. The clamp comes before the cast
  // because a negative value cannot be converted to an unsigned type.
  return static_cast<uint64_t>(std::max(0.0, std::ceil(seconds * kFramesPerSecond - 1e-6)));
}

void runLine(Engine& engine, const Script& script, const ScriptLine& line) {
  switch (line.command) {
    case Command::Call:
      if (!engine.hasHandler(line.name))
        throw StepError(script.where(line) + ": no behaviour in scene \"" + engine.sceneName() + "\" has the handler \"" + line.name +
                        "\"");
      engine.pressHandler(line.name);
      break;
    case Command::Key:
      engine.setKey(line.key, line.down);
      break;
    case Command::Warp: {
      GameObject swordsman = needObject(engine, script, line, names::kSwordsman);
      swordsman.setPosition(line.position);
      // A warp places him at rest; otherwise the speed he had before would carry him away from the
      // new position.
      if (RigidBody* rb = swordsman.rigidBody()) {
        rb->setVelocity(Vec3::zero());
        rb->setAngularVelocity(Vec3::zero());
      }
      break;
    }
    case Command::Touch:
    case Command::Trigger: {
      GameObject swordsman = needObject(engine, script, line, names::kSwordsman);
      GameObject other = needObject(engine, script, line, line.name);
      if (other == swordsman) throw StepError(script.where(line) + ": the swordsman cannot touch himself");
      engine.simulateContact(swordsman, other, line.command == Command::Trigger);
      break;
    }
  }
}

void ScriptCursor::runDue(Engine& engine, Recorder* recorder) {
  // Stopping at the first line not yet due relies on times never decreasing. Lines at 0, 0.5 and
  // 0.5 s run one at frame 0 and two at frame 30, in file order. If runLine throws, `next_` still
  // points at the failing line.
  for (; next_ < script_.lines.size() && frameAt(script_.lines[next_].time) <= engine.frameCount(); ++next_) {
    runLine(engine, script_, script_.lines[next_]);
    if (recorder) recorder->record(engine.frameCount(), script_.lines[next_]);
  }
}

}  // namespace kelso::headless
