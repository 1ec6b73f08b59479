#pragma once
// A holder of shots that only spins about the vertical axis through itself.
#include "platform/behaviour.h"

namespace kelso {

class EtamaCir : public Behaviour {
 public:
  void start() override;
  void fixedUpdate() override;

  float spinDivisor() const { return Espd; }
  static void registerClass(ClassRegistry& reg);

 private:
  int ReciveAria = 0;
  float Espd = 2;  // it turns 90 / Espd degrees a second
};

}  // namespace kelso
