#pragma once
// The floating figure: always faces the swordsman and drifts in short legs of random direction
// and speed along its own axes. Its copy "P-Vazz3-2(Clone)" in area 5 is a mini-boss: a
// stronger row of the table, the boss gauge, shots, box limits and the lock of its room, in the
// steps below that the bosses define (src/bosses/evazz_mini_boss.cpp).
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
  static constexpr int kMiniBossArea = 5;
  static constexpr char kMiniBossCopy[] = "P-Vazz3-2(Clone)";

  void start() override;
  void fixedUpdate() override;

  int moveCode() const { return doPat; }
  float legSpeedX() const { return spdX; }
  float legSpeedZ() const { return spdZ; }
  float minLegSpeed() const { return stats.minSpd; }
  float maxLegSpeed() const { return stats.maxSpd; }
  bool isMiniBoss() const { return miniBoss_; }
  static void registerClass(ClassRegistry& reg);

 private:
  // Moves by the eight-way code `doPat` with the leg speeds.
  void moveByCode();
  void die(Weapon w) override;
  void onWall() override;
  void afterDamage() override;
  // Mini-boss steps: the gauge at its start-up, the box limits of each step, the lock and the
  // gauge at its death.
  void miniBossStartUp();
  void miniBossBox();
  void miniBossDeath();

  float maxehp = 20;
  int doPat = 0;
  float spdX = 0.1f, spdZ = 0.1f;
  Vec3 tmpB;
  GameObject ActPanel;
  bool miniBoss_ = false;
};

}  // namespace kelso
