#pragma once
// The stalker: wanders in straight lines until the swordsman comes within its radius, then
// glides straight at him, turned to face him. Its flying variants are hurt by fire alone.
#include "enemies/enemy_common.h"

namespace kelso {

// A row of the stalkers' area table.
struct EkimanStats {
  int ehp = 5;
  float span = 3;
  float Espd = 0.03f;
  float EspdR = 0.02f;
  int maai = 50;
  int flyFLG = 0;
};

class Ekiman : public TabledEnemy<EkimanStats> {
 public:
  void start() override;
  void fixedUpdate() override;

  bool flying() const { return stats.flyFLG == 2; }
  int radiusSquared() const { return stats.maai; }
  float stalkSpeed() const { return stats.EspdR; }
  static void registerClass(ClassRegistry& reg);

 private:
  bool ignores(Weapon w) override;

  float kyorin = 0;
};

}  // namespace kelso
