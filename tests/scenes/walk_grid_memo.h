#pragma once
// What a walking grid's build leaves for the next one. The ground under the level's rooms comes
// from the ground boxes alone, and the squares a box stands in the way on from that box and the
// ground; the walks of a scene plan over the same ground and mostly the same boxes, so a build
// takes what an earlier one worked out wherever its inputs are the same, bit for bit.
#include <array>
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "scenes/walk_bot.h"

namespace kelso::testing {

BoxKey boxKey(const SolidBox& b, float margin);
struct BoxKeyHash {
  size_t operator()(const BoxKey& k) const;
};

// The squares a plan is to look at, cheapest first by their estimate and then by their index (no
// two are the same: a square comes again only with a lower estimate), in a heap of four children
// a node, which keeps the many squares of a large area in fewer levels.
class OpenSquares {
 public:
  using Item = std::pair<float, int>;
  bool empty() const { return items_.empty(); }
  void clear() { items_.clear(); }
  void push(Item item);
  Item pop();

 private:
  static constexpr size_t kChildren = 4;
  std::vector<Item> items_;
};

struct WalkGrid::Memo {
  using MarksByBox = std::unordered_map<BoxKey, Marks, BoxKeyHash>;
  struct Ground {
    std::vector<uint32_t> key;  // the rooms and the ground boxes it was built from
    uint64_t serial;            // told apart from a ground of the same key built again
    std::vector<float> ground;
    std::vector<std::array<std::array<int, kSquares>, 4>> links;
    MarksByBox marks;  // of the boxes of the last build over it
  };
  // The route goes back and forth between areas: one ground an area is kept.
  static constexpr size_t kKept = 18;

  static std::vector<uint32_t> groundKey(const std::vector<LevelRoom>& rooms, const std::vector<SolidBox>& grounds);
  // The ground built from `key`, now the most recently used, or null.
  Ground* find(const std::vector<uint32_t>& key);
  // Keeps `g` as the most recently used, forgetting the least recently used past kKept.
  Ground& keep(Ground g);

  // A plan's numbers per square. A square is untouched by a plan until touch() sets it up, so
  // that a plan neither allocates nor clears them all.
  struct Search {
    std::vector<uint32_t> stamp;  // the plan that touched the square last
    std::vector<float> cost, reach;
    std::vector<int> parent;
    std::vector<unsigned char> done;
    OpenSquares open;
    uint32_t plan = 0;

    // A new plan over `squares` squares.
    void begin(size_t squares);
    void touch(int square);
  };

  // A plan found over a grid, by the grid's ground and blocking boxes, the start and the goal.
  struct KnownPlan {
    uint64_t ground;
    int start;
    std::vector<uint32_t> goal;
    std::vector<BoxKey> blockers;
    Plan plan;
    // When it found no way: the rooms he can reach from the start, once asked for. The search
    // looked at every square he can reach, so they are the same for any goal.
    std::optional<std::string> rooms;
  };
  static constexpr size_t kKeptPlans = 256;
  // The plan of the same search (or, with no goal, one that found no way), now the most recently
  // used, or null.
  KnownPlan* findPlan(uint64_t ground, const std::vector<BoxKey>& blockers, int start, const std::vector<uint32_t>* goal);
  void keepPlan(KnownPlan plan);

  std::list<Ground> grounds;   // the most recently used first
  std::list<KnownPlan> plans;  // the most recently used first
  uint64_t groundsBuilt = 0;
  Search search;
};

}  // namespace kelso::testing
