/*
 * Carries what a boss fight needs besides its attack: start-up, hits, death and movement steps. A
 * collision is sorted by the other object's tag: weapons lead to bossHit, which lowers ehp,
 * redraws the gauge and may lead to bossDeath, while walls and the swordsman go to virtual
 * handlers. Movement works on two shared fields, the direction code a and the point tmpB, so a
 * step that sets one must run before a step that uses it. A missing gauge, animator, swordsman or
 * template is skipped.
 */
#include "bosses/boss_common.h"

#include "player/my_move.h"
#include "state/names.h"

namespace kelso {
namespace boss {
namespace {

// Own-axis moves of the eight-way codes, as signs of (spdX, spdZ).
struct Signs {
  float x, z;
};
// Each even code is followed by its opposite, and a diagonal uses both speeds in full: code 6 with
// speeds 0.1 and 0.2 gives (-0.1, 0, 0.2).
constexpr Signs kEightWay[kEightWayCodes] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, -1}, {-1, 1}, {1, -1}};

}  // namespace

Vec3 eightWayStep(int code, float spdX, float spdZ) {
  if (code < 0 || code >= kEightWayCodes) return {};
  return {kEightWay[code].x * spdX, 0, kEightWay[code].z * spdZ};
}

}  // namespace boss

namespace {

// The height lock holds the vertical position; rotation stays frozen with or without it.
constexpr unsigned kHeightLocked = FreezePosY | FreezeRotation;
constexpr unsigned kHeightFree = FreezeRotation;
constexpr float kExplosionLife = 1.5f;
constexpr Vec3 kCoinRise{0, 1, 0};

}  // namespace

// Copies, not live reads: a sword level gained during the fight leaves the damage of its hits as
// it was.
void BossBase::captureCreation() {
  ReciveAria = MyMove::SendAriaNum();
  ReciveSwLV = MyMove::SendKenLV();
}

void BossBase::findSwordsman() {
  OBJninja = world().find(names::kSwordsman);
}

void BossBase::fillGauge() {
  ActPanel = world().find(names::kBossGauge);
  showGauge(Vec3::one());
}

void BossBase::showGauge(const Vec3& scale) {
  if (ActPanel) ActPanel.setLocalScale(scale);
}

void BossBase::takeAnimator() {
  animator = gameObject().animator();
}

RigidBody* BossBase::swordsmanBody() const {
  GameObject ninja = world().find(names::kSwordsman);
  return ninja ? ninja.rigidBody() : nullptr;
}

// The flag is set once the swordsman's body was found, so a death after a failed lock leaves his
// constraints alone.
void BossBase::lockHeight() {
  RigidBody* body = swordsmanBody();
  if (!body) return;
  body->setFreeze(FreezePosY);
  body->setFreeze(kHeightLocked);
  heightLocked_ = true;
}

void BossBase::onCollisionEnter(GameObject other) {
  const std::string& tag = other.tag();
  if (tag == tags::kShowdTag)
    bossHit(Weapon::Sword, ReciveSwLV);
  else if (tag == tags::kFire)
    bossHit(Weapon::Fire, 1);
  else if (tag == tags::kBomTag)
    bossHit(Weapon::Bomb, 1);
  else if (tag == tags::kConstTag)
    onWall();
  else if (tag == tags::kMyTag)
    onSwordsman();
}

void BossBase::bossHit(Weapon w, int damage) {
  // A boss that died this frame is gone for the game: a second weapon touching it in the same
  // frame must not run the death (and drop a coin) again.
  if (gameObject().removing()) return;
  // Tested before the damage, so a killing blow from above zero still sounds.
  if (ehp > 0 && hitSounds(w))
    if (AudioSource* s = gameObject().audio()) s->play();
  ehp -= static_cast<float>(damage);
  showGauge({ehp / maxehp, 1, 1});
  hitReaction(w);
  // Zero is still alive: a boss with 75 points stands after 75 hits of 1 and falls to the 76th.
  if (ehp < 0) bossDeath();
  if (DmgObj) {
    GameObject fx = world().spawn(DmgObj, position(), Quat::identity());
    if (ParticleEffect* p = fx.particles()) p->play();
  }
}

void BossBase::bossDeath() {
  unlock();
  showGauge(Vec3::zero());
  if (heightLocked_) {
    if (RigidBody* body = swordsmanBody()) {
      body->setFreeze(FreezeNone);
      body->setFreeze(kHeightFree);
    }
    heightLocked_ = false;
  }
  // Read before the boss is destroyed, for the explosion and the coin both use it.
  const Vec3 at = position();
  // The explosion is removed through the copy just spawned: a lookup by name could find an
  // older explosion still waiting for its own removal and leave this one for good.
  if (ExploadObj) {
    ObjDestroyer = world().spawn(ExploadObj, at, Quat::identity());
    if (ParticleEffect* p = ObjDestroyer.particles()) p->play();
  }
  world().destroy(gameObject());
  if (ObjDestroyer) world().destroy(ObjDestroyer, kExplosionLife);
  if (CoinObj) world().spawn(CoinObj, at + kCoinRise, Quat::identity());
}

// Without a swordsman the boss's own position is returned, so a dash aimed then goes nowhere and
// faceTarget does not turn.
Vec3 BossBase::swordsmanPosition() const {
  return OBJninja ? OBJninja.position() : position();
}

void BossBase::setYaw(float yaw) {
  gameObject().setRotation(Quat::yaw(yaw));
}

void BossBase::takeHeading() {
  if (enemy::partnerCode(a) != 0) setYaw(enemy::headingYaw(a));
}

void BossBase::turnTo(int code) {
  a = code;
  takeHeading();
}

void BossBase::drawHeading(int lo, int hi) {
  turnTo(world().random().range(lo, hi));
}

void BossBase::wallTurn() {
  if (int p = enemy::partnerCode(a); p != 0) turnTo(p);
}

void BossBase::faceTarget(const Vec3& p) {
  if (p != position()) gameObject().lookAt(p);
}

// The point stays in tmpB, so dashStep calls that follow head for where he stood, not where he is.
void BossBase::look() {
  tmpB = swordsmanPosition();
  faceTarget(tmpB);
}

void BossBase::moveToward(const Vec3& p, float maxStep) {
  gameObject().setPosition(moveTowards(position(), p, maxStep));
}

void BossBase::dashStep() {
  moveToward(tmpB, boss::kDashStep);
}

void BossBase::trigger(const char* name) {
  if (animator) animator->setTrigger(name);
}

GameObject BossBase::spawnAt(const TemplateRef& t, const Vec3& at, float yaw) {
  return spawnAt(t, at, Quat::yaw(yaw));
}

GameObject BossBase::spawnAt(const TemplateRef& t, const Vec3& at, const Quat& rot) {
  if (!t) return {};
  return world().spawn(t, at, rot);
}

// A missing object is logged and passed over, so the remaining unlock moves still run.
void BossBase::place(const char* name, const Vec3& at) {
  hogeTora = world().find(name);
  if (hogeTora)
    hogeTora.setPosition(at);
  else
    world().log(className() + ": scene \"" + world().sceneName() + "\" has no object \"" + name + "\"");
}

void BossBase::hide(const char* name) {
  place(name, boss::kHidden);
}

void BossBase::remove(const char* name) {
  ObjDestroyer = world().find(name);
  if (ObjDestroyer)
    world().destroy(ObjDestroyer);
  else
    world().log(className() + ": scene \"" + world().sceneName() + "\" has no object \"" + name + "\"");
}

}  // namespace kelso
