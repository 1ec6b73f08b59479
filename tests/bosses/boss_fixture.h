#pragma once
// A boss hall on its real scene: the swordsman walks in from the room before it, the director
// stages the fight, and a small scripted fighter plays it with the arrow keys and the sword
// button only: it lines up with the boss on one axis, faces it and swings.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "area/cell.h"
#include "area/main_r.h"
#include "bosses/boss_common.h"
#include "game/game_fixture.h"

namespace kelso::testing {

// A boss hall and how a player walks into it.
struct Hall {
  int area;
  Cell hall;        // the boss room
  Vec3 approach;    // a spot in the room before it, a few steps from the border
  Key walkIn;       // the arrow that takes him over the border from there
  Cell behind;      // the room behind the boss room
  Vec3 behindSpot;  // a spot in it
};

struct BossTest : GameTest {
  static constexpr float kFrame = 1.0f / 60;

  // The progress record of a player arriving in the area, then its scene started.
  void arrive(int area) {
    MyMove::Aria = area;
    MyMove::AriaMove = 0;
    enter(names::fieldScene(area));
  }

  void warp(const Vec3& at) {
    GameObject me = swordsmanObject();
    me.setPosition(at);
    if (RigidBody* rb = me.rigidBody()) rb->setVelocity(Vec3::zero());
  }

  Cell cellNow() { return cellOf(swordsmanObject().position()); }

  // From the approach spot he walks over the border into the hall with one held arrow.
  void walkIn(const Hall& h) {
    warp(h.approach);
    frames(2);
    engine->setKey(h.walkIn, true);
    for (int i = 0; i < 240 && cellNow() != h.hall; ++i) frames(1);
    engine->setKey(h.walkIn, false);
    frames(1);
    ASSERT_EQ(cellNow(), h.hall) << "he did not reach the hall on foot";
  }

  int namedCount(const std::string& name) {
    int n = 0;
    for (GameObject o : engine->allObjects())
      if (o.name() == name && !o.removing()) ++n;
    return n;
  }
  Vec3 gaugeScale() { return obj(names::kBossGauge).localScale(); }
  bool heightLocked() { return (swordsmanObject().rigidBody()->freeze() & FreezePosY) != 0; }
  MainR& director() { return *obj("AreaDirector").behaviour<MainR>(); }
};

// The fighter: one decision before every frame, from the positions alone.
class Fighter {
 public:
  explicit Fighter(Engine& e, float reach = 4, bool swing = true) : e_(e), reach_(reach), swing_(swing) {}
  ~Fighter() { letGo(); }

  // Lines up on the axis along which the target lies further off, walks within reach, faces it
  // and swings (the sword button refuses swings while the sword timer runs).
  void decide(GameObject me, int facing, const Vec3& target) {
    const Vec3 d = target - me.position();
    const bool alongX = std::fabs(d.z) <= std::fabs(d.x);
    const float across = alongX ? d.z : d.x;
    const float along = alongX ? d.x : d.z;
    if (std::fabs(across) > kAlign) {
      hold(alongX ? (across > 0 ? Key::Up : Key::Down) : (across > 0 ? Key::Right : Key::Left));
      return;
    }
    const Key toward = alongX ? (along > 0 ? Key::Right : Key::Left) : (along > 0 ? Key::Up : Key::Down);
    if (std::fabs(along) > reach_ || facing != facingOf(toward)) {
      hold(toward);
      return;
    }
    letGo();
    if (swing_) e_.pressHandler("ShowdOn");
  }
  void letGo() {
    if (held_) e_.setKey(*held_, false);
    held_.reset();
  }
  static int facingOf(Key k) {
    switch (k) {
      case Key::Left:
        return 1;
      case Key::Right:
        return 2;
      case Key::Up:
        return 3;
      case Key::Down:
        return 4;
    }
    return 0;
  }

 private:
  void hold(Key k) {
    if (held_ == k) return;
    letGo();
    e_.setKey(k, true);
    held_ = k;
  }
  static constexpr float kAlign = 0.8f;
  Engine& e_;
  float reach_;
  bool swing_;
  std::optional<Key> held_;
};

// Walks him through the waypoints (only x and z count) with the arrow keys until `done` holds;
// false when it never did.
template <class Done>
bool walkThrough(BossTest& t, std::vector<Vec3> waypoints, Done done, int maxFrames = 1200) {
  Fighter walker(*t.engine, 0.3f, false);
  size_t next = 0;
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    const Vec3 at = t.swordsmanObject().position();
    if (next + 1 < waypoints.size() && std::fabs(at.x - waypoints[next].x) < 0.9f && std::fabs(at.z - waypoints[next].z) < 0.9f) ++next;
    walker.decide(t.swordsmanObject(), t.swordsman().DIST, waypoints[next]);
    t.frames(1);
  }
  return done();
}

// Plays the fight until the boss is gone or `seconds` of game time ran out; the game time it
// took, or a negative value when the boss still lives.
inline float fightToTheEnd(BossTest& t, GameObject bossObj, float seconds) {
  Fighter f(*t.engine);
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
    if (!bossObj || bossObj.removing()) {
      f.letGo();
      t.frames(1);
      return static_cast<float>(i) / 60;
    }
    f.decide(t.swordsmanObject(), t.swordsman().DIST, bossObj.position());
    t.frames(1);
  }
  return -1;
}

}  // namespace kelso::testing
