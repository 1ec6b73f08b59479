#pragma once
// The room grid of an area: rooms of 50 x 23 x 50 world units, and the per-room tables of the
// director, which cover 15 x 5 x 15 rooms and hand out no entry for a room outside them.
#include <array>
#include <climits>
#include <cmath>
#include <cstddef>

#include "platform/math.h"

namespace kelso {

struct Cell {
  int x = 0, y = 0, z = 0;
  constexpr bool operator==(const Cell&) const = default;
};

inline constexpr int kRoomWidth = 50;   // along x
inline constexpr int kRoomHeight = 23;  // along y
inline constexpr int kRoomDepth = 50;   // along z
inline constexpr int kGridX = 15, kGridY = 5, kGridZ = 15;

// Truncation toward zero. A coordinate beyond the int range (or not a number) lands far outside
// the grid rather than in undefined behaviour.
inline int truncateCoordinate(float v) {
  constexpr float kFar = 1e9f;
  if (std::isnan(v)) return INT_MIN / 2;
  if (v >= kFar) return static_cast<int>(kFar);
  if (v <= -kFar) return -static_cast<int>(kFar);
  return static_cast<int>(v);
}

// Both steps truncate toward zero, so -50 < x < 0 lies in cell 0 like 0 <= x < 50.
inline Cell cellOf(const Vec3& p) {
  return {truncateCoordinate(p.x) / kRoomWidth, truncateCoordinate(p.y) / kRoomHeight, truncateCoordinate(p.z) / kRoomDepth};
}

constexpr bool inGrid(const Cell& c) {
  return c.x >= 0 && c.x < kGridX && c.y >= 0 && c.y < kGridY && c.z >= 0 && c.z < kGridZ;
}

// One value per room of the grid, index order [x, y, z]. Outside the grid there is no entry:
// find() gives null, so a swordsman standing there can never index past the table.
template <class T>
class RoomGrid {
 public:
  T* find(const Cell& c) { return inGrid(c) ? &cells_[index(c)] : nullptr; }
  const T* find(const Cell& c) const { return inGrid(c) ? &cells_[index(c)] : nullptr; }
  // The value of a room, or T{} outside the grid.
  T get(const Cell& c) const {
    const T* v = find(c);
    return v ? *v : T{};
  }
  void fill(const T& v) { cells_.fill(v); }

 private:
  static constexpr size_t index(const Cell& c) { return (static_cast<size_t>(c.x) * kGridY + c.y) * kGridZ + c.z; }
  std::array<T, static_cast<size_t>(kGridX) * kGridY * kGridZ> cells_{};
};

}  // namespace kelso
