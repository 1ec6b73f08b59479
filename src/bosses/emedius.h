#pragma once
// The water guardian of area 10: wanders its hall in straight legs of random direction and
// speed, kept inside a box, and now and then stops to fire a cross of four shots placed around
// the swordsman, all facing him. It never turns: the director spawns it facing -z, and its box
// limits rely on that. It places the water bracelet at its start-up; its death opens the lock.
#include "bosses/boss_common.h"

namespace kelso {

class Emedius : public BossBase {
 public:
  enum Pattern { Wander = 0, Cross = 1, Rest = 2 };

  Emedius();
  void start() override;
  void fixedUpdate() override;

  int moveCode() const { return doPat; }
  float legSpeedX() const { return spdX; }
  float legSpeedZ() const { return spdZ; }
  static void registerClass(ClassRegistry& reg);

 private:
  void wander();
  // Forces the leg back into the box; true when the step ends there.
  bool keepInBox();
  void crossVolley();
  void rest();
  void unlock() override;
  void onWall() override;

  int doPat = 0;
  float spdX = 0.1f, spdZ = 0.1f;
  float minSpd = 0.06f, maxSpd = 0.1f;
};

}  // namespace kelso
