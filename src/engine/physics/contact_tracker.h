#pragma once
// Touching pairs from one step to the next. Bullet's manifolds say what touches now; comparing
// with the pairs of the step before gives the begin and end events, ordered by serials.
#include <cstdint>
#include <vector>

#include "engine/physics/physics_world.h"

namespace kelso {

struct PhysicsBody;

class ContactTracker {
 public:
  // Collecting what touches after a step: one call per manifold that has points.
  void beginScan() { seen_.clear(); }
  void add(PhysicsBody* x, PhysicsBody* y, bool trigger, bool penetrating);
  // Compares with the previous step: ends first, then begins, each by (lower serial, higher
  // serial, solid before trigger).
  void finishScan(std::vector<ContactEvent>& out);
  // The body leaves: each of its pairs ends, in the same order.
  void forget(const PhysicsBody* body, std::vector<ContactEvent>& out);
  size_t touchingCount() const { return touching_.size(); }

 private:
  struct Pair {
    uint64_t lo = 0, hi = 0;  // serials
    bool trigger = false;
    bool penetrating = false;  // only while scanning
    PhysicsBody* a = nullptr;  // the side with serial `lo`
    PhysicsBody* b = nullptr;
  };
  static bool before(const Pair& p, const Pair& q);
  static bool same(const Pair& p, const Pair& q) { return p.lo == q.lo && p.hi == q.hi && p.trigger == q.trigger; }
  static ContactEvent event(const Pair& p, bool begin);

  // All kept between steps so that a steady step allocates nothing.
  std::vector<Pair> touching_;  // sorted, unique
  std::vector<Pair> seen_;
  std::vector<Pair> next_;
  std::vector<Pair> begun_;
};

}  // namespace kelso
