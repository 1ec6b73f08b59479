#pragma once
// The level data of every area as the director loads it: which template and how many in which
// room, the townspeople and other fixed objects, how each area starts, and the few placements
// that depend on progress. Templates are named by the director's slots; each scene fills them.
#include <cstdint>
#include <span>

#include "area/cell.h"
#include "platform/math.h"

namespace kelso {

// The director's template slots, named after its fields; Eobj0 to Eobj14 are the scene's own
// list of extra templates.
enum class TemplateSlot : std::uint8_t {
  None,  // an explicitly empty room template (a boss room whose boss is staged separately)
  SlimG,
  Wood,
  Kinoko,
  Kiman,
  Moon,
  Huwa,
  Tonbo,
  Tyou,
  Toge,
  Teru,
  Bazz,
  Wind,
  Sasori,
  Cobra,
  Haniwa,
  Ufo,
  Golem,
  Ziziy,
  Akindo,
  Baba,
  Boy,
  Kuro,
  Pink,
  Hat,
  Kensi,
  Nars,
  Eobj0,  // Eobj1 ... Eobj14 follow
};
inline constexpr int kExtraTemplateCount = 15;
constexpr TemplateSlot extraTemplate(int k) {
  return static_cast<TemplateSlot>(static_cast<int>(TemplateSlot::Eobj0) + k);
}
// The index into the scene's extra list, or -1 for a named slot.
constexpr int extraIndex(TemplateSlot s) {
  int k = static_cast<int>(s) - static_cast<int>(TemplateSlot::Eobj0);
  return k >= 0 && k < kExtraTemplateCount ? k : -1;
}

// A room's enemies: `count` copies of the slot's template on entry.
struct EnemyRoomRow {
  int area;
  Cell cell;
  TemplateSlot slot;
  int count;
};

// A townsperson or other fixed object placed on every entry of the cell; the position is
// absolute and need not lie inside the cell.
struct PlacedRow {
  int area;
  Cell cell;
  TemplateSlot slot;
  Vec3 position;
};

inline constexpr int kNoSource = -1;

struct AreaStartRow {
  int area;
  int backgroundSource;  // index among the director's audio sources, or kNoSource
  Cell initialRoom;      // the room of the area's visitor, taken as occupied at the start
  bool hasVisitor;
  Vec3 visitorPosition;
};

// The director's copies of progress slots.
enum class ProgressCopy : std::uint8_t { Bom, Key, Cur, Wat, Fir, Spd, Trn };

struct ExtraPlacementRow {
  enum class Kind : std::uint8_t { Townsperson, MoveObject };
  enum class When : std::uint8_t { BeforeVisitor, AfterVisitor };
  int area;
  When when;
  ProgressCopy copy;  // applies when this copy holds `value`
  int value;
  Kind kind;
  TemplateSlot slot;       // Townsperson: entered for `cell` at `position`
  Cell cell;               //
  const char* objectName;  // MoveObject: the scene object moved to `position`
  Vec3 position;
};

std::span<const EnemyRoomRow> enemyRoomRows();
std::span<const PlacedRow> placedRows();
std::span<const ExtraPlacementRow> extraPlacementRows();
// The start values of an area, or null for an area number without a field (17, 18, others).
const AreaStartRow* areaStart(int area);
std::span<const AreaStartRow> areaStartRows();

}  // namespace kelso
