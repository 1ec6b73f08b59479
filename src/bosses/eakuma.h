#pragma once
// The speed guardian of area 12: walks straight for three seconds, turns at random, stops and
// summons minions around itself until the scene holds six enemy objects (itself included),
// rests a second and walks again. Its death places the speed chest and moves its lock aside,
// where it closes the way out until the chest is taken.
#include "bosses/boss_common.h"

namespace kelso {

class Eakuma : public BossBase {
 public:
  enum Pattern { Walk = 0, Summon = 1, Rest = 2 };

  Eakuma();
  void start() override;
  void fixedUpdate() override;

  static void registerClass(ClassRegistry& reg);

 private:
  void walk();
  void summon();
  void rest();
  void unlock() override;

  float span = 3;
};

}  // namespace kelso
