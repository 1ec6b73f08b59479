#pragma once
// The drifting floater, moved by the physics engine: it keeps one facing for life and is pushed
// along one of four diagonals with a steady force up to a speed limit, picking a new diagonal on
// a timer, when it has almost stopped and at every wall.
#include "enemies/enemy_common.h"

namespace kelso {

// A row of the floaters' area table.
struct EhuwaStats {
  int ehp = 5;
  float maxSpd = 5;
  float pow = 25;   // powX and powZ alike
  int strongS = 0;  // Ehuwa::Kind
};

class Ehuwa : public TabledEnemy<EhuwaStats> {
 public:
  enum Kind { Plain = 0, Dropper = 2 };
  void start() override;
  void fixedUpdate() override;

  float speedLimit() const { return stats.maxSpd; }
  float push() const { return stats.pow; }
  static void registerClass(ClassRegistry& reg);

 private:
  void onWall() override;

  float nowSpd = 0;
  RigidBody* rigidy = nullptr;
};

}  // namespace kelso
