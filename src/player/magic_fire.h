#pragma once
// The fire ball: drifts slowly along its own x axis for 2.5 s, or until it hits an enemy.
// Enemies and burnable objects react to its tag.
#include "platform/behaviour.h"

namespace kelso {

class MagicFire : public Behaviour {
 public:
  void fixedUpdate() override;
  void onCollisionEnter(GameObject other) override;

 private:
  float delta = 0;
  float span = 2.5f;
};

}  // namespace kelso
