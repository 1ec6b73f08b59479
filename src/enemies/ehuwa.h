#pragma once
// The drifting floater, moved by the physics engine: it keeps one facing for life and is pushed
// along one of four diagonals with a steady force up to a speed limit, picking a new diagonal on
// a timer, when it has almost stopped and at every wall.
#include "enemies/enemy_common.h"

namespace kelso {

class Ehuwa : public EnemyBase {
 public:
  enum Kind { Plain = 0, Dropper = 2 };
  struct Stats {
    int ehp = 5;
    float maxSpd = 5;
    float pow = 25;  // powX and powZ alike
    int strongS = Plain;
  };

  void start() override;
  void fixedUpdate() override;

  float speedLimit() const { return maxSpd; }
  float push() const { return powX; }
  static void registerClass(ClassRegistry& reg);

 private:
  void onWall() override;

  float maxSpd = 5;
  float nowSpd = 0;
  float powX = 25, powZ = 25;
  RigidBody* rigidy = nullptr;
};

}  // namespace kelso
