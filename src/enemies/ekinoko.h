#pragma once
// The walking shooter: walks in straight lines and at every turn of its timer takes a new
// random heading and fires one shot straight ahead.
#include "enemies/enemy_common.h"

namespace kelso {

class Ekinoko : public EnemyBase {
 public:
  struct Stats {
    float Espd = 0.03f;
    int ehp = 5;
    float span = 3;
  };

  void start() override;
  void fixedUpdate() override;
  static void registerClass(ClassRegistry& reg);
};

}  // namespace kelso
