#pragma once
// The cure guardian of area 7: walks slowly, rains eight projectiles down around the swordsman,
// then charges him along the hall's axes while he stays lined up with it. His touch turns it
// around. It places the cure chest at its start-up; its death opens the lock of the hall.
#include "bosses/boss_common.h"

namespace kelso {

class Egolem : public BossBase {
 public:
  enum Pattern { Walk = 0, Rain = 1, Charge = 2 };

  Egolem();
  void start() override;
  void fixedUpdate() override;

  float chargeSpeed() const { return EspdR; }
  static void registerClass(ClassRegistry& reg);

 private:
  void rainVolley();
  // One charge step; false when he is lined up on neither axis.
  bool charge(float px, float pz);
  void unlock() override;
  void onSwordsman() override;

  float EspdR = 0.11f;
  float rengeG = 7.3f;
  float tamaX = 0, tamaY = 0, tamaZ = 0;
};

}  // namespace kelso
