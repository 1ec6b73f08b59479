#pragma once
// The aimed shot: on its first step it turns toward the swordsman (or a point beside him) and
// is launched by one impulse; the physics engine flies it until it vanishes 3 s later or on
// touching him.
#include "platform/behaviour.h"
#include "platform/components.h"

namespace kelso {

class EtamaA : public Behaviour {
 public:
  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(GameObject other) override;

  float launchImpulse() const { return EtamaSpd; }
  int aimOffsetZ() const { return Zurasi; }
  bool launched() const { return Bcnt == 2; }
  Vec3 aimPoint() const { return tmpB; }
  static void registerClass(ClassRegistry& reg);

 private:
  void vanish();

  int ReciveAria = 0;
  float EtamaSpd = 6;
  int Zurasi = 0;
  int Bcnt = 0;
  Vec3 tmpB;
  float delta = 0;
  GameObject BomNinja;
  RigidBody* rigidy = nullptr;
};

}  // namespace kelso
