/*
 * Sends the bots' presses and frames through one shared BotInput, whose hooks run after the game
 * has acted.
 */
#include "scenes/bot_input.h"

#include "state/names.h"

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
  // Read before the frame, so the length returned is the one stepped even if `framed` changes the
  // setting.
  const float dt = botInput().frameSeconds;
  engine.frame(dt);
  if (botInput().framed) botInput().framed();
  return dt;
}

MyMove* swordsman(Engine& engine) {
  GameObject him = engine.find(names::kSwordsman);
  return him ? him.behaviour<MyMove>() : nullptr;
}

const DirectionButton* directionButton(int facing) {
  for (const DirectionButton& d : kDirectionButtons)
    if (d.facing == facing) return &d;
  return nullptr;
}

Vec3 ahead(int facing) {
  const DirectionButton* d = directionButton(facing);
  return d ? d->ahead : Vec3{};
}

void AxisButtons::set(MyMove& m, int want) {
  if (want == held) return;
  // The old button is released before the new one is pressed: from +1 to -1 he gets plus.off, then
  // minus.on.
  if (held > 0) press(m, plus.off, plus.offName);
  if (held < 0) press(m, minus.off, minus.offName);
  if (want > 0) press(m, plus.on, plus.onName);
  if (want < 0) press(m, minus.on, minus.onName);
  held = want;
}

}  // namespace kelso::testing
