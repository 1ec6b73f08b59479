#include "scenes/bot_input.h"

namespace kelso::testing {

BotInput& botInput() {
  static BotInput input;
  return input;
}

void press(MyMove& m, void (MyMove::*handler)(), const char* name) {
  (m.*handler)();
  if (botInput().pressed) botInput().pressed(name);
}

float botFrame(Engine& engine) {
  const float dt = botInput().frameSeconds;
  engine.frame(dt);
  if (botInput().framed) botInput().framed();
  return dt;
}

}  // namespace kelso::testing
