#pragma once
// The line-up charger: ambles or stands until the swordsman comes into line along either world
// axis, then turns toward him and charges. Variants shield against sword waves from the front or
// back away from him while shooting; "BosMira" opens a hidden reward when it falls last.
#include "enemies/enemy_common.h"

namespace kelso {

// A row of the chargers' area table.
struct EwoodStats {
  int ehp = 5;
  float Espd = 0.08f;
  float EspdR = 0;
  int ranger = 2;
  int strongS = 0;  // Ewood::Kind
};

class Ewood : public TabledEnemy<EwoodStats> {
 public:
  enum Kind { Plain = 0, Shielded = 2, Shooter = 3 };
  SoundClip sound1;  // the clang of a blocked sword wave

  void start() override;
  void fixedUpdate() override;

  bool inLine() const { return maai == 2; }
  int lineHalfWidth() const { return stats.ranger; }
  float ambleSpeed() const { return stats.EspdR; }
  static void registerClass(ClassRegistry& reg);

 private:
  bool ignores(Weapon w) override;
  void die(Weapon w) override;
  void shootToward(float yaw);

  int maai = 0;
};

}  // namespace kelso
