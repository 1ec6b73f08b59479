#pragma once
// What a player does without a thought while he walks, plays a puzzle or fights: he swings at a
// foe that stands in his way, and he heals when his hit points run low. The player bot runs this
// after every frame; every press goes through the bots' input, so it is in the recording too.
#include "engine/engine.h"

namespace kelso::testing {

class Reflexes {
 public:
  explicit Reflexes(Engine& engine) : engine_(engine) {}
  void afterFrame(float seconds);
  // While he holds the magic button down (the speed magic), he cannot press it again to heal.
  bool magicHeld = false;

 private:
  Engine& engine_;
  float sinceSwing_ = 0;
};

}  // namespace kelso::testing
