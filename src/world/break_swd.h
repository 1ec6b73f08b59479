#pragma once
// The fixed objects that the sword wave, bombs and fire break or burn, and the area puzzles
// built on them: the brick wall of area 5, the burnt sets of areas 12 and 16, the pillars and
// walls that open passages, the pond of area 8 that puts the swordsman back on the bridge, the
// shop prank of area 1, and the timer that shows the panel of the ending and the game over.
#include "platform/behaviour.h"

namespace kelso {

class BreakSwd : public Behaviour {
 public:
  TemplateRef EtamaObj;  // the flame of the shop prank in area 1
  TemplateRef BurstObj;  // pieces or flame shown where the object breaks or burns; none for none

  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(GameObject other) override;
  void onTriggerEnter(GameObject other) override;

  // Physics steps since the break, from 2; 0 while intact.
  int countdown() const { return a; }
  static void registerClass(ClassRegistry& reg);

 private:
  void breakBrick(GameObject other);
  void breakOff(GameObject other);
  void breakPillar(GameObject other);
  void breakFloor1Pillar(GameObject other);
  void vanish(GameObject other);
  void openSandBank(GameObject other);
  void openFloor3(GameObject other);
  void putSwordsmanBack(GameObject other);
  void stopButterfly(GameObject other);
  void burnCounted(GameObject other);
  void burnCloud(GameObject other);
  void shopPrank(GameObject other);
  void burnBadFence(GameObject other);
  void burnGoodFence(GameObject other);
  void showPanelAfter(float seconds);
  void burst();

  struct Reaction;
  static const Reaction kReactions[];

  int a = 0;  // removal countdown
  int b = 0;  // the shop prank has opened the secret door: 2
  int ReciveAria = 0;
  float delta = 0;  // end-screen timer
};

}  // namespace kelso
