#pragma once
// The goods on the shop counters, the treasure chests and the save points. A counter offers its
// good and arms the buy button; a chest opens, shows what it held and goes once left; a save
// point shows the save message and arms the save that the swordsman's own contact performs.
#include <string>

#include "platform/behaviour.h"
#include "platform/components.h"
#include "platform/object.h"

namespace kelso {

class MyMove;

class Items : public Behaviour {
 public:
  void start() override;
  void onTriggerEnter(GameObject other) override;
  void onTriggerExit(GameObject other) override;
  void onCollisionEnter(GameObject other) override;

  static void registerClass(ClassRegistry& reg);

  static constexpr int kChestTouched = 3;

 private:
  MyMove* Swordsman();
  void WriteSerif(const std::string& text);

  int ReciveAria = 0;
  GameObject ActPanel;
  TextWidget* mojimoji = nullptr;
  Animator* animator = nullptr;
  std::string HisName;
  GameObject hoge;
  int itemFlg = 0;
  GameObject hogeTora;
  GameObject jot;
};

}  // namespace kelso
