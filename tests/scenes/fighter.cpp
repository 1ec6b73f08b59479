#include "scenes/fighter.h"

#include <algorithm>
#include <cmath>

#include "bosses/boss_common.h"
#include "enemies/enemy_common.h"
#include "scenes/bot_input.h"
#include "state/names.h"

namespace kelso::testing {

namespace {

constexpr float kAlign = 0.8f;  // how far off the foe's line he may stand
// A shielded charger turns to face him along x while he stands within 3 of its row, unless he
// is as near to its column too, where it turns along z: from there it shows him its side.
constexpr float kSideReach = 2.5f;
constexpr float kStepBack = 0.25f;   // seconds walked away after a swing
constexpr float kSwingEvery = 0.4f;  // seconds between swings
constexpr float kFightSlice = 5;     // seconds on one foe before the nearest is chosen again

constexpr int opposite(int facing) {
  return facing == 1 ? 2 : facing == 2 ? 1 : facing == 3 ? 4 : 3;
}

class Fighter {
 public:
  explicit Fighter(MyMove& m) : m_(m) {}
  ~Fighter() { hold(0); }

  // Holds the button of `facing` (0: none).
  void hold(int facing) {
    if (facing == held_) return;
    if (const DirectionButton* d = directionButton(held_)) press(m_, d->off, d->offName);
    if (const DirectionButton* d = directionButton(facing)) press(m_, d->on, d->onName);
    held_ = facing;
  }

 private:
  MyMove& m_;
  int held_ = 0;
};

}  // namespace

bool fight(Engine& engine, GameObject foe, float seconds, Approach approach, float reach) {
  GameObject me = engine.find(names::kSwordsman);
  if (!me || !me.behaviour<MyMove>()) return false;
  MyMove& m = *me.behaviour<MyMove>();
  Fighter f(m);
  const bool fromTheSide = approach == Approach::FromTheSide;
  const float swingFrom = fromTheSide ? kSideReach : reach;
  float sinceSwing = kSwingEvery, backing = 0;
  for (float t = 0; t < seconds;) {
    if (!foe || foe.removing()) return true;
    const Vec3 d = foe.position() - me.position();
    const bool alongX = fromTheSide || std::fabs(d.z) <= std::fabs(d.x);
    const float across = alongX ? d.z : d.x, along = alongX ? d.x : d.z;
    const int toward = alongX ? (along > 0 ? 2 : 1) : (along > 0 ? 3 : 4);
    if (backing > 0) {
      f.hold(opposite(toward));
    } else if (std::fabs(across) > kAlign) {
      f.hold(alongX ? (across > 0 ? 3 : 4) : (across > 0 ? 2 : 1));
    } else if (std::fabs(along) > swingFrom || m.DIST != toward) {
      f.hold(toward);
    } else {
      f.hold(0);
      if (sinceSwing >= kSwingEvery) {
        press(m, &MyMove::ShowdOn, "ShowdOn");
        sinceSwing = 0;
        backing = kStepBack;
      }
    }
    const float dt = botFrame(engine);
    t += dt;
    sinceSwing += dt;
    backing -= dt;
  }
  return !foe || foe.removing();
}

std::vector<GameObject> foesStanding(Engine& engine, std::optional<Cell> room) {
  std::vector<GameObject> foes;
  auto inRoom = [&](GameObject o) {
    const Cell c = cellOf(o.position());
    return !room || (c.x == room->x && c.z == room->z);
  };
  for (GameObject o : engine.collectByTag(tags::kEnemyTag))
    if (!o.removing() && (o.behaviour<EnemyBase>() || o.behaviour<BossBase>()) && inRoom(o)) foes.push_back(o);
  GameObject me = engine.find(names::kSwordsman);
  if (me)
    std::stable_sort(foes.begin(), foes.end(), [&](GameObject a, GameObject b) {
      return distance(a.position(), me.position()) < distance(b.position(), me.position());
    });
  return foes;
}

GameObject nearestCopy(Engine& engine, const std::string& name) {
  const Vec3 p = engine.find(names::kSwordsman).position();
  GameObject best;
  for (GameObject o : engine.allObjects())
    if (o.name() == name && !o.removing() && (!best || distance(o.position(), p) < distance(best.position(), p))) best = o;
  return best;
}

bool fightAll(Engine& engine, float seconds, const std::function<bool()>& done, std::optional<Cell> room, float reach) {
  for (float left = seconds; left > 0;) {
    if (done && done()) return true;
    const std::vector<GameObject> foes = foesStanding(engine, room);
    if (foes.empty()) return true;
    const double before = engine.time();
    // In slices, so that a foe that left the room is let go and the nearest is taken anew.
    fight(engine, foes.front(), std::min(left, kFightSlice), Approach::HeadOn, reach);
    left -= static_cast<float>(engine.time() - before);
  }
  return (done && done()) || foesStanding(engine, room).empty();
}

}  // namespace kelso::testing
