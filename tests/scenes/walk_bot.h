#pragma once
// A bot that walks the swordsman through a field scene on the real engine, under physics, with
// the eight direction handlers only. It plans over the rooms of the level description: each
// room is cut into 1 x 1 squares at its ground height (ramps included), squares that a solid
// box of the built scene stands in are blocked, and neighbouring rooms join where their ground
// meets at the same height, so the openings between rooms (doors, open sides) are where the
// plan crosses. It then follows the plan, steering by the handlers, and tells where it got stuck.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "player/my_move.h"
#include "scenes/scene_level.h"
#include "world/passages.h"

namespace kelso::testing {

// A box as the walking grid sees it: its centre, rotation, half sizes and margin, by their bits.
struct BoxKey {
  std::array<uint32_t, 11> bits{};
  bool operator==(const BoxKey&) const = default;
};

class WalkGrid {
 public:
  // `goal` is left out of the obstacles: the walk ends by running into it.
  WalkGrid(const Level& level, const std::vector<SolidBox>& boxes, GameObject goal, GameObject swordsman);
  // The same grid, built once: while the rooms and every box that the grid raises or blocks
  // stand as they stood at the last call, that call's grid, else a new one (most walks of a
  // scene plan over an unchanged scene, and the building is most of a plan's work).
  static std::shared_ptr<const WalkGrid> shared(const Level& level, const std::vector<SolidBox>& boxes, GameObject goal,
                                                GameObject swordsman);

  struct Plan {
    std::vector<Vec3> points;  // square centres at ground height, start to goal
    std::string failure;       // why there is none, when points is empty
  };
  // From the square under `from` to a square beside one of the goal's boxes.
  Plan plan(const Vec3& from, const std::vector<SolidBox>& goal) const;

  // "(1,0,0) (1,0,1) ..." for the rooms the walk can reach from `from`.
  std::string reachableRooms(const Vec3& from) const;
  // Pictures of the rooms of a cell's column, +z up: '#' blocked, '.' free, '+' free and joined
  // to the next room; for reading a failure (KELSO_WALK_PICTURES=1).
  std::string picture(const Cell& column) const;

 private:
  struct Input;
  explicit WalkGrid(const Input& in);

  static constexpr int kSquares = 50;  // per room side
  struct Node {
    int room, gx, gz;
  };
  int id(int room, int gx, int gz) const { return (room * kSquares + gx) * kSquares + gz; }
  Node node(int id) const;
  Vec3 nominal(const Node& n) const;  // the square's centre on the level room's own ground
  Vec3 centre(const Node& n) const;   // on the highest ground box there
  void raise(const SolidBox& ground);
  // The rooms whose cells lie under or beside the span of x and z.
  std::vector<size_t> roomsUnder(float loX, float hiX, float loZ, float hiZ) const;
  std::optional<int> startNode(const Vec3& p) const;
  // The nodes one step away, with the step's cost.
  void neighbours(int id, std::vector<std::pair<int, float>>& out) const;
  // The squares a box stands in the way on, each with the box's top there.
  using Marks = std::vector<std::pair<size_t, float>>;
  void block(const SolidBox& b, float margin, Marks& marks) const;
  // The ground of the level at (x, z) nearest to height nearY (nearY where no room lies).
  float groundAt(float x, float z, float nearY) const;
  // The square under (x, z) whose ground lies in [lowest, highest], the highest such one.
  std::optional<int> squareAt(float x, float z, float lowest, float highest) const;
  void link();

  // What one build leaves for the next (walk_grid_memo.h).
  struct Memo;
  static Memo& memo();

  std::vector<LevelRoom> rooms_;
  // What the grid was built from, for the plans found over it: its ground and its blocking boxes.
  uint64_t groundSerial_ = 0;
  std::vector<BoxKey> blockers_;
  // The rooms of a column of cells, by the cells' x and z; none outside the grid.
  const std::vector<int>* column(int cx, int cz) const;
  std::array<std::vector<int>, kGridX * kGridZ> columns_;
  std::vector<unsigned char> blocked_, nearWall_;
  // Per square, learnt on its first expansion: whether a drop over a cliff leads on from it
  // (0 not known yet, 1 none, 2 some). Most have none, and the probe is dear.
  mutable std::vector<unsigned char> drops_;
  std::vector<float> ground_;
  std::vector<float> blockTop_;  // the highest box top in the way on each square
  // For each room and side (n, s, e, w), the room each square of the side joins, or -1.
  std::vector<std::array<std::array<int, kSquares>, 4>> links_;
};

struct WalkOutcome {
  bool reached = false;
  std::string detail;  // what happened instead
  float seconds = 0;   // game time walked
};

// Walks the swordsman of `engine`'s scene, whose level is `level`, into `goal` and reports
// whether the scene changed by that passage: to the next area with the entry code, taken in the
// cell.
struct WalkTarget {
  GameObject goal;
  int nextArea;
  int entryCode;
  std::optional<Cell> cell;      // none: any room of the area leads there
  std::optional<Vec3> stopAt{};  // instead: walk to this point and stop there
};
WalkOutcome walkInto(Engine& engine, const WalkTarget& target, const Level& level, float secondsPerUnit = 0.25f, float spareSeconds = 10);

// The gate leads on when touched off its span: he walks to the side of it away from its nearer
// end, pushes it off the span, steps back and walks into it again.
WalkOutcome pushThroughGate(Engine& engine, GameObject gate, const GateRow& row, const Level& level);

// A place, to a tenth, and a cell, as the bots' reports write them.
std::string text(const Vec3& p);
std::string text(const Cell& c);

}  // namespace kelso::testing
