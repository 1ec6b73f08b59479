#pragma once
// The key guardian of area 13: walks its hall turning at random and keeps dropping its shots at
// random points near the swordsman; every few seconds it dashes to where he stood. Its death
// places the third key, hides the left lock and moves the door beyond it.
#include "bosses/boss_common.h"

namespace kelso {

class EmonR : public BossBase {
 public:
  // 0 to 3 walk (counting the drops of its first three seconds), 9 dash.
  enum Pattern { Walk = 0, Walk1 = 1, Walk2 = 2, Walk3 = 3, Dash = 9 };

  EmonR();
  void start() override;
  void fixedUpdate() override;

  static void registerClass(ClassRegistry& reg);

 private:
  // False when the walk ends the routine for this step.
  bool walk();
  void dash();
  void drop();
  void turnAndDrop();
  void heightLimit();
  void southLimit();
  void unlock() override;

  float tamaX = 0, tamaY = 0, tamaZ = 0;
};

}  // namespace kelso
