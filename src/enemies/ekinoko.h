#pragma once
// The walking shooter: walks in straight lines and at every turn of its timer takes a new
// random heading and fires one shot straight ahead.
#include "enemies/enemy_common.h"

namespace kelso {

// A row of the walking shooters' area table.
struct EkinokoStats {
  float Espd = 0.03f;
  int ehp = 5;
  float span = 3;
};

class Ekinoko : public TabledEnemy<EkinokoStats> {
 public:
  void start() override;
  void fixedUpdate() override;
  static void registerClass(ClassRegistry& reg);
};

}  // namespace kelso
