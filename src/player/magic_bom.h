#pragma once
// The bomb: lies where it was thrown and, when its fuse has burnt, gives way to the explosion,
// which stays for half a second. The explosion carries the tag that enemies and breakable
// objects react to.
#include "platform/behaviour.h"

namespace kelso {

class MagicBom : public Behaviour {
 public:
  TemplateRef ExploadObj;
  GameObject ObjDestroyer;  // the explosion copy, once the bomb has gone off

  void fixedUpdate() override;

 private:
  float delta = 0;
  float span = 1;
};

}  // namespace kelso
