#include "scenes/walk_bot.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <limits>
#include <set>
#include <sstream>

#include "scenes/bot_input.h"
#include "scenes/walk_grid_memo.h"
#include "state/names.h"
#include "world/passages.h"

namespace kelso::testing {
namespace {

constexpr float kStepUp = 0.12f;        // a box this far above the ground is walked over
constexpr float kBodyTop = 1.6f;        // his height over the ground
constexpr float kMargin = 0.9f;         // his radius and the slack of the steering
constexpr float kTravelMargin = 1.6f;   // other travel triggers: a touch would take him elsewhere
constexpr float kGoalReach = 1.3f;      // how near the goal's box a square counts as beside it
constexpr float kClimbPerUnit = 0.24f;  // the steepest ground he walks up: the ramps' 13 degrees
constexpr float kMaxDrop = 6;           // the deepest step down the plan takes (one way)
constexpr int kDropReach = 3;           // squares over a cliff's face to its foot
constexpr float kDropCost = 2;
constexpr float kGroundBand = 1.0f;    // ground boxes this near a room's floor are its ground
constexpr float kNearWallCost = 0.6f;  // keeps the plan off the walls where it can

struct Aabb {
  Vec3 lo, hi;
};
Aabb bounds(const SolidBox& b) {
  Aabb a{{1e9f, 1e9f, 1e9f}, {-1e9f, -1e9f, -1e9f}};
  for (int i = 0; i < 8; ++i) {
    Vec3 corner{(i & 1 ? 1 : -1) * b.half.x, (i & 2 ? 1 : -1) * b.half.y, (i & 4 ? 1 : -1) * b.half.z};
    Vec3 p = b.center + b.rotation * corner;
    a.lo = {std::min(a.lo.x, p.x), std::min(a.lo.y, p.y), std::min(a.lo.z, p.z)};
    a.hi = {std::max(a.hi.x, p.x), std::max(a.hi.y, p.y), std::max(a.hi.z, p.z)};
  }
  return a;
}

bool overlaps(float lo1, float hi1, float lo2, float hi2) {
  return lo1 <= hi2 && lo2 <= hi1;
}

bool partOf(GameObject o, GameObject root) {
  for (; o; o = o.parent())
    if (o == root) return true;
  return false;
}

// What the walk goes through rather than around: himself, enemies (none are spawned for the
// walk), coins, the bonus object, and the doors, which open at the touch of a key he holds.
bool walkedThrough(GameObject o, GameObject goal, GameObject swordsman) {
  if (o == goal || partOf(o, swordsman)) return true;
  const std::string& tag = o.tag();
  if (tag == tags::kEnemyTag || tag == tags::kCoinTag || tag == tags::kBonusTag || tag == tags::kMyTag) return true;
  return tag == tags::kDoorTag && o.name() != gate().name;
}

// The side index of the links: n, s, e, w.
constexpr int kDx[4] = {0, 0, 1, -1};
constexpr int kDz[4] = {1, -1, 0, 0};

}  // namespace

std::string text(const Vec3& p) {
  std::ostringstream s;
  s.setf(std::ios::fixed);
  s.precision(1);
  s << "(" << p.x << ", " << p.y << ", " << p.z << ")";
  return s.str();
}
std::string text(const Cell& c) {
  return "(" + std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(c.z) + ")";
}

// What a grid is built from, and nothing else: the level's rooms, and each box that it raises
// (ground) or blocks (with the margin of a travel trigger or the ordinary one).
struct WalkGrid::Input {
  struct Box {
    Vec3 center, half;
    Quat rotation;
    bool ground, blocks, travel;
    bool operator==(const Box&) const = default;
    SolidBox solid() const { return {GameObject{}, center, rotation, half}; }
  };
  std::vector<LevelRoom> rooms;
  std::vector<Box> boxes;

  Input(const Level& level, const std::vector<SolidBox>& all, GameObject goal, GameObject swordsman) : rooms(level.rooms) {
    for (const SolidBox& b : all) {
      const bool ground = b.object.tag() == tags::kGraundTag, blocks = !walkedThrough(b.object, goal, swordsman);
      if (ground || blocks) boxes.push_back({b.center, b.half, b.rotation, ground, blocks, b.object.tag() == tags::kIventTag});
    }
  }
  bool operator==(const Input&) const = default;
};

WalkGrid::WalkGrid(const Level& level, const std::vector<SolidBox>& boxes, GameObject goal, GameObject swordsman)
    : WalkGrid(Input(level, boxes, goal, swordsman)) {}

WalkGrid::WalkGrid(const Input& in) : rooms_(in.rooms) {
  for (size_t r = 0; r < rooms_.size(); ++r)
    if (inGrid(rooms_[r].cell)) columns_[static_cast<size_t>(rooms_[r].cell.x * kGridZ + rooms_[r].cell.z)].push_back(static_cast<int>(r));
  const size_t n = rooms_.size() * kSquares * kSquares;
  blocked_.assign(n, 0);
  nearWall_.assign(n, 0);
  drops_.assign(n, 0);
  blockTop_.assign(n, -std::numeric_limits<float>::infinity());
  // The walks of an area plan over the same ground and mostly the same boxes: what an earlier
  // build worked out for them is taken as it was (walk_grid_memo.h).
  std::vector<SolidBox> grounds;
  for (const Input::Box& b : in.boxes)
    if (b.ground) grounds.push_back(b.solid());
  std::vector<uint32_t> groundKey = Memo::groundKey(rooms_, grounds);
  Memo::Ground* memo = WalkGrid::memo().find(groundKey);
  if (memo) {
    ground_ = memo->ground;
    links_ = memo->links;
  } else {
    ground_.assign(n, -std::numeric_limits<float>::infinity());
    for (const SolidBox& b : grounds) raise(b);
    for (int i = 0; i < static_cast<int>(n); ++i) {
      float& g = ground_[static_cast<size_t>(i)];
      if (!std::isfinite(g)) g = nominal(node(i)).y;
    }
    link();
    memo = &WalkGrid::memo().keep({std::move(groundKey), 0, ground_, links_, {}});
  }
  groundSerial_ = memo->serial;
  Memo::MarksByBox kept;
  for (const Input::Box& b : in.boxes) {
    if (!b.blocks) continue;
    const float margin = b.travel ? kTravelMargin : kMargin;
    const BoxKey key = boxKey(b.solid(), margin);
    blockers_.push_back(key);
    auto it = kept.find(key);
    if (it == kept.end()) {
      auto earlier = memo->marks.find(key);
      if (earlier != memo->marks.end()) {
        it = kept.emplace(key, std::move(earlier->second)).first;
      } else {
        it = kept.emplace(key, Marks{}).first;
        block(b.solid(), margin, it->second);
      }
    }
    for (const auto& [at, top] : it->second) {
      blocked_[at] = 1;
      blockTop_[at] = std::max(blockTop_[at], top);
    }
  }
  memo->marks = std::move(kept);
  // A free square with a blocked one among the eight around it in its room: the blocked squares
  // of each line of three along z, then of three such lines side by side.
  std::array<unsigned char, kSquares * kSquares> alongZ;
  for (int r = 0; r < static_cast<int>(rooms_.size()); ++r) {
    const unsigned char* b = &blocked_[static_cast<size_t>(id(r, 0, 0))];
    for (int gx = 0; gx < kSquares; ++gx)
      for (int gz = 0; gz < kSquares; ++gz) {
        const int at = gx * kSquares + gz;
        alongZ[static_cast<size_t>(at)] =
            static_cast<unsigned char>(b[at] | (gz > 0 ? b[at - 1] : 0) | (gz < kSquares - 1 ? b[at + 1] : 0));
      }
    unsigned char* near = &nearWall_[static_cast<size_t>(id(r, 0, 0))];
    for (int gx = 0; gx < kSquares; ++gx)
      for (int gz = 0; gz < kSquares; ++gz) {
        const size_t at = static_cast<size_t>(gx * kSquares + gz);
        const int around = alongZ[at] | (gx > 0 ? alongZ[at - kSquares] : 0) | (gx < kSquares - 1 ? alongZ[at + kSquares] : 0);
        near[at] = around && !b[at];
      }
  }
}

std::shared_ptr<const WalkGrid> WalkGrid::shared(const Level& level, const std::vector<SolidBox>& boxes, GameObject goal,
                                                 GameObject swordsman) {
  static std::optional<Input> last;
  static std::shared_ptr<const WalkGrid> grid;  // built from *last
  Input in(level, boxes, goal, swordsman);
  if (!last || in != *last) {
    grid = std::shared_ptr<const WalkGrid>(new WalkGrid(in));
    last = std::move(in);
  }
  return grid;
}

WalkGrid::Node WalkGrid::node(int i) const {
  return {i / (kSquares * kSquares), (i / kSquares) % kSquares, i % kSquares};
}

Vec3 WalkGrid::nominal(const Node& n) const {
  const LevelRoom& r = rooms_[static_cast<size_t>(n.room)];
  float x = r.x0() + static_cast<float>(n.gx) + 0.5f, z = r.z0() + static_cast<float>(n.gz) + 0.5f;
  return {x, r.floorAt(x, z), z};
}

Vec3 WalkGrid::centre(const Node& n) const {
  Vec3 c = nominal(n);
  c.y = ground_[static_cast<size_t>(id(n.room, n.gx, n.gz))];
  return c;
}

const std::vector<int>* WalkGrid::column(int cx, int cz) const {
  if (cx < 0 || cx >= kGridX || cz < 0 || cz >= kGridZ) return nullptr;
  const std::vector<int>& rooms = columns_[static_cast<size_t>(cx * kGridZ + cz)];
  return rooms.empty() ? nullptr : &rooms;
}

std::vector<size_t> WalkGrid::roomsUnder(float loX, float hiX, float loZ, float hiZ) const {
  // The columns of cells the span touches, one more on each side for the edges; the callers
  // test the overlap exactly.
  std::vector<size_t> out;
  const int cx0 = static_cast<int>(std::floor(loX / kRoomWidth)) - 1, cx1 = static_cast<int>(std::floor(hiX / kRoomWidth)) + 1;
  const int cz0 = static_cast<int>(std::floor(loZ / kRoomDepth)) - 1, cz1 = static_cast<int>(std::floor(hiZ / kRoomDepth)) + 1;
  for (int cx = cx0; cx <= cx1; ++cx)
    for (int cz = cz0; cz <= cz1; ++cz)
      if (const std::vector<int>* rooms = column(cx, cz))
        for (int r : *rooms) out.push_back(static_cast<size_t>(r));
  return out;
}

void WalkGrid::raise(const SolidBox& b) {
  const Aabb a = bounds(b);
  for (size_t r : roomsUnder(a.lo.x, a.hi.x, a.lo.z, a.hi.z)) {
    const LevelRoom& room = rooms_[r];
    const float x0 = room.x0(), z0 = room.z0();
    if (!overlaps(a.lo.x, a.hi.x, x0, x0 + kSquares) || !overlaps(a.lo.z, a.hi.z, z0, z0 + kSquares)) continue;
    if (!overlaps(a.lo.y, a.hi.y, std::min(room.floor, room.high) - kGroundBand, std::max(room.floor, room.high) + kGroundBand)) continue;
    const int gx0 = std::max(0, static_cast<int>(std::floor(a.lo.x - x0))), gx1 = std::min(kSquares - 1, static_cast<int>(a.hi.x - x0));
    const int gz0 = std::max(0, static_cast<int>(std::floor(a.lo.z - z0))), gz1 = std::min(kSquares - 1, static_cast<int>(a.hi.z - z0));
    for (int gx = gx0; gx <= gx1; ++gx)
      for (int gz = gz0; gz <= gz1; ++gz) {
        const Vec3 c = nominal({static_cast<int>(r), gx, gz});
        auto span = verticalSpan(b, c.x, c.z);
        if (!span || std::fabs(span->second - c.y) > kGroundBand) continue;
        float& g = ground_[static_cast<size_t>(id(static_cast<int>(r), gx, gz))];
        g = std::max(g, span->second);
      }
  }
}

float WalkGrid::groundAt(float x, float z, float nearY) const {
  float best = nearY;
  float bestGap = std::numeric_limits<float>::infinity();
  int cx = static_cast<int>(std::floor(x / kRoomWidth)), cz = static_cast<int>(std::floor(z / kRoomDepth));
  const std::vector<int>* rooms = column(cx, cz);
  if (!rooms) return best;
  for (int r : *rooms) {
    const LevelRoom& room = rooms_[static_cast<size_t>(r)];
    int gx = std::clamp(static_cast<int>(x - room.x0()), 0, kSquares - 1),
        gz = std::clamp(static_cast<int>(z - room.z0()), 0, kSquares - 1);
    float h = ground_[static_cast<size_t>(id(r, gx, gz))];
    if (std::fabs(h - nearY) < bestGap) {
      best = h;
      bestGap = std::fabs(h - nearY);
    }
  }
  return best;
}

void WalkGrid::block(const SolidBox& b, float m, Marks& marks) const {
  const Aabb a = bounds(b);
  const bool upright = std::fabs((b.rotation * Vec3::up()).y - 1) < 1e-7f;  // even a gentle ramp is tilted
  const Quat inv = b.rotation.inverse();
  const bool turned = !(b.rotation == Quat::identity());  // most boxes are not: no rotations then
  // Whether the box stands in his way over ground at height h.
  auto inTheWay = [](float lo, float hi, float h) { return overlaps(lo, hi, h + kStepUp, h + kBodyTop); };
  for (size_t r : roomsUnder(a.lo.x - m, a.hi.x + m, a.lo.z - m, a.hi.z + m)) {
    const LevelRoom& room = rooms_[r];
    const float x0 = room.x0(), z0 = room.z0();
    if (!overlaps(a.lo.x - m, a.hi.x + m, x0, x0 + kSquares) || !overlaps(a.lo.z - m, a.hi.z + m, z0, z0 + kSquares)) continue;
    if (!overlaps(a.lo.y, a.hi.y, std::min(room.floor, room.high) - 1, std::max(room.floor, room.high) + kBodyTop)) continue;
    const int gx0 = std::max(0, static_cast<int>(std::floor(a.lo.x - m - x0))),
              gx1 = std::min(kSquares - 1, static_cast<int>(a.hi.x + m - x0));
    const int gz0 = std::max(0, static_cast<int>(std::floor(a.lo.z - m - z0))),
              gz1 = std::min(kSquares - 1, static_cast<int>(a.hi.z + m - z0));
    for (int gx = gx0; gx <= gx1; ++gx)
      for (int gz = gz0; gz <= gz1; ++gz) {
        const size_t at = static_cast<size_t>(id(static_cast<int>(r), gx, gz));
        // Every box in the way counts, so the highest one tells a cliff's edge from a wall.
        auto mark = [&](float top) { marks.emplace_back(at, top); };
        const Vec3 c = centre({static_cast<int>(r), gx, gz});
        if (upright) {
          const Vec3 offset{c.x - b.center.x, 0, c.z - b.center.z};
          Vec3 local = turned ? inv * offset : offset;
          if (std::fabs(local.x) > b.half.x + m || std::fabs(local.z) > b.half.z + m) continue;
          // The step he would have to take is at the box's edge, where the ground may lie lower.
          // Over the box's own footprint the edge is the square itself, whose ground is c.y.
          const bool inside = std::fabs(local.x) <= b.half.x && std::fabs(local.z) <= b.half.z;
          const Vec3 toEdge{std::clamp(local.x, -b.half.x, b.half.x), 0, std::clamp(local.z, -b.half.z, b.half.z)};
          const Vec3 edge = b.center + (turned ? b.rotation * toEdge : toEdge);
          const float h = inside ? c.y : std::min(c.y, groundAt(edge.x, edge.z, c.y));
          if (inTheWay(b.center.y - b.half.y, b.center.y + b.half.y, h)) mark(b.center.y + b.half.y);
          continue;
        }
        // A tilted box (a ramp): its height band differs across the square, so sample around it.
        for (float ox : {-m, 0.0f, m})
          for (float oz : {-m, 0.0f, m}) {
            auto span = verticalSpan(b, c.x + ox, c.z + oz);
            if (span && inTheWay(span->first, span->second, groundAt(c.x + ox, c.z + oz, c.y))) mark(span->second);
          }
      }
  }
}

void WalkGrid::link() {
  links_.assign(rooms_.size(), {});
  for (size_t r = 0; r < rooms_.size(); ++r) {
    const LevelRoom& room = rooms_[r];
    for (int s = 0; s < 4; ++s) {
      static const std::vector<int> kNone;
      const std::vector<int>* column = this->column(room.cell.x + kDx[s], room.cell.z + kDz[s]);
      const std::vector<int>& beside = column ? *column : kNone;  // the rooms of the next column, in order
      for (int t = 0; t < kSquares; ++t) {
        // The border squares on both sides: this room's, and the neighbour's facing it.
        const int gx = s < 2 ? t : (s == 2 ? kSquares - 1 : 0), gz = s < 2 ? (s == 0 ? kSquares - 1 : 0) : t;
        const int ox = s < 2 ? t : (s == 2 ? 0 : kSquares - 1), oz = s < 2 ? (s == 0 ? 0 : kSquares - 1) : t;
        const float here = ground_[static_cast<size_t>(id(static_cast<int>(r), gx, gz))];
        int best = -1;
        float bestGap = kClimbPerUnit;
        for (int next : beside) {
          const size_t o = static_cast<size_t>(next);
          float gap = std::fabs(ground_[static_cast<size_t>(id(static_cast<int>(o), ox, oz))] - here);
          if (gap <= bestGap) {
            best = static_cast<int>(o);
            bestGap = gap;
          }
        }
        links_[r][static_cast<size_t>(s)][static_cast<size_t>(t)] = best;
      }
    }
  }
}

constexpr unsigned char kNoDrops = 1, kSomeDrops = 2;
// The steps to the eight squares around one, in the order the plan tries them.
constexpr int kAroundX[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
constexpr int kAroundZ[8] = {-1, 0, 1, -1, 1, -1, 0, 1};

void WalkGrid::neighbours(int i, std::vector<std::pair<int, float>>& out) const {
  out.clear();
  const Node c = node(i);
  auto freeAt = [&](int room, int x, int z) { return !blocked_[static_cast<size_t>(id(room, x, z))]; };
  // The eight squares around, by their offset from this one within the room.
  const int room0 = id(c.room, 0, 0), here = i - room0;
  const unsigned char* blocked = &blocked_[static_cast<size_t>(room0)];
  const unsigned char* nearWall = &nearWall_[static_cast<size_t>(room0)];
  const float* ground = &ground_[static_cast<size_t>(room0)];
  for (int d = 0; d < 8; ++d) {
    const int dx = kAroundX[d], dz = kAroundZ[d], x = c.gx + dx, z = c.gz + dz;
    if (x < 0 || x >= kSquares || z < 0 || z >= kSquares) continue;
    const int to = here + dx * kSquares + dz;
    if (blocked[to]) continue;
    const bool diagonal = dx && dz;
    if (diagonal && (blocked[here + dx * kSquares] || blocked[here + dz])) continue;
    if (std::fabs(ground[to] - ground[here]) > kClimbPerUnit * (diagonal ? 1.414f : 1.0f)) continue;
    out.emplace_back(room0 + to, (diagonal ? 1.414f : 1.0f) + (nearWall[to] ? kNearWallCost : 0));
  }
  // Across the room's border, where the neighbour's ground meets this one's.
  const auto& sides = links_[static_cast<size_t>(c.room)];
  auto cross = [&](int side, int t, int x, int z) {
    int other = sides[static_cast<size_t>(side)][static_cast<size_t>(t)];
    if (other >= 0 && freeAt(other, x, z)) out.emplace_back(id(other, x, z), 1.0f);
  };
  if (c.gz == kSquares - 1) cross(0, c.gx, c.gx, 0);
  if (c.gz == 0) cross(1, c.gx, c.gx, kSquares - 1);
  if (c.gx == kSquares - 1) cross(2, c.gz, 0, c.gz);
  if (c.gx == 0) cross(3, c.gz, kSquares - 1, c.gz);
  // Off an edge: straight on over the cliff's face to the first free square of lower ground.
  unsigned char& drops = drops_[static_cast<size_t>(i)];
  if (drops == kNoDrops) return;
  const size_t before = out.size();
  const Vec3 from = centre(c);
  // Within his own cell the point lies over the same square of each room of its column: squareAt
  // without the arithmetic of finding them.
  const std::vector<int>* own = column(rooms_[static_cast<size_t>(c.room)].cell.x, rooms_[static_cast<size_t>(c.room)].cell.z);
  for (int side = 0; side < 4; ++side) {
    for (int k = 1; k <= kDropReach; ++k) {
      const float x = from.x + static_cast<float>(kDx[side] * k), z = from.z + static_cast<float>(kDz[side] * k);
      const int gx = c.gx + kDx[side] * k, gz = c.gz + kDz[side] * k;
      auto squareThere = [&](float lowest, float highest) -> std::optional<int> {
        if (gx < 0 || gx >= kSquares || gz < 0 || gz >= kSquares) return squareAt(x, z, lowest, highest);
        if (!own) return std::nullopt;
        std::optional<int> best;
        for (int r : *own) {
          const int there = id(r, gx, gz);
          const float g = ground_[static_cast<size_t>(there)];
          if (g >= lowest && g <= highest && (!best || g > ground_[static_cast<size_t>(*best)])) best = there;
        }
        return best;
      };
      if (std::optional<int> level = squareThere(from.y - kClimbPerUnit, from.y + kClimbPerUnit)) {
        // Ground at his own height: walking goes on there, or a wall stops him.
        if (!blocked_[static_cast<size_t>(*level)] || blockTop_[static_cast<size_t>(*level)] > from.y + kStepUp) break;
      }
      std::optional<int> below = squareThere(from.y - kMaxDrop, from.y - kClimbPerUnit);
      if (!below) break;
      if (!blocked_[static_cast<size_t>(*below)]) {
        out.emplace_back(*below, static_cast<float>(k) + kDropCost);
        break;
      }
      if (blockTop_[static_cast<size_t>(*below)] > from.y + kStepUp) break;  // a wall, not the cliff he stands on
    }
  }
  drops = out.size() > before ? kSomeDrops : kNoDrops;
}

std::optional<int> WalkGrid::squareAt(float x, float z, float lowest, float highest) const {
  const std::vector<int>* rooms = column(static_cast<int>(std::floor(x / kRoomWidth)), static_cast<int>(std::floor(z / kRoomDepth)));
  if (!rooms) return std::nullopt;
  std::optional<int> best;
  for (int r : *rooms) {
    const LevelRoom& room = rooms_[static_cast<size_t>(r)];
    int sq =
        id(r, std::clamp(static_cast<int>(x - room.x0()), 0, kSquares - 1), std::clamp(static_cast<int>(z - room.z0()), 0, kSquares - 1));
    float g = ground_[static_cast<size_t>(sq)];
    if (g >= lowest && g <= highest && (!best || g > ground_[static_cast<size_t>(*best)])) best = sq;
  }
  return best;
}

std::optional<int> WalkGrid::startNode(const Vec3& p) const {
  // His position is his body's middle, about 0.7 over the ground.
  int room = -1;
  float bestGap = 1.6f;
  for (size_t r = 0; r < rooms_.size(); ++r) {
    if (!rooms_[r].covers(p.x, p.z)) continue;
    const LevelRoom& lr = rooms_[r];
    int sx = std::clamp(static_cast<int>(p.x - lr.x0()), 0, kSquares - 1),
        sz = std::clamp(static_cast<int>(p.z - lr.z0()), 0, kSquares - 1);
    float gap = std::fabs(p.y - 0.7f - ground_[static_cast<size_t>(id(static_cast<int>(r), sx, sz))]);
    if (gap < bestGap) {
      room = static_cast<int>(r);
      bestGap = gap;
    }
  }
  if (room < 0) return std::nullopt;
  const LevelRoom& r = rooms_[static_cast<size_t>(room)];
  int gx = std::clamp(static_cast<int>(p.x - r.x0()), 0, kSquares - 1), gz = std::clamp(static_cast<int>(p.z - r.z0()), 0, kSquares - 1);
  // Standing close to a wall: the nearest free square within reach.
  std::optional<int> best;
  int bestD = 1 << 30;
  for (int dx = -3; dx <= 3; ++dx)
    for (int dz = -3; dz <= 3; ++dz) {
      int x = gx + dx, z = gz + dz;
      if (x < 0 || x >= kSquares || z < 0 || z >= kSquares || blocked_[static_cast<size_t>(id(room, x, z))]) continue;
      if (dx * dx + dz * dz < bestD) {
        bestD = dx * dx + dz * dz;
        best = id(room, x, z);
      }
    }
  return best;
}

WalkGrid::Plan WalkGrid::plan(const Vec3& from, const std::vector<SolidBox>& goal) const {
  Plan out;
  std::optional<int> start = startNode(from);
  if (!start) {
    out.failure = "no free ground of a level room under him at " + text(from);
    return out;
  }
  std::vector<Aabb> targets;
  for (const SolidBox& g : goal) targets.push_back(bounds(g));
  auto reach = [&](const Vec3& c) {
    float best = std::numeric_limits<float>::infinity();
    for (const Aabb& a : targets) {
      if (!overlaps(a.lo.y, a.hi.y, c.y, c.y + kBodyTop + 1)) continue;
      float dx = std::max({a.lo.x - c.x, 0.0f, c.x - a.hi.x}), dz = std::max({a.lo.z - c.z, 0.0f, c.z - a.hi.z});
      best = std::min(best, std::hypot(dx, dz));
    }
    return best;
  };
  // The same search over the same grid from the same square to the same goal finds the same way:
  // the second launch of the playthrough walks much of the first one's way again.
  std::vector<uint32_t> goalKey;
  for (const Aabb& a : targets)
    for (float f : {a.lo.x, a.lo.y, a.lo.z, a.hi.x, a.hi.y, a.hi.z}) goalKey.push_back(std::bit_cast<uint32_t>(f));
  if (const Memo::KnownPlan* known = memo().findPlan(groundSerial_, blockers_, *start, &goalKey)) return known->plan;
  auto remember = [&](Plan found) {
    memo().keepPlan({groundSerial_, *start, std::move(goalKey), blockers_, found, std::nullopt});
    return found;
  };
  // The search's numbers per square live on between plans (Memo::Search): a plan over a large
  // area neither allocates nor clears them, and each square's distance to the goal is worked out
  // once.
  Memo::Search& s = memo().search;
  s.begin(blocked_.size());
  auto toGoal = [&](int i) {
    float& r = s.reach[static_cast<size_t>(i)];
    if (std::isnan(r)) r = reach(centre(node(i)));
    return r;
  };
  s.touch(*start);
  s.cost[static_cast<size_t>(*start)] = 0;
  s.open.push({0.0f, *start});
  std::vector<std::pair<int, float>> next;
  while (!s.open.empty()) {
    const int at = s.open.pop().second;
    if (s.done[static_cast<size_t>(at)]) continue;
    s.done[static_cast<size_t>(at)] = 1;
    if (toGoal(at) <= kGoalReach) {
      for (int k = at; k >= 0; k = s.parent[static_cast<size_t>(k)]) out.points.push_back(centre(node(k)));
      std::reverse(out.points.begin(), out.points.end());
      return remember(std::move(out));
    }
    neighbours(at, next);
    for (auto [to, step] : next) {
      s.touch(to);
      float c = s.cost[static_cast<size_t>(at)] + step;
      if (c >= s.cost[static_cast<size_t>(to)]) continue;
      s.cost[static_cast<size_t>(to)] = c;
      s.parent[static_cast<size_t>(to)] = at;
      // Only the horizontal distance bounds the rest, since heights are climbed by ramps.
      float h = toGoal(to);
      s.open.push({c + (std::isfinite(h) ? std::max(0.0f, h - kGoalReach) : 0.0f), to});
    }
  }
  out.failure = "no way on foot over the level's rooms";
  return remember(std::move(out));
}

std::string WalkGrid::reachableRooms(const Vec3& from) const {
  std::optional<int> start = startNode(from);
  if (!start) return "none";
  Memo::KnownPlan* failed = memo().findPlan(groundSerial_, blockers_, *start, nullptr);
  if (failed && failed->rooms) return *failed->rooms;
  std::vector<unsigned char> seen(blocked_.size(), 0);
  std::vector<int> todo = {*start};
  seen[static_cast<size_t>(*start)] = 1;
  std::set<int> rooms;
  std::vector<std::pair<int, float>> next;
  while (!todo.empty()) {
    int at = todo.back();
    todo.pop_back();
    rooms.insert(node(at).room);
    neighbours(at, next);
    for (auto [to, step] : next)
      if (!seen[static_cast<size_t>(to)]) {
        seen[static_cast<size_t>(to)] = 1;
        todo.push_back(to);
      }
  }
  std::string s;
  for (int r : rooms) s += (s.empty() ? "" : " ") + text(rooms_[static_cast<size_t>(r)].cell);
  if (failed) failed->rooms = s;
  return s;
}

std::string WalkGrid::picture(const Cell& cell) const {
  std::string out;
  for (size_t r = 0; r < rooms_.size(); ++r) {
    if (rooms_[r].cell.x != cell.x || rooms_[r].cell.z != cell.z) continue;
    out += "room " + text(rooms_[r].cell) + ":\n";
    const auto& sides = links_[r];
    for (int gz = kSquares - 1; gz >= 0; --gz) {
      for (int gx = 0; gx < kSquares; ++gx) {
        bool joined = (gz == kSquares - 1 && sides[0][static_cast<size_t>(gx)] >= 0) ||
                      (gz == 0 && sides[1][static_cast<size_t>(gx)] >= 0) ||
                      (gx == kSquares - 1 && sides[2][static_cast<size_t>(gz)] >= 0) || (gx == 0 && sides[3][static_cast<size_t>(gz)] >= 0);
        out += blocked_[static_cast<size_t>(id(static_cast<int>(r), gx, gz))] ? '#' : joined ? '+' : '.';
      }
      out += '\n';
    }
  }
  return out;
}

namespace {

// Eight headings, 45 degrees apart from +x toward +z.
constexpr int kHeadX[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int kHeadZ[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr float kPi = 3.14159265f;

// With KELSO_WALK_PICTURES set, a failure shows the rooms where it started and where it aimed,
// or the columns the setting lists ("2,0,4 3,0,4").
std::string pictures(const WalkGrid& grid, std::initializer_list<Vec3> at) {
  const char* wanted = std::getenv("KELSO_WALK_PICTURES");
  if (!wanted) return "";
  std::string out = "\n";
  std::istringstream list(wanted);
  int x = 0, y = 0, z = 0;
  char comma = 0;
  bool listed = false;
  while (list >> x >> comma >> y >> comma >> z) {
    out += grid.picture({x, y, z});
    listed = true;
  }
  if (!listed)
    for (const Vec3& p : at) out += grid.picture(cellOf(p));
  return out;
}

float angleGap(float a, float b) {
  float d = std::fmod(std::fabs(a - b), 2 * kPi);
  return d > kPi ? 2 * kPi - d : d;
}

class Walker {
 public:
  Walker(Engine& engine, const WalkTarget& target, const Level& level)
      : engine_(engine), target_(target), level_(level), scene_(engine.sceneName()) {}

  WalkOutcome run(float secondsPerUnit, float spareSeconds);

 private:
  WalkOutcome arrivedElsewhere() const;
  void steer(MyMove& m, const Vec3& p, const Vec3& to);
  std::string where(const Vec3& p) const { return text(p) + " in cell " + text(cellOf(p)); }

  Engine& engine_;
  WalkTarget target_;
  const Level& level_;
  std::string scene_;
  Cell lastCell_;
  AxisButtons x_ = alongX(), z_ = alongZ();
  int heading_ = -1;
};

void Walker::steer(MyMove& m, const Vec3& p, const Vec3& to) {
  float dx = to.x - p.x, dz = to.z - p.z;
  float a = std::atan2(dz, dx);
  int best = static_cast<int>(std::lround(a / (kPi / 4))) & 7;
  // Keep the heading until it is clearly off, so the buttons are not toggled every step.
  if (heading_ < 0 || angleGap(a, static_cast<float>(heading_) * kPi / 4) > kPi / 8 + 0.15f) heading_ = best;
  x_.set(m, kHeadX[heading_]);
  z_.set(m, kHeadZ[heading_]);
}

WalkOutcome Walker::arrivedElsewhere() const {
  const bool sameRow = MyMove::Aria == target_.nextArea && MyMove::AriaMove == target_.entryCode;
  if (sameRow && (!target_.cell || *target_.cell == lastCell_)) return {true, ""};
  return {false, "a touch in cell " + text(lastCell_) + " took him to area " + std::to_string(MyMove::Aria) + " with entry code " +
                     std::to_string(MyMove::AriaMove) + " instead"};
}

constexpr float kStopHeight = 2.5f;  // how far above or below a stopping point he may stand

WalkOutcome Walker::run(float secondsPerUnit, float spareSeconds) {
  GameObject him = engine_.find(names::kSwordsman);
  if (!him || !him.behaviour<MyMove>()) return {false, "no swordsman in the scene"};
  constexpr int kReplans = 3;
  float clock = 0;
  for (int attempt = 0; attempt <= kReplans; ++attempt) {
    // Planned on the scene as it stands now: a townsperson the director brought stands in it.
    std::vector<SolidBox> boxes = solidBoxes(engine_), goal;
    for (const SolidBox& b : boxes)
      if (b.object == target_.goal && !target_.stopAt) goal.push_back(b);
    if (target_.stopAt) goal.push_back({GameObject{}, *target_.stopAt, Quat::identity(), {0.2f, 1.5f, 0.2f}});
    if (goal.empty()) return {false, "\"" + target_.goal.name() + "\" has no solid collider to walk into"};
    const std::shared_ptr<const WalkGrid> shared = WalkGrid::shared(level_, boxes, target_.stopAt ? GameObject{} : target_.goal, him);
    const WalkGrid& grid = *shared;
    const Vec3 from = him.position();
    WalkGrid::Plan plan = grid.plan(from, goal);
    if (plan.points.empty()) {
      return {false, plan.failure + " from " + where(from) + "; the rooms he can reach: " + grid.reachableRooms(from) +
                         pictures(grid, {from, goal.front().center})};
    }
    float length = 0;
    for (size_t i = 1; i < plan.points.size(); ++i) length += distance(plan.points[i - 1], plan.points[i]);
    const float limit = clock + spareSeconds + length * secondsPerUnit;
    const size_t last = plan.points.size() - 1;
    size_t index = 0, bestIndex = 0;
    float bestGoalDistance = std::numeric_limits<float>::infinity(), lastProgress = clock;
    std::string why;
    while (why.empty()) {
      MyMove& m = *him.behaviour<MyMove>();
      const Vec3 p = him.position();
      // How far along the plan he is: the nearest of the next few points, if he is near it.
      const size_t seek = index;
      float nearest = std::hypot(plan.points[seek].x - p.x, plan.points[seek].z - p.z);
      for (size_t j = seek + 1; j <= std::min(seek + 8, last); ++j) {
        float d = std::hypot(plan.points[j].x - p.x, plan.points[j].z - p.z);
        if (d < nearest && d < 1.5f) {
          index = j;
          nearest = d;
        }
      }
      const Vec3 aim = index + 2 >= last ? goal.front().center : plan.points[std::min(index + 3, last)];
      const float toGoal = distance(p, goal.front().center);
      if (index > bestIndex || (index + 2 >= last && toGoal < bestGoalDistance - 0.3f)) {
        bestIndex = std::max(bestIndex, index);
        bestGoalDistance = std::min(bestGoalDistance, toGoal);
        lastProgress = clock;
      }
      float below = plan.points[index].y;
      for (size_t j = index; j <= std::min(index + 5, last); ++j) below = std::min(below, plan.points[j].y);
      if (p.y < below - 2) {
        why = "fell to " + where(p);
        break;
      }
      if (clock - lastProgress > 3) {
        why = "stuck at " + where(p) + " heading for " + text(aim) + ", " + std::to_string(bestIndex) + " of " + std::to_string(last) +
              " steps along the plan";
        break;
      }
      if (clock > limit) {
        why = "out of time at " + where(p);
        break;
      }
      // On the point's own floor too: standing under it on a floor below is not there.
      if (target_.stopAt && std::hypot(p.x - target_.stopAt->x, p.z - target_.stopAt->z) < 0.5f &&
          std::fabs(p.y - target_.stopAt->y) < kStopHeight) {
        x_.set(m, 0);
        z_.set(m, 0);
        return {true, "", clock};
      }
      steer(m, p, aim);
      lastCell_ = cellOf(p);
      clock += botFrame(engine_);
      if (engine_.sceneName() != scene_ || !him) {
        WalkOutcome out = arrivedElsewhere();
        out.seconds = clock;
        return out;
      }
    }
    // Let go of the buttons and try a fresh plan from where he stands.
    MyMove& m = *him.behaviour<MyMove>();
    x_.set(m, 0);
    z_.set(m, 0);
    heading_ = -1;
    if (attempt == kReplans || why.rfind("fell", 0) == 0) return {false, why + pictures(grid, {him.position(), goal.front().center})};
  }
  return {false, "gave up"};
}

}  // namespace

WalkOutcome walkInto(Engine& engine, const WalkTarget& target, const Level& level, float secondsPerUnit, float spareSeconds) {
  return Walker(engine, target, level).run(secondsPerUnit, spareSeconds);
}

WalkOutcome pushThroughGate(Engine& engine, GameObject gate, const GateRow& row, const Level& level) {
  const Vec3 g = gate.position();
  float reach = 0;  // how far its posts stand out along x
  for (const SolidBox& b : solidBoxes(engine))
    if (b.object == gate) reach = std::max(reach, std::fabs(b.center.x - g.x) + b.half.x);
  // Near its west end it is pushed west, from the east, and the other way round.
  const float side = g.x - row.spanFrom < row.spanTo - g.x ? 1.0f : -1.0f;
  const Vec3 stand{g.x + side * (reach + 1.5f), g.y + 0.7f, g.z};
  WalkOutcome out = walkInto(engine, {gate, row.next, row.entryCode, std::nullopt, stand}, level);
  if (!out.reached) return {false, "could not reach the side of the gate at " + text(stand) + ": " + out.detail, out.seconds};

  GameObject him = engine.find(names::kSwordsman);
  const std::string scene = engine.sceneName();
  AxisButtons x = alongX();
  const int toward = side > 0 ? -1 : 1;
  float clock = out.seconds;
  // Holds the button for up to `seconds`, until the scene changes or `done` holds.
  auto hold = [&](int direction, float seconds, const std::function<bool()>& done) {
    x.set(*him.behaviour<MyMove>(), direction);
    for (float t = 0; t < seconds;) {
      const float dt = botFrame(engine);
      t += dt;
      clock += dt;
      if (engine.sceneName() != scene) return;
      if (done()) break;
    }
    x.set(*him.behaviour<MyMove>(), 0);
  };
  auto offSpan = [&] { return gate.position().x < row.spanFrom || gate.position().x > row.spanTo; };
  hold(toward, 8, offSpan);
  if (engine.sceneName() == scene) {
    if (!offSpan()) return {false, "the gate stays on its span, at x = " + std::to_string(gate.position().x) + ", when pushed", clock};
    hold(-toward, 0.5f, [] { return false; });
    hold(toward, 3, [] { return false; });
  }
  if (engine.sceneName() == scene)
    return {false, "a touch of the gate off its span, at x = " + std::to_string(gate.position().x) + ", led nowhere", clock};
  if (MyMove::Aria == row.next && MyMove::AriaMove == row.entryCode) return {true, "", clock};
  return {false, "the gate took him to area " + std::to_string(MyMove::Aria) + " with entry code " + std::to_string(MyMove::AriaMove),
          clock};
}

}  // namespace kelso::testing
