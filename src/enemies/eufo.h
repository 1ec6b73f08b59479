#pragma once
// The hopping flyer, moved by the physics engine: launched by an impulse toward a point near the
// swordsman, it flies freely for a while, stops dead in the air, waits and launches again. In
// area 7 its appearance shuts the swordsman in and the last one to fall lets him out.
#include "enemies/enemy_common.h"

namespace kelso {

// A row of the flyers' area table.
struct EufoStats {
  int maai = 5;
  float span = 3;
  float Espd = 12;
  int ehp = 5;
  float Wtime = 1.5f;
  int flyFLG = 0;
  int strongS = 0;  // Eufo::Kind
};

class Eufo : public TabledEnemy<EufoStats> {
 public:
  enum Kind { Plain = 0, Coffin = 2 };
  SoundClip sound1;  // the clang of a blocked sword wave

  void start() override;
  void fixedUpdate() override;

  bool flying() const { return stats.flyFLG == 2; }
  bool hanging() const;
  float hoverTime() const { return stats.Wtime; }
  int scatter() const { return stats.maai; }
  Vec3 aimPoint() const { return tmpB; }
  static void registerClass(ClassRegistry& reg);

 private:
  bool ignores(Weapon w) override;
  void die(Weapon w) override;
  void onWall() override { delta = stats.span; }

  int dirX = 0, dirZ = 0;
  Vec3 tmpB;
  RigidBody* rigidy = nullptr;
};

}  // namespace kelso
