#pragma once
// An area's rules as its scene file gives them in the "area" block: which template and how many
// in which room, the townspeople and other fixed objects, how the area starts, the placements
// that depend on progress, the passages out, the entry codes in, its strength, and what entering
// its boss halls stages. Templates are named by the director's slots; each scene fills them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "area/cell.h"
#include "area/director_slots.h"
#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/world.h"

namespace kelso {

// The director's template slots (area/director_slots.h); Eobj0 to Eobj14 are the scene's own
// list of extra templates.
enum class TemplateSlot : std::uint8_t {
  None,  // an explicitly empty room template (a boss room whose boss is staged separately)
#define KELSO_SLOT_ENUM(slot, member) slot,
  KELSO_DIRECTOR_SLOTS(KELSO_SLOT_ENUM)
#undef KELSO_SLOT_ENUM
      Eobj0,  // Eobj1 ... Eobj14 follow
};
inline constexpr int kExtraTemplateCount = 15;
// The director's field of that list; its entries are named "PrefEobj[k]" in the area block.
inline constexpr char kExtraListField[] = "PrefEobj";
constexpr TemplateSlot extraTemplate(int k) {
  return static_cast<TemplateSlot>(static_cast<int>(TemplateSlot::Eobj0) + k);
}
// The index into the scene's extra list, or -1 for a named slot.
constexpr int extraIndex(TemplateSlot s) {
  int k = static_cast<int>(s) - static_cast<int>(TemplateSlot::Eobj0);
  return k >= 0 && k < kExtraTemplateCount ? k : -1;
}
// A slot by its data key: the director's field ("PrefSlimG", "PHnars") or an entry of its extra
// list ("PrefEobj[5]"); none for an unknown key.
std::optional<TemplateSlot> slotNamed(std::string_view key);
// The data key of a slot, for messages.
std::string slotKey(TemplateSlot s);

// The director's copies of progress slots (area/director_slots.h).
enum class ProgressCopy : std::uint8_t {
#define KELSO_COPY_ENUM(copy, member, accessor) copy,
  KELSO_PROGRESS_COPIES(KELSO_COPY_ENUM)
#undef KELSO_COPY_ENUM
};
// A progress copy by its data key, the director's field ("ReciveSpdFLG"); none for an unknown key.
std::optional<ProgressCopy> copyNamed(std::string_view key);

// A room's enemies: `count` copies of the slot's template on entry.
struct EnemyRoomRow {
  Cell cell;
  TemplateSlot slot;
  int count;
};

// A townsperson or other fixed object placed on every entry of the cell; the position is
// absolute and need not lie inside the cell.
struct PlacedRow {
  Cell cell;
  TemplateSlot slot;
  Vec3 position;
};

inline constexpr int kNoSource = -1;
inline constexpr int kDirectorSoundSlots = 10;  // the director's slots for background sounds

struct AreaStart {
  int backgroundSource = kNoSource;  // index among the director's audio sources, or kNoSource
  Cell initialRoom;                  // the room of the area's visitor, taken as occupied at the start
  bool hasVisitor = false;
  Vec3 visitorPosition;
};

struct ExtraPlacementRow {
  enum class Kind : std::uint8_t { Townsperson, MoveObject };
  enum class When : std::uint8_t { BeforeVisitor, AfterVisitor };
  When when;
  ProgressCopy copy;  // applies when this copy holds `value`
  int value;
  Kind kind;
  TemplateSlot slot = TemplateSlot::None;  // Townsperson: entered for `cell` at `position`
  Cell cell;                               //
  std::string objectName;                  // MoveObject: the scene object moved to `position`
  Vec3 position;
};

inline constexpr int kNoItemSlot = -1;

// A travel trigger touched in `cell` (or anywhere in the area) leads to area `next`.
struct PassageRow {
  Cell cell;
  int next;
  int entryCode;
  std::string logLine;          // written to the log on the way, or empty
  int marksSlot = kNoItemSlot;  // an item slot set to 2 by taking this passage
  bool anyCell = false;
};

// Where an entry code puts the swordsman in this area, and an object moved along, if any.
struct EntryRow {
  int code;
  Vec3 position;
  std::string extra;
  Vec3 extraPosition;
};

// One step of what entering a boss hall (or a room whose entry opens a way) does.
struct BossRoomAction {
  enum class Kind : std::uint8_t {
    SwitchSound,      // the director's sound `from` stopped and `to` played
    StopSound,        // the director's sound `from` stopped
    Swordsman,        // the swordsman to `at`
    LockBox,          // a lock box named `name` at `at`, scaled to `scale` when given
    Boss,             // a copy of the slot's template at `at`, turned 180 degrees, named `name` when given
    Move,             // the scene object `name` to `at`
    EndStaging,       // the row's progress copy to 999: the fight is over for the scene
    OpenWhenCleared,  // the scene object `name` to `at` once every room of `cells` is cleared
  };
  Kind kind = Kind::Move;
  int from = 0, to = 0;
  std::string name;
  Vec3 at;
  std::optional<Vec3> scale;
  TemplateSlot slot = TemplateSlot::None;
  std::vector<Cell> cells;
};

// The actions run in order on entering `cell` while the guard holds; the rows of one room are
// tried in order, each reading the state as the rows before it left it.
struct BossRoomRow {
  enum class Guard : std::uint8_t {
    CopyIs,      // the director's copy `copy` holds `value`
    NotCleared,  // the room itself is not yet cleared
    Always,
  };
  Cell cell;
  Guard guard = Guard::Always;
  ProgressCopy copy{};
  int value = 0;
  std::vector<BossRoomAction> actions;
};

class AreaData final : public SceneBlock {
 public:
  static constexpr const char* kKey = "area";

  int number = 0;
  std::optional<AreaStart> start;  // none: the director fills nothing and starts no music
  std::optional<int> strength;     // none: the swordsman keeps his initial values
  std::optional<int> coinValue;
  std::vector<EnemyRoomRow> rooms;
  std::vector<PlacedRow> placed;
  std::vector<ExtraPlacementRow> progress;
  std::vector<PassageRow> passages;
  std::vector<EntryRow> entries;
  std::vector<BossRoomRow> bossRooms;

  // The row that a touch of a travel trigger in `cell` takes, or null.
  const PassageRow* passageAt(const Cell& cell) const;
  // The row of an entry code, or null for a code that places nobody here (0, 444 after a death).
  const EntryRow* entry(int code) const;

  // The scene's block when it describes `area`, the area the progress record names; null for a
  // scene without one or of another area.
  static const AreaData* of(const World& world, int area);
  // Reads and checks the block; a wrong entry throws DataError naming it.
  static std::unique_ptr<SceneBlock> read(const FieldSource& block);
  static void registerBlock(ClassRegistry& reg);
};

}  // namespace kelso
