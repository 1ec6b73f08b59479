#pragma once
// What the bots do to the game: press the swordsman's buttons and let frames pass. By default a
// press runs the button's handler at once and a frame is one physics step long; a run that writes
// itself out as a script steps at the game's own frame rate and is told of every press.
#include <functional>
#include <string>

#include "engine/engine.h"
#include "player/my_move.h"

namespace kelso::testing {

struct BotInput {
  float frameSeconds = Engine::kFixedStep;
  std::function<void(const std::string& handler)> pressed;  // after each press, when set
  std::function<void()> framed;                             // after each frame, when set
};
BotInput& botInput();

// Presses the button whose handler is `handler` (named as the game's scripts name it).
void press(MyMove& m, void (MyMove::*handler)(), const char* name);
// One frame of the bots' length; returns its length.
float botFrame(Engine& engine);

}  // namespace kelso::testing
