#pragma once
// What every ordinary enemy shares: the strength it reads at creation, the direction code and
// its headings, the wander timer, how weapons hurt it, the wall turn, its death with explosion
// and coin, and the stopper that keeps area 14 shut while any of its enemies lives.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/components.h"
#include "platform/world.h"

namespace kelso {

namespace enemy {

// "EnemyTag" objects that are not already on their way out this frame. Every "last one gone"
// rule counts these, so two enemies falling in one frame still let the second open the way.
int liveEnemies(World& w);
// The text of the diagnostic line written before a last-one test: every "EnemyTag" object
// still found, those leaving this frame included, e.g. "objects=[P-slime(Clone), BosMira]".
std::string enemyListLine(World& w);
// Lifts the area-14 stopper when `area` is 14 and the caller is the last live enemy object.
void liftArea14StopperIfLast(World& w, int area);
// Puts the area-14 stopper down again (an enemy of area 14 appeared).
void closeArea14Stopper(World& w);
inline constexpr int kStopperArea = 14;

// Direction codes 1 to 4: yaw 180 (-z), 0 (+z), 90 (+x), 270 (-x).
float headingYaw(int code);
// The unit world direction a code faces.
Vec3 headingDirection(int code);
// The partner code a wall turn swaps to (1 and 2, 3 and 4); 0 for a code outside 1 to 4.
int partnerCode(int code);

// lo < v < hi and lo <= v <= hi.
inline bool between(float lo, float v, float hi) {
  return lo < v && v < hi;
}
inline bool within(float lo, float v, float hi) {
  return lo <= v && v <= hi;
}

// A row of an area table: the values `stats` replace the enemy's when its area matches and,
// for a copy-name row, its own name matches too. Rows apply in order.
template <class Stats>
struct AreaRow {
  int area;
  const char* copy;  // null: every copy in the area
  Stats stats;
};
template <class Stats>
bool applyAreaRows(std::span<const AreaRow<Stats>> rows, int area, const std::string& name, Stats& out) {
  bool any = false;
  for (const AreaRow<Stats>& r : rows)
    if (r.area == area && (r.copy == nullptr || name == r.copy)) {
      out = r.stats;
      any = true;
    }
  return any;
}

}  // namespace enemy

enum class Weapon { Sword, Fire, Bomb };

class EnemyBase : public Behaviour {
 public:
  // Scene-configured templates.
  TemplateRef ExploadObj;  // explosion, its copy is "PartObj(Clone)"
  TemplateRef DmgObj;      // hit effect
  TemplateRef CoinObj;     // coin pickup
  TemplateRef EtamaObj;    // the enemy's shot (unused by classes that fire nothing)

  void onCollisionEnter(GameObject other) final;

  // Read-only views for the scene's other logic and for tests. The first four are values of
  // the class's table row (TabledEnemy below).
  virtual int hitPoints() const = 0;
  virtual int variant() const = 0;
  virtual float speed() const = 0;
  // The wander timer's period.
  virtual float period() const = 0;
  int direction() const { return a; }
  float timer() const { return delta; }
  int area() const { return ReciveAria; }
  int swordLevel() const { return ReciveSwLV; }

  // Registers the shared fields on a class.
  template <class T>
  static ClassBuilder<T>& commonFields(ClassBuilder<T>& b) {
    return b.field("ExploadObj", &EnemyBase::ExploadObj)
        .field("DmgObj", &EnemyBase::DmgObj)
        .field("CoinObj", &EnemyBase::CoinObj)
        .field("EtamaObj", &EnemyBase::EtamaObj);
  }

 protected:
  // Creation capture: area and sword level, read once.
  void captureCreation();
  // In area 14 the stopper goes down while this enemy lives.
  void closeStopperInArea14();
  // The yaw of the present code, set absolutely.
  void takeHeading();
  void setYaw(float yaw);
  // a = random code in [1, 4], then its heading.
  void drawDirection();
  int drawCode();
  // delta = random in [0, span].
  void scatterTimer();
  // Adds the step length; true (and delta back to 0) when the timer passes `span`.
  bool wanderTimerFires();
  void moveForward(float d) { gameObject().translate({0, 0, d}); }
  void wallTurn();
  float step() const { return world().fixedDeltaTime(); }
  Vec3 swordsmanPosition() const;
  float swordsmanYaw() const;
  void spawnShot(const Vec3& at, float yaw);
  // One step of the line-up charge: with the swordsman in its row (|z| within `halfWidth`) it
  // turns toward him along x and moves `speed`; then, in his column, the same along z. Positions
  // are read afresh at each test, so near him both may run. `turn` takes the direction code of
  // each turn. False, and nothing done, when he is in neither line.
  bool lineUpCharge(float halfWidth, float speed, const std::function<void(int code)>& turn);

  virtual void loseHitPoints(int damage) = 0;
  // A counted hit of `damage`; the weapon goes to the hooks.
  void standardHit(Weapon w, int damage);
  // The whole standard death: area-14 rule, then explosion, removal and coin.
  void standardDeath();
  // Its steps after the area-14 rule.
  void explodeAndDropCoin();

  // --- What a class changes.
  // True when this contact with the weapon leaves the enemy untouched (shield, flying, ...).
  virtual bool ignores(Weapon /*w*/) { return false; }
  // After the damage, before the death test (the rush of the slimes).
  virtual void afterDamage() {}
  // The death a killing hit runs; standard unless the class adds steps.
  virtual void die(Weapon /*w*/) { standardDeath(); }
  virtual void onWall() { wallTurn(); }
  virtual void onSwordsman() {}

  int ReciveAria = 0;
  int ReciveSwLV = 1;
  float delta = 0;
  int a = 1;
  GameObject ObjDestroyer;
  GameObject OBJninja;
  GameObject hogeTora;
};

// An enemy whose strength is a row of its class's area table. `stats` is the row it settled in
// at its start-up and, from then on, its own state: a hit lowers its hit points, a rush changes
// its period. `Stats` always holds `ehp`; a class whose rows give no `span`, `Espd` or `strongS`
// wanders on kWanderPeriod, has no set speed and is of the plain kind.
template <class S>
class TabledEnemy : public EnemyBase {
 public:
  using Stats = S;
  using Row = enemy::AreaRow<Stats>;
  static constexpr float kWanderPeriod = 3;

  int hitPoints() const final { return stats.ehp; }
  int variant() const final {
    if constexpr (requires { stats.strongS; })
      return stats.strongS;
    else
      return 0;
  }
  float speed() const final {
    if constexpr (requires { stats.Espd; })
      return stats.Espd;
    else
      return 0;
  }
  float period() const final {
    if constexpr (requires { stats.span; })
      return stats.span;
    else
      return kWanderPeriod;
  }

 protected:
  // The creation capture, the area-14 stopper, then the row for this area and copy name (the
  // defaults of `Stats` where no row names them).
  void settleIn(std::span<const Row> rows) {
    captureCreation();
    closeStopperInArea14();
    stats = Stats{};
    enemy::applyAreaRows<Stats>(rows, ReciveAria, gameObject().name(), stats);
  }

  Stats stats;

 private:
  void loseHitPoints(int damage) final { stats.ehp -= damage; }
};

}  // namespace kelso
