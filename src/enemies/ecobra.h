#pragma once
// The cobra: wanders in straight lines and, whenever the swordsman is within a band around its
// row or column, turns toward him and slides at him faster. The charge leaves its direction
// code as it was.
#include "enemies/enemy_common.h"

namespace kelso {

// A row of the cobras' area table.
struct EcobraStats {
  float span = 3;
  int ehp = 5;
  float Espd = 0.04f;
  float EspdR = 0.08f;
  float rengeG = 1.3f;
};

class Ecobra : public TabledEnemy<EcobraStats> {
 public:
  void start() override;
  void fixedUpdate() override;

  bool charging() const { return moveSwitch == 1; }
  float bandHalfWidth() const { return stats.rengeG; }
  float chargeSpeed() const { return stats.EspdR; }
  static void registerClass(ClassRegistry& reg);

 private:
  void onWall() override;

  int moveSwitch = 0;
};

}  // namespace kelso
