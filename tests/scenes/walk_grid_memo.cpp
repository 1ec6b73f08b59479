/*
 * Caches grounds and finished plans in two lists ordered by latest use: a hit moves its entry to
 * the front, and an entry past the limit drops off the back. Keys hold the raw bits of their
 * inputs, so a lookup matches only identical numbers. Plans refer to a ground by the serial that
 * keep() gives it. For a new search, begin() has to run before touch(), as it sizes the arrays and
 * outdates the previous plan's stamps.
 */
#include "scenes/walk_grid_memo.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <limits>

namespace kelso::testing {

BoxKey boxKey(const SolidBox& b, float margin) {
  const float numbers[] = {b.center.x,   b.center.y, b.center.z, b.rotation.x, b.rotation.y, b.rotation.z,
                           b.rotation.w, b.half.x,   b.half.y,   b.half.z,     margin};
  BoxKey key;
  // Comparing bits makes 0.0 and -0.0 different keys, while a NaN matches itself.
  std::transform(std::begin(numbers), std::end(numbers), key.bits.begin(), [](float f) { return std::bit_cast<uint32_t>(f); });
  return key;
}

size_t BoxKeyHash::operator()(const BoxKey& k) const {
  // FNV-1a over the words.
  uint64_t h = 1469598103934665603ull;
  for (uint32_t w : k.bits) h = (h ^ w) * 1099511628211ull;
  return static_cast<size_t>(h);
}

std::vector<uint32_t> WalkGrid::Memo::groundKey(const std::vector<LevelRoom>& rooms, const std::vector<SolidBox>& grounds) {
  std::vector<uint32_t> key;
  for (const LevelRoom& r : rooms) {
    for (int c : {r.cell.x, r.cell.y, r.cell.z, static_cast<int>(r.up)}) key.push_back(static_cast<uint32_t>(c));
    for (float f : {r.floor, r.high}) key.push_back(std::bit_cast<uint32_t>(f));
  }
  // A room gives 6 words and a box 11, so 11 rooms alone and 6 boxes alone both give 66; the count
  // keeps such keys apart.
  key.push_back(static_cast<uint32_t>(rooms.size()));
  for (const SolidBox& b : grounds) {
    const BoxKey k = boxKey(b, 0);
    key.insert(key.end(), k.bits.begin(), k.bits.end());
  }
  return key;
}

WalkGrid::Memo::Ground* WalkGrid::Memo::find(const std::vector<uint32_t>& key) {
  for (auto it = grounds.begin(); it != grounds.end(); ++it)
    if (it->key == key) {
      // Splicing relinks the node without copying it, so pointers to kept grounds stay valid until
      // keep() drops them.
      grounds.splice(grounds.begin(), grounds, it);
      return &grounds.front();
    }
  return nullptr;
}

WalkGrid::Memo::Ground& WalkGrid::Memo::keep(Ground g) {
  // A ground built again gets a new serial, so plans found over its predecessor no longer match.
  g.serial = ++groundsBuilt;
  grounds.push_front(std::move(g));
  if (grounds.size() > kKept) grounds.pop_back();
  return grounds.front();
}

WalkGrid::Memo::KnownPlan* WalkGrid::Memo::findPlan(uint64_t ground, const std::vector<BoxKey>& blockers, int start,
                                                    const std::vector<uint32_t>* goal) {
  // With a null goal, any plan without points matches, whatever its goal was. Blockers must agree
  // in order too.
  for (auto it = plans.begin(); it != plans.end(); ++it)
    if (it->ground == ground && it->start == start && (goal ? it->goal == *goal : it->plan.points.empty()) && it->blockers == blockers) {
      plans.splice(plans.begin(), plans, it);
      return &plans.front();
    }
  return nullptr;
}

void WalkGrid::Memo::keepPlan(KnownPlan plan) {
  plans.push_front(std::move(plan));
  if (plans.size() > kKeptPlans) plans.pop_back();
}

void OpenSquares::push(Item item) {
  size_t at = items_.size();
  items_.push_back(item);
  while (at > 0) {
    // Item 6 has parent (6 - 1) / 4 = 1, whose children are 5 to 8.
    const size_t up = (at - 1) / kChildren;
    if (!(item < items_[up])) break;
    items_[at] = items_[up];
    at = up;
  }
  items_[at] = item;
}

OpenSquares::Item OpenSquares::pop() {
  // The heap must not be empty here.
  const Item top = items_.front(), last = items_.back();
  items_.pop_back();
  const size_t n = items_.size();
  if (n == 0) return top;
  size_t at = 0;
  for (;;) {
    const size_t first = at * kChildren + 1;
    if (first >= n) break;
    size_t least = first;
    for (size_t c = first + 1; c < std::min(first + kChildren, n); ++c)
      if (items_[c] < items_[least]) least = c;
    if (!(items_[least] < last)) break;
    items_[at] = items_[least];
    at = least;
  }
  items_[at] = last;
  return top;
}

void WalkGrid::Memo::Search::begin(size_t squares) {
  if (stamp.size() < squares) {
    // New squares get the old plan number, so the increment below leaves them untouched.
    stamp.resize(squares, plan);
    cost.resize(squares);
    reach.resize(squares);
    parent.resize(squares);
    done.resize(squares);
  }
  open.clear();
  if (++plan == 0) {
    // Once in four billion plans the stamps come round again: every square untouched anew.
    std::fill(stamp.begin(), stamp.end(), 0);
    plan = 1;
  }
}

void WalkGrid::Memo::Search::touch(int square) {
  const size_t i = static_cast<size_t>(square);
  if (stamp[i] == plan) return;
  stamp[i] = plan;
  cost[i] = std::numeric_limits<float>::infinity();
  reach[i] = std::numeric_limits<float>::quiet_NaN();
  parent[i] = -1;
  done[i] = 0;
}

WalkGrid::Memo& WalkGrid::memo() {
  static Memo memo;
  return memo;
}

}  // namespace kelso::testing
