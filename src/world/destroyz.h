#pragma once
// Short-lived objects: effects and the coins that dying enemies drop. They go after a time
// limit, or at once when the swordsman touches them.
#include "platform/behaviour.h"

namespace kelso {

class Destroyz : public Behaviour {
 public:
  void start() override;
  void update() override;
  void onCollisionEnter(GameObject other) override;

  static void registerClass(ClassRegistry& reg);

 private:
  float delta = 0;       // seconds alive
  float timeLim = 0.5f;  // seconds to live
};

}  // namespace kelso
