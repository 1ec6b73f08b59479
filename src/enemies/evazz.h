#pragma once
// The floating figure: always faces the swordsman and drifts in short legs of random direction
// and speed along its own axes. These are its plain copies; the mini-boss of area 5 builds on
// them (a stronger row, the gauge, shots and box limits) through the hooks below.
#include "enemies/enemy_common.h"

namespace kelso {

// A row of the floating figures' area table.
struct EvazzStats {
  int ehp = 5;
  float minSpd = 0.1f;
  float maxSpd = 0.17f;
  int patRange = 8;
};

class Evazz : public TabledEnemy<EvazzStats> {
 public:
  void start() override;
  void fixedUpdate() override;

  int moveCode() const { return doPat; }
  float legSpeedX() const { return spdX; }
  float legSpeedZ() const { return spdZ; }
  float minLegSpeed() const { return stats.minSpd; }
  float maxLegSpeed() const { return stats.maxSpd; }
  static void registerClass(ClassRegistry& reg);

 protected:
  // Mini-boss steps; the plain copies do nothing here.
  virtual void afterStartUp() {}
  virtual void limitBox() {}
  virtual void beforeDeath() {}
  // Moves by the eight-way code `doPat` with the leg speeds.
  void moveByCode();

  float maxehp = 20;
  int doPat = 0;
  float spdX = 0.1f, spdZ = 0.1f;
  Vec3 tmpB;

 private:
  void die(Weapon w) override;
  void onWall() override;
};

}  // namespace kelso
