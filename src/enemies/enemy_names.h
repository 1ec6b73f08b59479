#pragma once
// Copy names that single out enemy and shot variants, and the scene objects that enemies move.
// A copy of a template is named after it with "(Clone)", so the variants are written that way.
#include "state/names.h"

namespace kelso::enemy_names {

// Slimes, crabs and the butterfly.
inline constexpr char kCrab[] = "P-kani1-5(Clone)";
inline constexpr char kButterfly[] = "P-tyou1-1(Clone)";
inline constexpr char kPalte[] = "P-palte1-8(Clone)";
inline constexpr char kBomSlime[] = "P-bom1-3(Clone)";
inline constexpr char kLumpSlime[] = "P-lump1-5(Clone)";
inline constexpr char kWildSlime[] = "P-slmeW1-4(Clone)";
// Line-up chargers.
inline constexpr char kSnowman[] = "P-snow1-3(Clone)";
inline constexpr char kMummy[] = "P-miira1-2(Clone)";
inline constexpr char kBones[] = "P-bone2-4(Clone)";
// Dragonflies.
inline constexpr char kBeetle[] = "P-musa1-8(Clone)";
inline constexpr char kPumpkin[] = "P-pump1-7(Clone)";
inline constexpr char kBombproofDragonfly[] = "P-tonbo2-2(Clone)";
// Cobras.
inline constexpr char kZombie[] = "P-zombi1-4(Clone)";
inline constexpr char kPlant[] = "P-plant2-3(Clone)";
// Stalkers.
inline constexpr char kKiman[] = "P-KiMan1-4(Clone)";
inline constexpr char kGhost[] = "P-nbaa1-5(Clone)";
inline constexpr char kBook[] = "P-book2-1(Clone)";
// Hopping flyers.
inline constexpr char kCoffin[] = "P-kanoke1-6(Clone)";
inline constexpr char kBlackBird[] = "P-birdBL4(Clone)";
// Walking shooters.
inline constexpr char kFish[] = "P-fish1-8(Clone)";
inline constexpr char kRedSlime[] = "P-slmeR(Clone)";
// Drifting floaters.
inline constexpr char kVirus[] = "P-virus1-5(Clone)";
inline constexpr char kHuwa[] = "P-huwa1-5(Clone)";

// Shots, by the names their speeds are chosen by.
inline constexpr char kShotPref[] = "EtamaPref(Clone)";
inline constexpr char kShotPref2[] = "EtamaPref2(Clone)";
inline constexpr char kShotPref3[] = "EtamaPref3(Clone)";
inline constexpr char kShotPref4[] = "EtamaPref4(Clone)";
inline constexpr char kShotRS[] = "EtaPreRS(Clone)";
inline constexpr char kShotP[] = "EtaPreP(Clone)";
inline constexpr char kShotMe[] = "EtaPreMe(Clone)";
inline constexpr char kShotM[] = "EtaPreM(Clone)";
inline constexpr char kShotG[] = "EtamaPreG(Clone)";
inline constexpr char kShotFe[] = "EtaPreFe(Clone)";
inline constexpr char kShotV[] = "EtaPreV(Clone)";
inline constexpr char kShotLB[] = "EtaLB(Clone)";
inline constexpr char kShotSB[] = "EtaSB(Clone)";
inline constexpr char kShotSA[] = "EtaSA(Clone)";

// Scene objects.
inline constexpr char kFairyStone[] = "fairlyStone";
inline constexpr char kLockInA[] = "LockInA";
inline constexpr char kLockInB[] = "LockInB";
inline constexpr char kBreak3Fi[] = "Break3Fi";
inline constexpr char kBreak1F[] = "Break1F";

// Log lines.
inline constexpr char kObjectsLine[] = "objects=";
inline constexpr char kButterflyLine[] = "eee";
inline constexpr char kFloaterWallLine[] = "XXXXCCC";

}  // namespace kelso::enemy_names
