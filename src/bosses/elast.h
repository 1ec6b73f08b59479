#pragma once
// The final boss of area 16: after an opening walk it keeps drawing one of five attacks: an
// aimed series of four shots, an orbit around the arena centre while shooting, volleys from the
// arena walls, a chase of the swordsman along the axes with shots from its start point, and a
// ring burst of eight shots. Its death hides the lock of the hall's west door.
#include "bosses/boss_common.h"

namespace kelso {

class Elast : public BossBase {
 public:
  enum Pattern { Opening = 0, Series = 1, Orbit = 2, WallVolley = 3, Chase = 4, Ring = 5, Draw = 99 };

  TemplateRef EtamaLB;  // large shot: aimed series, orbit and ring burst
  TemplateRef EtamaSB;  // small shot: wall volleys
  TemplateRef EtamaSA;  // small aimed shot: chase

  Elast();
  void start() override;
  void fixedUpdate() override;

  int stepCount() const { return cnt; }
  static void registerClass(ClassRegistry& reg);

 private:
  void opening();
  void series();
  void orbit();
  void wallVolley();
  void chase();
  void ring();
  void draw();
  // A large shot from the boss, raised 1, along its own yaw.
  void shot();
  void wallLayout();
  void hitReaction(Weapon w) override;
  void onSwordsman() override;
  void unlock() override;

  Vec3 defo{125.18f, 102.57f, 383.15f};  // start point
  Vec3 cir{125.18f, 102.57f, 376.8f};    // arena centre
  int cnt = 0;
  int doPat = 0;
  int randou = 0;
};

}  // namespace kelso
