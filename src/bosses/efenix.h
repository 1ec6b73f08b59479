#pragma once
// The fire guardian of area 11: keeps to a line across its hall, sidesteps along it and drops
// shots at random; every five seconds it dashes at the swordsman and flies back to its line. It
// never turns after its start-up: its own axes point opposite to the world's, and the return to
// the line relies on that. Its death opens the lock and places the fire chest.
#include "bosses/boss_common.h"

namespace kelso {

class Efenix : public BossBase {
 public:
  enum Pattern { Sidestep = 0, Dash = 1, Return = 2 };

  Efenix();
  void start() override;
  void fixedUpdate() override;

  static void registerClass(ClassRegistry& reg);

 private:
  void sidestep();
  void dash();
  void returnToLine();
  void randomShot();
  void unlock() override;
  // A wall reverses the sidestep without turning the boss.
  void onWall() override { a = enemy::partnerCode(a); }

  int b = 0;
};

}  // namespace kelso
