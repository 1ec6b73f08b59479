#include "world/destroyz.h"

#include "platform/world.h"
#include "state/names.h"

namespace kelso {
namespace {

constexpr float kEffectLife = 0.5f;
// A dropped coin waits long enough to be walked to.
constexpr float kCoinLife = 18.5f;

}  // namespace

void Destroyz::start() {
  timeLim = gameObject().tag() == tags::kCoinTag ? kCoinLife : kEffectLife;
}

void Destroyz::update() {
  delta += world().deltaTime();
  if (timeLim < delta) {
    delta = 0;
    world().destroy(gameObject());
  }
}

// The swordsman's own handler pays for a coin on the same contact.
void Destroyz::onCollisionEnter(GameObject other) {
  if (other.tag() == tags::kMyTag) world().destroy(gameObject());
}

void Destroyz::registerClass(ClassRegistry& reg) {
  reg.add<Destroyz>("Destroyz");
}

}  // namespace kelso
