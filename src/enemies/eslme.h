#pragma once
// Slimes and their kin, told apart by area and copy name: the plain slime, the burst slime that
// lunges after each turn, the turret, the shooting and bomb-dropping slimes, the rushers that go
// wild when hit, the crab that drifts sideways facing one way, and the butterfly.
#include "enemies/enemy_common.h"

namespace kelso {

// A row of the slimes' area table.
struct EslmeStats {
  int ehp = 2;
  float Espd = 0.03f;
  float EspdR = 0.03f;
  float span = 3;
  float spanR = 0.25f;
  float spanBox = 3;
  int strongS = 0;  // Eslme::Kind
  int cnt = 40;
};

class Eslme : public TabledEnemy<EslmeStats> {
 public:
  enum Kind { Plain = 0, Burst = 1, Turret = 2, Shooter = 3, Rusher = 4, BombRusher = 5 };

  void start() override;
  void fixedUpdate() override;

  int rushCount() const { return moveSwitch; }
  static void registerClass(ClassRegistry& reg);

 private:
  void afterDamage() override;
  void onWall() override;
  void onSwordsman() override;
  bool isCrab() const;
  void setCrabDrift();

  float kaniX = 0;
  float kaniSpdX = 0.09f;
  float kaniSpdZ = 0.03f;
  int moveSwitch = 0;
};

}  // namespace kelso
