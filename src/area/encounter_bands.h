#pragma once
// Where a room's enemies appear, by the swordsman's facing: in a band ahead of him, turned to
// face him. Facing back toward -z brings only the dummy, far below him.
#include <climits>
#include <span>

namespace kelso {

struct EncounterBand {
  enum class Kind { Enemies, Dummy };
  int lowYaw, highYaw;  // ceiling of the facing yaw, both ends included
  Kind kind;
  // Integer random ranges as the engine draws them: first bound included, second excluded
  // (the -x band gives its bounds reversed, which yields -34 to -10).
  int xFrom, xTo;
  int zFrom, zTo;
  float turn;  // yaw of each copy, degrees
};

// Tested in this order; the bands do not overlap, and a yaw in none of them spawns nothing.
inline constexpr EncounterBand kEncounterBands[] = {
    {INT_MIN, 60, EncounterBand::Kind::Enemies, -10, 10, 12, 35, 180},
    {160, 200, EncounterBand::Kind::Dummy, 0, 0, 0, 0, 0},
    {250, 290, EncounterBand::Kind::Enemies, -10, -35, -2, 10, 90},
    {70, 110, EncounterBand::Kind::Enemies, 10, 35, -2, 10, 270},
};
// How far below the swordsman the dummy is put.
inline constexpr float kDummyDrop = 50;

inline const EncounterBand* encounterBandFor(int ceilYaw) {
  for (const EncounterBand& b : kEncounterBands)
    if (ceilYaw >= b.lowYaw && ceilYaw <= b.highYaw) return &b;
  return nullptr;
}

}  // namespace kelso
