#pragma once
// The sword wave: flies along its own x axis, twice as fast when the swordsman was running
// fast, and is gone 0.225 s after its first step or at once when it hits an enemy. Enemies and
// breakable objects take the hit from its tag.
#include "platform/behaviour.h"
#include "platform/components.h"

namespace kelso {

class ShowdMove : public Behaviour {
 public:
  RigidBody* rigidy = nullptr;  // the swordsman's body, read at creation only
  float walkSpeed = 0;
  float walkSpeedZ = 0;

  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(GameObject other) override;

 private:
  float kenSpd = 0.4f;
};

}  // namespace kelso
