#pragma once
// The warping figure: walks slowly in straight lines and, at every turn of its timer and at
// every wall, jumps to a random spot a few units beside the swordsman, at his height.
#include "enemies/enemy_common.h"

namespace kelso {

// A row of the figures' area table.
struct EhaniwaStats {
  float Espd = 0.03f;
  int ehp = 5;
  float span = 3;
  int maai = 7;
  int strongS = 0;  // Ehaniwa::Kind
};

class Ehaniwa : public TabledEnemy<EhaniwaStats> {
 public:
  enum Kind { Plain = 0, FacesAfterJump = 2 };
  void start() override;
  void fixedUpdate() override;

  int jumpBound() const { return stats.maai; }
  int lastPattern() const { return b; }
  static void registerClass(ClassRegistry& reg);

 private:
  void onWall() override;
  // Draws the distances and lands on pattern `b`'s spot by the swordsman.
  void jump(bool wallPatterns);

  int worpX = 4, worpZ = 4;
  int b = 0;
};

}  // namespace kelso
