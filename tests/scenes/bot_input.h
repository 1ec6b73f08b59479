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

// The swordsman's buttons, or null when he is not in the scene.
MyMove* swordsman(Engine& engine);

// A direction button by the facing code it turns him to (1 -x, 2 +x, 3 +z, 4 -z), in the order
// left, right, up, down, with the way he then looks along the ground.
struct DirectionButton {
  int facing;
  void (MyMove::*on)();
  void (MyMove::*off)();
  const char* onName;
  const char* offName;
  Vec3 ahead;
};
inline constexpr DirectionButton kDirectionButtons[] = {{1, &MyMove::Lon, &MyMove::Loff, "Lon", "Loff", {-1, 0, 0}},
                                                        {2, &MyMove::Ron, &MyMove::Roff, "Ron", "Roff", {1, 0, 0}},
                                                        {3, &MyMove::Uon, &MyMove::Uoff, "Uon", "Uoff", {0, 0, 1}},
                                                        {4, &MyMove::Don, &MyMove::Doff, "Don", "Doff", {0, 0, -1}}};
// The button of `facing`, or null (0: none).
const DirectionButton* directionButton(int facing);
// The way he looks along the ground with `facing` (zero for none).
Vec3 ahead(int facing);

// The buttons held along one axis: +1, -1 or none, pressed and released by the handlers.
struct AxisButtons {
  const DirectionButton& plus;
  const DirectionButton& minus;
  int held = 0;

  void set(MyMove& m, int want);
};
inline AxisButtons alongX() {
  return {kDirectionButtons[1], kDirectionButtons[0]};
}
inline AxisButtons alongZ() {
  return {kDirectionButtons[2], kDirectionButtons[3]};
}

}  // namespace kelso::testing
