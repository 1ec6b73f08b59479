#pragma once
// The bomb guardian of area 2: walks sideways across its arena, stops every three seconds to
// fire a row of seven shots toward -z, and after some rests dashes at the swordsman and jumps
// back to its start point. It places the bomb chest at its start-up; its death opens the lock
// before the chest.
#include "bosses/boss_common.h"

namespace kelso {

class Emoon : public BossBase {
 public:
  enum Pattern { Walk = 0, Dash = 1, Rest = 99 };
  struct Stats {
    float ehp = 15;
    float Espd = 0.03f;
  };

  void start() override;
  void fixedUpdate() override;

  static void registerClass(ClassRegistry& reg);

 private:
  void walk();
  void rowVolley();
  void rest();
  void dash();
  void unlock() override;
  // Fire and bomb hits never sound on this boss.
  bool hitSounds(Weapon w) const override { return w == Weapon::Sword; }
};

}  // namespace kelso
