/*
 * Carries out the behaviour enemies share: headings, wander timer, line-up charge, weapon hits,
 * death and the area-14 stopper. A collision is sorted by tag; a weapon that is not ignored goes
 * through standardHit(), which lowers the hit points, runs the class's hooks and starts the death
 * once they fall below 0. Movement centres on the direction code `a`, which draws and wall turns
 * change and takeHeading() turns into a yaw. The stopper rule counts live enemies, so it has to
 * run before the dying one is destroyed.
 */
#include "enemies/enemy_common.h"

#include "player/my_move.h"
#include "state/names.h"

namespace kelso {
namespace enemy {
namespace {

constexpr Vec3 kStopperOpen{49.7f, 10, 50.4f};
constexpr Vec3 kStopperShut{49.7f, 0, 50.4f};

// One direction code: yaw and `dir` must describe the same way, and partners must name each other.
// A partner of 0 also marks an invalid code, which the yaw could not do, since code 2 has yaw 0 as
// well.
struct Heading {
  float yaw;
  Vec3 dir;
  int partner;
};
// Index 0 stands for any code outside 1 to 4.
constexpr Heading kHeadings[] = {
    {0, {0, 0, 0}, 0}, {180, {0, 0, -1}, 2}, {0, {0, 0, 1}, 1}, {90, {1, 0, 0}, 4}, {270, {-1, 0, 0}, 3},
};
const Heading& headingOf(int code) {
  return kHeadings[code >= 1 && code <= 4 ? code : 0];
}

}  // namespace

int liveEnemies(World& w) {
  int n = 0;
  for (const GameObject& o : w.collectByTag(tags::kEnemyTag))
    if (!o.removing()) ++n;
  return n;
}

std::string enemyListLine(World& w) {
  std::string line = "objects=[";
  bool first = true;
  for (const GameObject& o : w.collectByTag(tags::kEnemyTag)) {
    if (!first) line += ", ";
    line += o.name();
    first = false;
  }
  return line + "]";
}

void liftArea14StopperIfLast(World& w, int area) {
  // The caller still counts itself, hence 1 and not 0. When two enemies fall in one frame, the
  // first sees 2 and leaves the stopper down; by the second call the first is being removed, the
  // count is 1 and the stopper rises.
  if (area != kStopperArea || liveEnemies(w) != 1) return;
  if (GameObject stopper = w.find(names::kArea14Stop2)) stopper.setPosition(kStopperOpen);
}

void closeArea14Stopper(World& w) {
  if (GameObject stopper = w.find(names::kArea14Stop2)) stopper.setPosition(kStopperShut);
}

float headingYaw(int code) {
  return headingOf(code).yaw;
}
Vec3 headingDirection(int code) {
  return headingOf(code).dir;
}
int partnerCode(int code) {
  return headingOf(code).partner;
}

}  // namespace enemy

void EnemyBase::captureCreation() {
  // The sword level is copied here, so a sword that improves later does not change the damage this
  // enemy takes.
  ReciveAria = MyMove::SendAriaNum();
  ReciveSwLV = MyMove::SendKenLV();
}

void EnemyBase::closeStopperInArea14() {
  if (ReciveAria == enemy::kStopperArea) enemy::closeArea14Stopper(world());
}

void EnemyBase::setYaw(float yaw) {
  gameObject().setRotation(Quat::yaw(yaw));
}

void EnemyBase::takeHeading() {
  // A code outside 1 to 4 keeps the present yaw instead of turning to the 0 of the fallback entry.
  if (enemy::partnerCode(a) != 0) setYaw(enemy::headingYaw(a));
}

int EnemyBase::drawCode() {
  // The upper bound is excluded, which gives 1 to 4.
  return world().random().range(1, 5);
}

void EnemyBase::drawDirection() {
  a = drawCode();
  takeHeading();
}

void EnemyBase::scatterTimer() {
  delta = world().random().rangeF(0, period());
}

bool EnemyBase::wanderTimerFires() {
  delta += step();
  // The period is asked for on each call, so a changed span counts from the next step. The
  // overshoot is dropped with the reset.
  if (delta > period()) {
    delta = 0;
    return true;
  }
  return false;
}

void EnemyBase::wallTurn() {
  int p = enemy::partnerCode(a);
  if (p == 0) return;
  a = p;
  takeHeading();
}

Vec3 EnemyBase::swordsmanPosition() const {
  // Without a swordsman the enemy's own position stands in, so distances come out as 0 and pursuit
  // goes nowhere.
  return OBJninja ? OBJninja.position() : gameObject().position();
}

float EnemyBase::swordsmanYaw() const {
  return OBJninja ? OBJninja.yaw() : 0;
}

void EnemyBase::spawnShot(const Vec3& at, float yaw) {
  if (EtamaObj) world().spawn(EtamaObj, at, Quat::yaw(yaw));
}

// `turn` has to set the facing itself, because moveForward() follows it. Take half width 1, speed
// 0.1, the enemy at (0, 0) and the swordsman at x 0.5, z 0.5: the row test turns it with code 3
// and moves it to x 0.1, then the column test still holds and code 2 moves it along z. When he
// stands at exactly the same x and z the result is true although nothing moved.
bool EnemyBase::lineUpCharge(float halfWidth, float speed, const std::function<void(int code)>& turn) {
  GameObject self = gameObject();
  auto sameRow = [&] {
    const float pz = swordsmanPosition().z;
    return enemy::between(pz - halfWidth, self.position().z, pz + halfWidth);
  };
  auto sameColumn = [&] {
    const float px = swordsmanPosition().x;
    return enemy::between(px - halfWidth, self.position().x, px + halfWidth);
  };
  auto charge = [&](int code) {
    turn(code);
    moveForward(speed);
  };
  if (!sameRow() && !sameColumn()) return false;
  if (sameRow()) {
    if (self.position().x < swordsmanPosition().x)
      charge(3);
    else if (self.position().x > swordsmanPosition().x)
      charge(4);
  }
  if (sameColumn()) {
    if (self.position().z < swordsmanPosition().z)
      charge(2);
    else if (self.position().z > swordsmanPosition().z)
      charge(1);
  }
  return true;
}

void EnemyBase::onCollisionEnter(GameObject other) {
  const std::string& tag = other.tag();
  auto weapon = [&](Weapon w, int damage) {
    if (!ignores(w)) standardHit(w, damage);
  };
  if (tag == tags::kShowdTag)
    weapon(Weapon::Sword, ReciveSwLV);
  else if (tag == tags::kFire)
    weapon(Weapon::Fire, 1);
  else if (tag == tags::kBomTag)
    weapon(Weapon::Bomb, 1);
  else if (tag == tags::kConstTag)
    onWall();
  else if (tag == tags::kMyTag)
    onSwordsman();
}

void EnemyBase::standardHit(Weapon w, int damage) {
  // An enemy that has already died this frame is gone as far as the game goes: a second weapon
  // touching it in the same frame must not drop a second coin.
  if (gameObject().removing()) return;
  // The sound depends on the points before the hit, while death needs them below 0 afterwards. An
  // enemy with 0 points thus dies silently at a hit of 1, and one with 5 takes six such hits.
  if (hitPoints() > 0)
    if (AudioSource* s = gameObject().audio()) s->play();
  loseHitPoints(damage);
  afterDamage();
  if (hitPoints() < 0) die(w);
  if (DmgObj) {
    GameObject fx = world().spawn(DmgObj, gameObject().position(), Quat::identity());
    if (ParticleEffect* p = fx.particles()) p->play();
  }
}

void EnemyBase::standardDeath() {
  enemy::liftArea14StopperIfLast(world(), ReciveAria);
  explodeAndDropCoin();
}

void EnemyBase::explodeAndDropCoin() {
  const Vec3 at = gameObject().position();
  // The explosion is removed through the copy just spawned: looking it up by name would find an
  // older explosion still waiting for its own removal and leave this one behind for good.
  if (ExploadObj) {
    ObjDestroyer = world().spawn(ExploadObj, at, Quat::identity());
    if (ParticleEffect* p = ObjDestroyer.particles()) p->play();
  }
  world().destroy(gameObject());
  if (ObjDestroyer) world().destroy(ObjDestroyer, 1.5f);
  if (CoinObj) world().spawn(CoinObj, at + Vec3{0, 1, 0}, Quat::identity());
}

}  // namespace kelso
