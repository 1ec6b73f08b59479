#pragma once
// Removes its object `life` seconds after it appears: one-shot effects such as the healing sparkle.
#include "platform/behaviour.h"

namespace kelso {

class AutoDestroy : public Behaviour {
 public:
  float life = 1;

  void start() override;
  static void registerClass(ClassRegistry& reg);
};

}  // namespace kelso
