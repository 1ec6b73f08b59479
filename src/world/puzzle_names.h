#pragma once
// The names of the puzzle objects: the breakable and burnable objects that tell their kind by
// their own name, and the blocks, walls and holders their puzzles move.
namespace kelso::puzzle_names {

// Breakable and burnable objects, known by their own name.
inline constexpr char kStoneSwd[] = "StoneSwd";          // a brick the sword wave breaks
inline constexpr char kStoneBom[] = "StoneBom";          // a rock a bomb breaks
inline constexpr char kPilerBom[] = "PilerBom";          // the pillar of area 4 that hides a chest
inline constexpr char kTreeFire[] = "TreeFire";          // a tree that fire burns
inline constexpr char kA16Pillar[] = "A16-PilarBR";      // the stone of floor 1 of area 16
inline constexpr char kA16Wall[] = "A16-F1-BR1";         // the wall beside it
inline constexpr char kA16BombFence[] = "A16-3F-bomBR";  // the fence of floor 3
inline constexpr char kF2Bad[] = "F2bad";                // a fence of floor 2 that must stand
inline constexpr char kF2Good[] = "F2good";              // a fence of floor 2 that must burn

// What the puzzles move (and the block of floor 1, enemy_names::kBreak1F, which the mummies of
// area 13 move too).
inline constexpr char kRenga13[] = "Renga13";          // the wall the bricks of area 5 hold
inline constexpr char kBreak2F[] = "Break2F";          // the block of floor 2
inline constexpr char kBurnOK[] = "BurnOK";            // what the burnt set of area 12 clears
inline constexpr char kSandHolder[] = "area11Tes4";    // its first child covers a passage
inline constexpr char kFloor3Holder[] = "area16Tes4";  // its first child is the floor-3 block
inline constexpr char kCloudHolder[] = "area13Tes3";   // its first child is the cloud's block
inline constexpr char kMerchantClone[] = "PH-akindo2-5(Clone)";
inline constexpr char kCanvas[] = "Canvas";  // its first child is an end-screen panel

}  // namespace kelso::puzzle_names
