#include "scenes/puzzle_play.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "player/my_move.h"
#include "scenes/bot_input.h"
#include "state/names.h"
#include "world/break_swd.h"

namespace kelso::testing {
namespace {

constexpr float kStandOff = 2.0f;  // from the object's face to where he stands: every weapon reaches
constexpr int kMaxSelects = 6;     // presses of the select button that go once round the magic

// Turns him to face `code` and steps him up to the face of the object, at most `gap` from it:
// the walk stops him only about where it aimed.
void stepUpTo(Engine& engine, int code, const std::function<float()>& gap) {
  constexpr float kNear = 1.3f, kMaxSeconds = 1.5f;
  MyMove* m = swordsman(engine);
  const DirectionButton* turn = directionButton(code);
  if (!m || !turn) return;
  press(*m, turn->on, turn->onName);
  botFrame(engine);
  for (float s = 0; s < kMaxSeconds && gap() > kNear;) s += botFrame(engine);
  press(*m, turn->off, turn->offName);
  wait(engine, 0.2f);
}

// Steps him sideways onto the object's middle line when the walk left him well off it, so that
// what he throws from there meets the object and does not graze its edge.
constexpr float kOffLine = 0.3f;
float offLine(Engine& engine, int facing, const Vec3& mid) {
  const Vec3 p = engine.find(names::kSwordsman).position();
  return facing == 1 || facing == 2 ? mid.z - p.z : mid.x - p.x;
}
void lineUp(Engine& engine, int facing, const Vec3& mid) {
  constexpr float kMaxSeconds = 1;
  MyMove* m = swordsman(engine);
  const bool alongX = facing == 1 || facing == 2;  // facing along x: the line is crossed along z
  const float start = offLine(engine, facing, mid);
  if (!m || std::fabs(start) <= kOffLine) return;
  const int code = alongX ? (start > 0 ? 3 : 4) : (start > 0 ? 2 : 1);
  const float sign = start > 0 ? 1.0f : -1.0f;
  const DirectionButton& turn = *directionButton(code);
  press(*m, turn.on, turn.onName);
  for (float s = 0; s < kMaxSeconds && offLine(engine, facing, mid) * sign > kOffLine / 3;) s += botFrame(engine);
  press(*m, turn.off, turn.offName);
  wait(engine, 0.2f);
}

// Until none of these copies is left, at most `seconds`.
void waitWhile(Engine& engine, std::initializer_list<const char*> copies, float seconds) {
  for (float t = 0; t < seconds;) {
    bool any = false;
    for (const char* c : copies) any = any || engine.find(c);
    if (!any) return;
    t += botFrame(engine);
  }
}

struct Bounds {
  Vec3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec3 hi{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
  bool empty() const { return lo.x > hi.x; }
};
// The axis-aligned bounds of the object's solid boxes (its trigger volumes left out).
Bounds boundsOf(Engine& engine, GameObject target) {
  Bounds b;
  for (const SolidBox& s : solidBoxes(engine)) {
    if (!(s.object == target)) continue;
    for (int i = 0; i < 8; ++i) {
      Vec3 corner{(i & 1 ? 1 : -1) * s.half.x, (i & 2 ? 1 : -1) * s.half.y, (i & 4 ? 1 : -1) * s.half.z};
      Vec3 p = s.center + s.rotation * corner;
      b.lo = {std::min(b.lo.x, p.x), std::min(b.lo.y, p.y), std::min(b.lo.z, p.z)};
      b.hi = {std::max(b.hi.x, p.x), std::max(b.hi.y, p.y), std::max(b.hi.z, p.z)};
    }
  }
  return b;
}

struct Side {
  Vec3 stand;
  int facing;
};

// How far each weapon reaches from where he stands, along the way he faces.
float reachOf(Use use) {
  switch (use) {
    case Use::Sword:
      return 4;
    case Use::Bomb:
      return 2.6f;
    case Use::Fire:
      return 8.5f;
    case Use::Cure:
      break;
  }
  return 0;
}

// Whether the weapon used from this side meets no breakable object but the target.
bool clearShot(const std::vector<SolidBox>& boxes, GameObject target, const Side& side, Use use) {
  const Vec3 dir = ahead(side.facing);
  constexpr float kRadius = 0.4f;
  for (const SolidBox& b : boxes) {
    if (b.object == target || !b.object.behaviour<BreakSwd>()) continue;
    for (float d = 0; d <= reachOf(use); d += 0.25f) {
      const Vec3 p = side.stand + dir * d;
      const Vec3 rel = p - b.center;
      if (std::fabs(rel.x) < b.half.x + kRadius && std::fabs(rel.z) < b.half.z + kRadius && std::fabs(rel.y) < b.half.y + 1.5f)
        return false;
    }
  }
  return true;
}

}  // namespace

bool selectMagic(MyMove& m, int wanted) {
  for (int i = 0; i < kMaxSelects && m.magicSelct != wanted; ++i) press(m, &MyMove::BTsel, "BTsel");
  return m.magicSelct == wanted;
}

bool castMagic(MyMove& m, int wanted) {
  if (!selectMagic(m, wanted)) return false;
  press(m, &MyMove::MagicOn, "MagicOn");
  press(m, &MyMove::MagicOff, "MagicOff");
  return true;
}

const char* useName(Use use) {
  switch (use) {
    case Use::Sword:
      return "the sword";
    case Use::Bomb:
      return "a bomb";
    case Use::Fire:
      return "fire";
    case Use::Cure:
      return "the cure magic";
  }
  return "?";
}

bool canReach(Engine& engine, GameObject goal, const Level& level) {
  GameObject him = engine.find(names::kSwordsman);
  if (!him || !goal) return false;
  std::vector<SolidBox> boxes = solidBoxes(engine), goalBoxes;
  for (const SolidBox& b : boxes)
    if (b.object == goal) goalBoxes.push_back(b);
  if (goalBoxes.empty()) return false;
  return !WalkGrid::shared(level, boxes, goal, him)->plan(him.position(), goalBoxes).points.empty();
}

void wait(Engine& engine, float seconds) {
  for (float t = 0; t < seconds;) t += botFrame(engine);
}

void useHere(Engine& engine, Use use) {
  MyMove* m = swordsman(engine);
  if (!m) return;
  switch (use) {
    case Use::Sword:
      press(*m, &MyMove::ShowdOn, "ShowdOn");
      waitWhile(engine, {"SwdObject(Clone)"}, 1);
      break;
    case Use::Bomb:
      if (!castMagic(*m, magic_code::kBomb)) return;
      waitWhile(engine, {names::kBombClone, names::kExplosionMobileClone}, 3);
      break;
    case Use::Fire:
      if (!castMagic(*m, magic_code::kFire)) return;
      waitWhile(engine, {names::kFireBallClone}, 3);
      break;
    case Use::Cure:
      if (!castMagic(*m, magic_code::kCure)) return;
      break;
  }
  // A broken object goes some physics steps after the hit.
  wait(engine, 0.5f);
}

WalkOutcome useAt(Engine& engine, const Vec3& at, Use use, const Level& level) {
  WalkOutcome out = walkInto(engine, {GameObject{}, 0, 0, std::nullopt, at}, level);
  if (out.reached) useHere(engine, use);
  return out;
}

void nearestFirst(Engine& engine, const std::vector<std::string>& parts, const std::function<bool()>& opened,
                  const std::function<bool(GameObject)>& each) {
  std::vector<GameObject> left;
  for (GameObject o : engine.allObjects())
    if (o.active() && std::find(parts.begin(), parts.end(), o.name()) != parts.end()) left.push_back(o);
  while (!left.empty() && !opened()) {
    const Vec3 p = engine.find(names::kSwordsman).position();
    auto next = std::min_element(left.begin(), left.end(),
                                 [&](GameObject a, GameObject b) { return distance(a.position(), p) < distance(b.position(), p); });
    GameObject o = *next;
    left.erase(next);
    if (o && o.active() && !each(o)) return;
  }
}

WalkOutcome useOn(Engine& engine, GameObject target, Use use, const Level& level) {
  const Bounds b = boundsOf(engine, target);
  if (b.empty()) return {false, "\"" + target.name() + "\" has no solid collider to use " + useName(use) + " on"};
  const Vec3 mid = (b.lo + b.hi) * 0.5f;
  // He stands on the ground beside it: below a floating object, above a sunk one.
  const std::vector<SolidBox> boxes = solidBoxes(engine);
  auto standAt = [&](float x, float z) {
    const float height = b.hi.y - b.lo.y;
    std::optional<float> ground = groundTopBelow(boxes, {x, b.hi.y, z}, 1, height + 4);
    return Vec3{x, (ground ? *ground : b.lo.y) + 0.7f, z};
  };
  // West, east, south and north of it, each facing it.
  const Side sides[] = {{standAt(b.lo.x - kStandOff, mid.z), 2},
                        {standAt(b.hi.x + kStandOff, mid.z), 1},
                        {standAt(mid.x, b.lo.z - kStandOff), 3},
                        {standAt(mid.x, b.hi.z + kStandOff), 4}};
  // A side from which the weapon would meet another breakable object on its way last, then the
  // nearest side first: a player does not burn the fence behind the one he means.
  GameObject him = engine.find(names::kSwordsman);
  std::vector<const Side*> order;
  for (const Side& s : sides) order.push_back(&s);
  auto key = [&](const Side* s) { return std::pair(!clearShot(boxes, target, *s, use), distance(s->stand, him.position())); };
  std::stable_sort(order.begin(), order.end(), [&](const Side* p, const Side* q) { return key(p) < key(q); });
  std::string why;
  for (const Side* s : order) {
    WalkOutcome out = walkInto(engine, {target, 0, 0, std::nullopt, s->stand}, level);
    if (!out.reached) {
      why += (why.empty() ? "" : "; ") + out.detail;
      continue;
    }
    GameObject self = engine.find(names::kSwordsman);
    // From his centre to the face he looks at.
    auto gap = [&, s] {
      const Vec3 p = self.position();
      switch (s->facing) {
        case 1:
          return p.x - b.hi.x;
        case 2:
          return b.lo.x - p.x;
        case 3:
          return b.lo.z - p.z;
        default:
          return p.z - b.hi.z;
      }
    };
    // Stepping up may let him drift off the line again; the step up also turns him back to it.
    for (int i = 0; i < 2; ++i) {
      lineUp(engine, s->facing, mid);
      stepUpTo(engine, s->facing, gap);
      if (std::fabs(offLine(engine, s->facing, mid)) <= kOffLine) break;
    }
    useHere(engine, use);
    return out;
  }
  return {false, "no side of \"" + target.name() + "\" reached: " + why};
}

}  // namespace kelso::testing
