#pragma once
// The dragonfly: flits in straight lines with a slow cruise and a short fast dash, choosing a
// new heading and gait at every turn of its timer. One variant sprays a shot in a random
// direction at each turn, another throws a rock straight ahead.
#include "enemies/enemy_common.h"

namespace kelso {

// A row of the dragonflies' area table.
struct EtonboStats {
  int ehp = 5;
  float span = 3;
  float spanR = 1.5f;
  float Espd = 0.03f;
  float EspdR = 0.09f;
  int strongS = 0;  // Etonbo::Kind
  float tamaX = 0, tamaY = 0, tamaZ = 0;
};

class Etonbo : public TabledEnemy<EtonboStats> {
 public:
  enum Kind { Plain = 0, Spray = 2, Rock = 3 };
  void start() override;
  void fixedUpdate() override;

  int gait() const { return doPat; }
  float dashSpeed() const { return stats.EspdR; }
  float dashHeadStart() const { return stats.spanR; }
  static void registerClass(ClassRegistry& reg);

 private:
  bool ignores(Weapon w) override;

  int doPat = 0;
  int randou = 0;
};

}  // namespace kelso
