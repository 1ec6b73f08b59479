#pragma once
// The hopping flyer, moved by the physics engine: launched by an impulse toward a point near the
// swordsman, it flies freely for a while, stops dead in the air, waits and launches again. In
// area 7 its appearance shuts the swordsman in and the last one to fall lets him out.
#include "enemies/enemy_common.h"

namespace kelso {

class Eufo : public EnemyBase {
 public:
  enum Kind { Plain = 0, Coffin = 2 };
  struct Stats {
    int maai = 5;
    float span = 3;
    float Espd = 12;
    int ehp = 5;
    float Wtime = 1.5f;
    int flyFLG = 0;
    int strongS = Plain;
  };

  SoundClip sound1;  // the clang of a blocked sword wave

  void start() override;
  void fixedUpdate() override;

  bool flying() const { return flyFLG == 2; }
  bool hanging() const;
  float hoverTime() const { return Wtime; }
  int scatter() const { return maai; }
  Vec3 aimPoint() const { return tmpB; }
  static void registerClass(ClassRegistry& reg);

 private:
  bool ignores(Weapon w) override;
  void die(Weapon w) override;
  void onWall() override { delta = span; }

  float Wtime = 1.5f;
  int maai = 5;
  int dirX = 0, dirZ = 0;
  Vec3 tmpB;
  int flyFLG = 0;
  RigidBody* rigidy = nullptr;
};

}  // namespace kelso
