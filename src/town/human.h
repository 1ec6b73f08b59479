#pragma once
// A townsperson: turns to face the swordsman, and when he walks into its volume says its line
// for this area, plays its talk animation and brings up the action buttons of its service.
// Walking out hides the panel, the line and every townsperson button.
#include <string>

#include "platform/behaviour.h"
#include "platform/components.h"
#include "platform/object.h"

namespace kelso {

struct TownspersonRow;

class Human : public Behaviour {
 public:
  void start() override;
  void update() override;
  void onTriggerEnter(GameObject other) override;
  void onTriggerExit(GameObject other) override;

  static void registerClass(ClassRegistry& reg);

 private:
  void Speak(const TownspersonRow& row);

  int ReciveAria = 0;
  GameObject ActPanel;             // "mesP"
  TextWidget* mojimoji = nullptr;  // the text last written
  GameObject OBJninja;             // the swordsman
  Vec3 tmpB;
  Animator* animator = nullptr;
  std::string HisName;
  GameObject hoge;      // the button last moved
  GameObject hogeTora;  // the object last moved
};

}  // namespace kelso
