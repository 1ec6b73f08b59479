/*
 * Flies a shot that is aimed once: start() picks impulse and aim offset for the area and copy
 * name, and the first fixed step turns the shot to where the swordsman stands and launches it.
 * Later steps only age it, so it does not follow him. It ends through vanish(), either when its
 * life runs out or when it touches him.
 */
#include "enemies/etama_a.h"

#include <string>

#include "enemies/enemy_common.h"
#include "enemies/enemy_names.h"
#include "platform/world.h"
#include "player/my_move.h"
#include "state/names.h"

namespace kelso {
namespace {

namespace en = enemy_names;
constexpr float kLife = 3;

struct LaunchRow {
  int area;
  const char* copy;    // null: every copy
  const char* except;  // a copy the row leaves alone
  float impulse;
  int aimOffsetZ;
};

// Later matches overwrite earlier ones. In area 11 each shot first gets offset 0, then all but the
// kShotFe copy get 4 and aim 4 units past him toward +z.
constexpr LaunchRow kRows[] = {
    {5, nullptr, nullptr, 8, 0},   {11, nullptr, nullptr, 10, 0},     {11, nullptr, en::kShotFe, 10, 4},
    {12, nullptr, nullptr, 11, 0}, {13, nullptr, nullptr, 12, 0},     {13, en::kShotV, nullptr, 10, 0},
    {14, nullptr, nullptr, 10, 0}, {16, en::kShotSA, nullptr, 14, 0}, {16, en::kShotPref, nullptr, 10, 0},
};

}  // namespace

void EtamaA::start() {
  ReciveAria = MyMove::SendAriaNum();
  BomNinja = world().find(names::kSwordsman);
  rigidy = gameObject().rigidBody();
  const std::string& name = gameObject().name();
  for (const LaunchRow& r : kRows) {
    if (r.area != ReciveAria || (r.copy && name != r.copy) || (r.except && name == r.except)) continue;
    EtamaSpd = r.impulse;
    Zurasi = r.aimOffsetZ;
  }
}

void EtamaA::fixedUpdate() {
  if (Bcnt == 0) {
    Bcnt = 2;
    tmpB = (BomNinja ? BomNinja.position() : gameObject().position()) + Vec3{0, 0, static_cast<float>(Zurasi)};
    // The turn has to precede the impulse, which is given along the new forward direction.
    gameObject().lookAt(tmpB);
    if (rigidy) rigidy->addForce(gameObject().forward() * EtamaSpd, ForceMode::Impulse);
  }
  delta += world().fixedDeltaTime();
  if (delta > kLife) {
    delta = 0;
    vanish();
  }
}

void EtamaA::vanish() {
  // Touch and timeout may fall in one frame. A second pass would count enemies with this shot
  // already leaving, and could lift the stopper while one still lives.
  if (gameObject().removing()) return;
  enemy::liftArea14StopperIfLast(world(), ReciveAria);
  world().destroy(gameObject());
}

void EtamaA::onCollisionEnter(GameObject other) {
  if (other.tag() != tags::kMyTag) return;
  vanish();
  delta = 0;
}

void EtamaA::registerClass(ClassRegistry& reg) {
  reg.add<EtamaA>("EtamaA");
}

}  // namespace kelso
