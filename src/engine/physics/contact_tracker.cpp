// Begin and end events from the set of touching pairs, step to step.
#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include "engine/physics/physics_body.h"

namespace kelso {

bool ContactTracker::before(const Pair& p, const Pair& q) {
  if (p.lo != q.lo) return p.lo < q.lo;
  if (p.hi != q.hi) return p.hi < q.hi;
  return p.trigger < q.trigger;
}

ContactEvent ContactTracker::event(const Pair& p, bool begin) {
  ContactEvent e;
  e.a = p.a->owner;
  e.b = p.b->owner;
  e.trigger = p.trigger;
  e.begin = begin;
  return e;
}

void ContactTracker::add(PhysicsBody* x, PhysicsBody* y, bool trigger, bool penetrating) {
  if (y->serial < x->serial) std::swap(x, y);
  seen_.push_back(Pair{x->serial, y->serial, trigger, penetrating, x, y});
}

void ContactTracker::finishScan(std::vector<ContactEvent>& out) {
  // One pair of bodies may have several manifolds (compound shapes): merge them.
  std::sort(seen_.begin(), seen_.end(), before);
  size_t n = 0;
  for (const Pair& p : seen_) {
    if (n > 0 && same(seen_[n - 1], p))
      seen_[n - 1].penetrating |= p.penetrating;
    else
      seen_[n++] = p;
  }
  seen_.resize(n);

  next_.clear();
  begun_.clear();
  auto was = touching_.begin();
  auto now = seen_.begin();
  while (was != touching_.end() || now != seen_.end()) {
    if (now == seen_.end() || (was != touching_.end() && before(*was, *now))) {
      out.push_back(event(*was++, false));
    } else if (was == touching_.end() || before(*now, *was)) {
      // A new pair counts once a point actually touches; points within the margin do not.
      if (now->penetrating) {
        next_.push_back(*now);
        begun_.push_back(*now);
      }
      ++now;
    } else {
      next_.push_back(*was);  // still has points: still touching
      ++was;
      ++now;
    }
  }
  for (const Pair& p : begun_) out.push_back(event(p, true));
  touching_.swap(next_);
}

void ContactTracker::forget(const PhysicsBody* body, std::vector<ContactEvent>& out) {
  auto gone = [body](const Pair& p) { return p.a == body || p.b == body; };
  for (const Pair& p : touching_)
    if (gone(p)) out.push_back(event(p, false));
  touching_.erase(std::remove_if(touching_.begin(), touching_.end(), gone), touching_.end());
}

}  // namespace kelso
