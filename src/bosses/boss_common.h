#pragma once
// What every boss shares: the start-up steps (creation capture, the swordsman, the boss gauge,
// the animator, the height lock), the boss hit and the boss death with its unlock step, the
// wall turn, and the movement building blocks (heading, look, dash, eight-way legs). Each boss
// keeps its attack in a pattern code and a pattern timer and runs it once per physics step.
#include <string>

#include "enemies/enemy_common.h"
#include "platform/behaviour.h"
#include "platform/components.h"
#include "platform/world.h"

namespace kelso {

namespace boss {

// The dash moves at most this far toward its point each physics step.
inline constexpr float kDashStep = 0.15f;
// Where a hidden lock is kept, outside the play space.
inline constexpr Vec3 kHidden{-5, -5, -5};
// Eight-way move codes 0 to 7: the own-axis step for leg speeds (spdX, spdZ); zero otherwise.
Vec3 eightWayStep(int code, float spdX, float spdZ);
inline constexpr int kEightWayCodes = 8;

}  // namespace boss

class BossBase : public Behaviour {
 public:
  // Scene-configured templates.
  TemplateRef ExploadObj;  // explosion; its copy is "PartObj(Clone)"
  TemplateRef DmgObj;      // hit effect
  TemplateRef CoinObj;     // coin dropped at death
  TemplateRef EtamaObj;    // projectile or minion

  void onCollisionEnter(GameObject other) final;

  // Read-only views for the scene's other logic and for tests.
  float hitPoints() const { return ehp; }
  float maxHitPoints() const { return maxehp; }
  int pattern() const { return bosPat; }
  float timer() const { return delta; }
  int direction() const { return a; }
  float speed() const { return Espd; }
  int area() const { return ReciveAria; }
  int swordLevel() const { return ReciveSwLV; }
  bool locksHeight() const { return heightLocked_; }

  template <class T>
  static ClassBuilder<T>& commonFields(ClassBuilder<T>& b) {
    return b.field("ExploadObj", &BossBase::ExploadObj)
        .field("DmgObj", &BossBase::DmgObj)
        .field("CoinObj", &BossBase::CoinObj)
        .field("EtamaObj", &BossBase::EtamaObj);
  }

 protected:
  // --- Start-up steps, called in the order each boss lists them.
  void captureCreation();
  void findSwordsman();
  void fillGauge();
  void takeAnimator();
  void lockHeight();

  // --- The boss hit of `damage` and the death it may lead to.
  void bossHit(Weapon w, int damage);
  void bossDeath();

  // --- Building blocks.
  float step() const { return world().fixedDeltaTime(); }
  GameObject self() const { return gameObject(); }
  Vec3 position() const { return gameObject().position(); }
  Vec3 swordsmanPosition() const;
  void setYaw(float yaw);
  // The yaw of direction code `a` (1: 180, 2: 0, 3: 90, 4: 270).
  void takeHeading();
  void turnTo(int code);
  // a = random code in [lo, hi), then its heading.
  void drawHeading(int lo = 1, int hi = 5);
  void wallTurn();
  void moveForward(float d) { gameObject().translate({0, 0, d}); }
  // Records the swordsman's present position in tmpB and faces it.
  void look();
  void faceTarget(const Vec3& p);
  // One dash step toward tmpB.
  void dashStep();
  void moveToward(const Vec3& p, float maxStep);
  void trigger(const char* name);
  GameObject spawnAt(const TemplateRef& t, const Vec3& at, float yaw);
  GameObject spawnAt(const TemplateRef& t, const Vec3& at, const Quat& rot);
  // Unlock moves: place, hide and remove a scene object by name.
  void place(const char* name, const Vec3& at);
  void hide(const char* name);
  void remove(const char* name);

  // --- What a class changes.
  virtual void unlock() {}
  // False for the weapons whose hits never sound.
  virtual bool hitSounds(Weapon /*w*/) const { return true; }
  // Between the gauge update and the death test.
  virtual void hitReaction(Weapon /*w*/) {}
  virtual void onWall() { wallTurn(); }
  virtual void onSwordsman() {}

  int ReciveAria = 0;
  int ReciveSwLV = 1;
  float ehp = 5;
  float maxehp = 5;
  int bosPat = 0;
  float delta = 0;
  int a = 1;
  float Espd = 0.03f;
  GameObject OBJninja;
  Vec3 tmpB;
  GameObject ActPanel;
  Animator* animator = nullptr;
  GameObject hogeTora;
  GameObject ObjDestroyer;

 private:
  void showGauge(const Vec3& scale);
  // The swordsman's body is fetched through his handle each time, never kept.
  RigidBody* swordsmanBody() const;
  bool heightLocked_ = false;
};

}  // namespace kelso
