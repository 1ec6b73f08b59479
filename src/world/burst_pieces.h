#pragma once
// The pieces of a breaking block fly apart: each child moves away from the middle along the line
// it was placed on. Only the effect's own children move; it touches nothing.
#include "platform/behaviour.h"

namespace kelso {

class BurstPieces : public Behaviour {
 public:
  float speed = 6;  // units a second

  void update() override;
  static void registerClass(ClassRegistry& reg);
};

}  // namespace kelso
