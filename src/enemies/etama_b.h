#pragma once
// The straight shot: held for a moment, then glides along its own forward axis at a speed
// chosen by area and copy name, and vanishes after its lifetime or on touching the swordsman.
#include "platform/behaviour.h"

namespace kelso {

class EtamaB : public Behaviour {
 public:
  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(GameObject other) override;

  float stepDistance() const { return EtamaM; }
  float holdTime() const { return span; }
  float lifetime() const { return dethTime; }
  static void registerClass(ClassRegistry& reg);

 private:
  void vanish();

  int ReciveAria = 0;
  float EtamaM = 0.05f;
  float dethTime = 3;
  float span = 0;
  float delta = 0;
};

}  // namespace kelso
