/*
 * Replays script lines against the running engine as game time reaches them. Each call to runDue
 * resumes at next_ and carries out lines until it meets one that is not due yet, so lines have to
 * be in time order. A line that cannot run throws with its place in the script.
 */
#include "app/window/script_player.h"

#include <stdexcept>

#include "app/window/input_map.h"
#include "engine/engine.h"
#include "state/names.h"

namespace kelso::window {

namespace {

GameObject need(Engine& engine, const std::string& where, const std::string& name) {
  GameObject obj = engine.find(name);
  if (!obj) throw std::runtime_error(where + ": scene \"" + engine.sceneName() + "\" has no active object \"" + name + "\"");
  return obj;
}

}  // namespace

void ScriptPlayer::runDue(Engine& engine, double time) {
  using headless::Command;
  // The small tolerance absorbs rounding in summed frame times: a line at 0.5 runs at 0.4999995. A
  // throw skips the increment, so next_ stays on the failing line.
  for (; next_ < script_.lines.size() && script_.lines[next_].time <= time + 1e-6; ++next_) {
    const headless::ScriptLine& line = script_.lines[next_];
    const std::string where = script_.where(line);
    switch (line.command) {
      case Command::Call:
        if (!hasHandler(engine, line.name)) throw std::runtime_error(where + ": no behaviour has the handler \"" + line.name + "\"");
        engine.pressHandler(line.name);
        break;
      case Command::Key:
        engine.setKey(line.key, line.down);
        break;
      case Command::Warp: {
        GameObject hero = need(engine, where, names::kSwordsman);
        hero.setPosition(line.position);
        // Without this the hero would carry its old speed into the new place.
        if (RigidBody* rb = hero.rigidBody()) rb->setVelocity(Vec3::zero());
        break;
      }
      case Command::Touch:
      case Command::Trigger:
        engine.simulateContact(need(engine, where, names::kSwordsman), need(engine, where, line.name), line.command == Command::Trigger);
        break;
    }
  }
}

}  // namespace kelso::window
