// Reading the "area" block of a scene file. Every entry is checked here, so the director, the
// passages and the arrival never meet a cell outside the level or a slot they do not know.
#include "area/area_data.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <span>
#include <tuple>
#include <utility>

#include "state/saved_record.h"

namespace kelso {
namespace {

// Ties a template slot to the name it goes by in scene files.
struct SlotKey {
  TemplateSlot slot;
  const char* key;
};
// Generated from the shared slot list, with the member's own name as the key. Renaming a member
// there therefore changes what scene files must write.
constexpr SlotKey kSlotKeys[] = {
#define KELSO_SLOT_KEY(slot, member) {TemplateSlot::slot, #member},
    KELSO_DIRECTOR_SLOTS(KELSO_SLOT_KEY)
#undef KELSO_SLOT_KEY
};

struct CopyKey {
  ProgressCopy copy;
  const char* key;
};
// The same for progress copies; the list's accessor column is not needed here.
constexpr CopyKey kCopyKeys[] = {
#define KELSO_COPY_KEY(copy, member, accessor) {ProgressCopy::copy, #member},
    KELSO_PROGRESS_COPIES(KELSO_COPY_KEY)
#undef KELSO_COPY_KEY
};

std::string quoted(const std::string& s) {
  return "\"" + s + "\"";
}

// Refuses keys outside the list, so that a misspelt optional entry is reported instead of silently
// ignored. "note" passes in every object that is checked, which leaves room for remarks in the
// data.
void checkKeys(const FieldSource& src, std::span<const char* const> allowed) {
  for (const std::string& k : src.keys())
    if (k != "note" && std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return k == a; }))
      src.fail("unknown entry " + quoted(k));
}
// The span only borrows the list's array, which lasts for the length of this call.
void checkKeys(const FieldSource& src, std::initializer_list<const char*> allowed) {
  checkKeys(src, std::span<const char* const>(allowed.begin(), allowed.size()));
}

// Like all readers here, it counts on fail not returning; otherwise the refused value would go on
// to the caller.
int readInt(const FieldSource& src, int least) {
  int v = src.asInt();
  if (v < least) src.fail("must be at least " + std::to_string(least) + ", found " + std::to_string(v));
  return v;
}

Vec3 readVec3(const FieldSource& src) {
  if (src.size() != 3) src.fail("expected [x, y, z]");
  return {src.at(0).asFloat(), src.at(1).asFloat(), src.at(2).asFloat()};
}

// All cells of the block are read through here, which is what keeps rooms outside the grid from
// getting further.
Cell readCell(const FieldSource& src) {
  if (src.size() != 3) src.fail("expected a room [cx, cy, cz]");
  Cell c{src.at(0).asInt(), src.at(1).asInt(), src.at(2).asInt()};
  if (!inGrid(c))
    src.fail("room (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " + std::to_string(c.z) + ") lies outside the level's " +
             std::to_string(kGridX) + " x " + std::to_string(kGridY) + " x " + std::to_string(kGridZ) + " rooms");
  return c;
}

TemplateSlot readSlot(const FieldSource& src) {
  std::string key = src.asString();
  std::optional<TemplateSlot> s = slotNamed(key);
  // The optional is dereferenced right after this, so fail must not come back.
  if (!s) src.fail("unknown template slot " + quoted(key));
  return *s;
}

// Each list is read in order; a cell (or code) given twice is a mistake in the data.
template <class Key>
class Once {
 public:
  // The insertion itself tells whether the key is new. The error is raised at `src`, so it points
  // at the repeated entry and not at the list.
  void add(const Key& k, const FieldSource& src, const std::string& what) {
    if (!seen_.insert(k).second) src.fail(what + " is listed twice");
  }

 private:
  std::set<Key> seen_;
};
using CellsOnce = Once<std::tuple<int, int, int>>;
// Gives std::set an order to sort by: x, then y, then z.
std::tuple<int, int, int> cellKey(const Cell& c) {
  return {c.x, c.y, c.z};
}

// The row type is named by the caller, and rows keep the order of the file. The lookups further
// down return the first match, so that order can matter.
template <class Row, class ReadRow>
std::vector<Row> readList(const FieldSource& list, ReadRow readRow) {
  std::vector<Row> out;
  for (size_t i = 0; i < list.size(); ++i) out.push_back(readRow(list.at(i)));
  return out;
}

// Valid slots run from 0 to one less than the director's count.
int readSoundSlot(const FieldSource& src) {
  int k = readInt(src, 0);
  if (k >= kDirectorSoundSlots) src.fail("the director has " + std::to_string(kDirectorSoundSlots) + " sound slots");
  return k;
}

AreaStart readStart(const FieldSource& src) {
  checkKeys(src, {"room", "music", "visitor"});
  AreaStart s;
  s.initialRoom = readCell(src.get("room"));
  if (src.has("music")) s.backgroundSource = readSoundSlot(src.get("music"));
  if (src.has("visitor")) {
    // A flag of its own is needed because any position, the origin included, is a valid place for
    // a visitor.
    s.hasVisitor = true;
    s.visitorPosition = readVec3(src.get("visitor"));
  }
  return s;
}

std::vector<EnemyRoomRow> readRooms(const FieldSource& list) {
  // Made anew for each list: a room may appear once among the enemy rooms and again among the
  // placed rows.
  CellsOnce seen;
  return readList<EnemyRoomRow>(list, [&](const FieldSource& r) {
    checkKeys(r, {"cell", "slot", "count"});
    EnemyRoomRow row{readCell(r.get("cell")), TemplateSlot::None, readInt(r.get("count"), 1)};
    // null: a boss room, whose boss is staged apart from its ordinary enemies.
    if (!r.get("slot").isNull()) row.slot = readSlot(r.get("slot"));
    seen.add(cellKey(row.cell), r.get("cell"), "this room");
    return row;
  });
}

// One row per room: a second row for the same cell fails even when its slot differs.
std::vector<PlacedRow> readPlaced(const FieldSource& list) {
  CellsOnce seen;
  return readList<PlacedRow>(list, [&](const FieldSource& r) {
    checkKeys(r, {"cell", "slot", "position"});
    PlacedRow row{readCell(r.get("cell")), readSlot(r.get("slot")), readVec3(r.get("position"))};
    seen.add(cellKey(row.cell), r.get("cell"), "this room");
    return row;
  });
}

ProgressCopy readCopy(const FieldSource& src) {
  std::string key = src.asString();
  std::optional<ProgressCopy> c = copyNamed(key);
  if (!c) src.fail("unknown progress copy " + quoted(key));
  return *c;
}

// Reads one of two forms: a scene object to move, or a townsperson to place from a slot in a room.
// Both share the moment, the progress copy with the value it is compared to, and the position.
ExtraPlacementRow readProgressRow(const FieldSource& r) {
  using Row = ExtraPlacementRow;
  checkKeys(r, {"when", "copy", "is", "slot", "cell", "move", "position"});
  Row row{};
  std::string when = r.get("when").asString();
  if (when == "beforeVisitor")
    row.when = Row::When::BeforeVisitor;
  else if (when == "afterVisitor")
    row.when = Row::When::AfterVisitor;
  else
    r.get("when").fail("expected \"beforeVisitor\" or \"afterVisitor\", found " + quoted(when));
  row.copy = readCopy(r.get("copy"));
  // Any integer is accepted here, negative ones included.
  row.value = r.get("is").asInt();
  row.position = readVec3(r.get("position"));
  // The two sides are equal when both forms are present or neither is. "move" with "slot" gives
  // true == true and fails; an empty choice gives false == false and fails as well. With only one
  // of "slot" and "cell" the test passes, and the reads below ask for both.
  if (r.has("move") == (r.has("slot") || r.has("cell")))
    r.fail("needs either \"move\" (a scene object) or \"slot\" and \"cell\" (a townsperson)");
  if (r.has("move")) {
    row.kind = Row::Kind::MoveObject;
    row.objectName = r.get("move").asString();
  } else {
    row.kind = Row::Kind::Townsperson;
    row.slot = readSlot(r.get("slot"));
    row.cell = readCell(r.get("cell"));
  }
  return row;
}

std::vector<PassageRow> readPassages(const FieldSource& list) {
  CellsOnce seen;
  std::vector<PassageRow> out = readList<PassageRow>(list, [&](const FieldSource& r) {
    checkKeys(r, {"cell", "anywhere", "to", "entry", "log", "marks"});
    PassageRow row{};
    // "anywhere": the whole area leads there, whichever room the trigger stands in.
    row.anyCell = r.has("anywhere") && r.get("anywhere").asBool();
    // "anywhere": false counts as not given, so it needs a "cell" beside it. "anywhere": true with
    // a "cell" is refused.
    if (row.anyCell == r.has("cell")) r.fail("needs either \"cell\" or \"anywhere\": true");
    // A passage from anywhere leaves its cell at zero, which means nothing; passageAt tests
    // anyCell first for that reason.
    if (!row.anyCell) {
      row.cell = readCell(r.get("cell"));
      seen.add(cellKey(row.cell), r.get("cell"), "a passage from this room");
    }
    row.next = readInt(r.get("to"), 1);
    row.entryCode = readInt(r.get("entry"), 1);
    if (r.has("log")) row.logLine = r.get("log").asString();
    if (r.has("marks")) {
      // Checked in two steps because readInt knows only a lower bound; the upper one is the number
      // of item slots.
      row.marksSlot = readInt(r.get("marks"), 0);
      if (row.marksSlot >= kItemSlots) r.get("marks").fail("the progress record has " + std::to_string(kItemSlots) + " item slots");
    }
    return row;
  });
  // A passage from anywhere would hide every other one behind it.
  if (out.size() > 1 && std::any_of(out.begin(), out.end(), [](const PassageRow& p) { return p.anyCell; }))
    list.fail("a passage from anywhere must be the area's only one");
  return out;
}

// The entry code must be unique since it is what entry() searches by; positions may repeat.
std::vector<EntryRow> readEntries(const FieldSource& list) {
  Once<int> seen;
  return readList<EntryRow>(list, [&](const FieldSource& r) {
    checkKeys(r, {"code", "position", "moves"});
    EntryRow row{readInt(r.get("code"), 1), readVec3(r.get("position")), {}, {}};
    seen.add(row.code, r.get("code"), "entry code " + std::to_string(row.code));
    if (r.has("moves")) {
      const FieldSource& m = r.get("moves");
      checkKeys(m, {"object", "to"});
      row.extra = m.get("object").asString();
      // An empty `extra` is how a row without "moves" looks, so an empty name given in the data
      // would be taken for no move at all.
      if (row.extra.empty()) m.get("object").fail("names no object");
      row.extraPosition = readVec3(m.get("to"));
    }
    return row;
  });
}

// Refuses an empty name, so that it cannot pass for one that was left out.
std::string readName(const FieldSource& src) {
  std::string name = src.asString();
  if (name.empty()) src.fail("names no object");
  return name;
}

// An action is an object whose first key says what it does; the keys beside it complete it.
struct ActionKind {
  BossRoomAction::Kind kind;
  std::vector<const char*> keys;  // the first names the kind
};
// The order matters, as the first row whose leading key is present decides. "whenCleared" also
// carries "move" and so must stand before Move: otherwise such an action would be taken for a
// plain move and its "whenCleared" refused as unknown.
const ActionKind kActionKinds[] = {
    {BossRoomAction::Kind::SwitchSound, {"switchSound"}}, {BossRoomAction::Kind::StopSound, {"stopSound"}},
    {BossRoomAction::Kind::Swordsman, {"swordsman"}},     {BossRoomAction::Kind::LockBox, {"lockBox", "at", "scale"}},
    {BossRoomAction::Kind::Boss, {"boss", "name", "at"}}, {BossRoomAction::Kind::OpenWhenCleared, {"whenCleared", "move", "to"}},
    {BossRoomAction::Kind::Move, {"move", "to"}},         {BossRoomAction::Kind::EndStaging, {"endStaging"}},
};

// Finds the kind by its leading key, checks the remaining keys against that kind, then fills only
// the fields the kind uses. The other fields keep their defaults, so a reader of the action must
// look at `kind` first.
BossRoomAction readAction(const FieldSource& src) {
  using Kind = BossRoomAction::Kind;
  auto it = std::find_if(std::begin(kActionKinds), std::end(kActionKinds), [&](const ActionKind& k) { return src.has(k.keys.front()); });
  if (it == std::end(kActionKinds)) {
    std::string kinds;
    for (const ActionKind& k : kActionKinds) kinds += std::string(kinds.empty() ? "" : ", ") + "\"" + k.keys.front() + "\"";
    src.fail("expected one of " + kinds);
  }
  // This also refuses two kinds in one action: with "stopSound" and "swordsman" together,
  // StopSound is found first and "swordsman" is then an unknown entry.
  checkKeys(src, it->keys);
  BossRoomAction a;
  a.kind = it->kind;
  switch (a.kind) {
    case Kind::SwitchSound: {
      const FieldSource& pair = src.get("switchSound");
      // The size is checked before at(0) and at(1) are read.
      if (pair.size() != 2) pair.fail("expected [from, to]");
      a.from = readSoundSlot(pair.at(0));
      a.to = readSoundSlot(pair.at(1));
      break;
    }
    case Kind::StopSound:
      a.from = readSoundSlot(src.get("stopSound"));
      break;
    case Kind::Swordsman:
      a.at = readVec3(src.get("swordsman"));
      break;
    case Kind::LockBox:
      a.name = readName(src.get("lockBox"));
      a.at = readVec3(src.get("at"));
      // The scale is optional and keeps the action's default when absent, as does the boss's name
      // below.
      if (src.has("scale")) a.scale = readVec3(src.get("scale"));
      break;
    case Kind::Boss:
      a.slot = readSlot(src.get("boss"));
      a.at = readVec3(src.get("at"));
      if (src.has("name")) a.name = readName(src.get("name"));
      break;
    case Kind::OpenWhenCleared: {
      const FieldSource& cells = src.get("whenCleared");
      // With no room listed there would be nothing to wait for.
      if (cells.size() == 0) cells.fail("lists no room");
      for (size_t i = 0; i < cells.size(); ++i) a.cells.push_back(readCell(cells.at(i)));
      a.name = readName(src.get("move"));
      a.at = readVec3(src.get("to"));
      break;
    }
    case Kind::Move:
      a.name = readName(src.get("move"));
      a.at = readVec3(src.get("to"));
      break;
    case Kind::EndStaging:
      // A false value would otherwise read as a request to do nothing, yet still end the staging.
      if (!src.get("endStaging").asBool()) src.get("endStaging").fail("expected true");
      break;
  }
  return a;
}

// Repeated cells are not refused here, unlike in the enemy rooms, so one room can have several
// rows with different guards. Without "when" the row keeps its default guard.
BossRoomRow readBossRoom(const FieldSource& r) {
  using Guard = BossRoomRow::Guard;
  checkKeys(r, {"cell", "when", "actions"});
  BossRoomRow row;
  row.cell = readCell(r.get("cell"));
  if (r.has("when")) {
    const FieldSource& when = r.get("when");
    // Either key alone selects the object form, so a half-written guard is handled as a progress
    // guard and not compared with "notCleared".
    if (when.has("copy") || when.has("is")) {
      checkKeys(when, {"copy", "is"});
      row.guard = Guard::CopyIs;
      row.copy = readCopy(when.get("copy"));
      row.value = when.get("is").asInt();
    } else if (when.asString() == "notCleared") {
      row.guard = Guard::NotCleared;
    } else {
      when.fail("expected {\"copy\": ..., \"is\": ...} or \"notCleared\"");
    }
  }
  const FieldSource& actions = r.get("actions");
  if (actions.size() == 0) actions.fail("lists no action");
  row.actions = readList<BossRoomAction>(actions, &readAction);
  // readAction sees one action without its row, so this rule can only be checked here, after both
  // the guard and the actions are known. Going by index lets the error point at the offending
  // action.
  for (size_t i = 0; i < row.actions.size(); ++i)
    if (row.actions[i].kind == BossRoomAction::Kind::EndStaging && row.guard != Guard::CopyIs)
      actions.at(i).fail("ends the staging of a progress copy, but the row's \"when\" names none");
  return row;
}

}  // namespace

// Only "number" is required. A list that is left out stays empty, and the first entry that fails
// its check ends the reading, so no half-filled area is returned.
std::unique_ptr<SceneBlock> AreaData::read(const FieldSource& block) {
  checkKeys(block, {"number", "start", "strength", "coinValue", "rooms", "placed", "progress", "passages", "entries", "bossRooms"});
  auto area = std::make_unique<AreaData>();
  area->number = readInt(block.get("number"), 1);
  if (block.has("start")) area->start = readStart(block.get("start"));
  // Unequal means that just one of the two is there. With both absent the area keeps its default
  // values.
  if (block.has("strength") != block.has("coinValue")) block.fail("\"strength\" and \"coinValue\" go together");
  if (block.has("strength")) {
    area->strength = readInt(block.get("strength"), 1);
    area->coinValue = readInt(block.get("coinValue"), 0);
  }
  if (block.has("rooms")) area->rooms = readRooms(block.get("rooms"));
  if (block.has("placed")) area->placed = readPlaced(block.get("placed"));
  if (block.has("progress")) area->progress = readList<ExtraPlacementRow>(block.get("progress"), &readProgressRow);
  if (block.has("passages")) area->passages = readPassages(block.get("passages"));
  if (block.has("entries")) area->entries = readEntries(block.get("entries"));
  if (block.has("bossRooms")) area->bossRooms = readList<BossRoomRow>(block.get("bossRooms"), &readBossRoom);
  return area;
}

void AreaData::registerBlock(ClassRegistry& reg) {
  reg.addBlock(kKey, &AreaData::read);
}

// Gives null when the scene has no such block, when the block is of another type, or when it
// describes a different area. The world keeps ownership, so the pointer is good only as long as
// the block is.
const AreaData* AreaData::of(const World& world, int area) {
  const auto* data = dynamic_cast<const AreaData*>(world.sceneBlock(kKey));
  return data && data->number == area ? data : nullptr;
}

// A passage from anywhere matches every cell; readPassages made sure that it is then the only one.
// The pointer leads into the area's own list.
const PassageRow* AreaData::passageAt(const Cell& cell) const {
  auto it = std::find_if(passages.begin(), passages.end(), [&](const PassageRow& p) { return p.anyCell || p.cell == cell; });
  return it == passages.end() ? nullptr : &*it;
}

// Null for a code the area does not list, so the caller must test the result.
const EntryRow* AreaData::entry(int code) const {
  auto it = std::find_if(entries.begin(), entries.end(), [code](const EntryRow& e) { return e.code == code; });
  return it == entries.end() ? nullptr : &*it;
}

// Tries the named slots first, then the indexed form. Matching is exact, including upper and lower
// case.
std::optional<TemplateSlot> slotNamed(std::string_view key) {
  for (const SlotKey& s : kSlotKeys)
    if (key == s.key) return s.slot;
  // "PrefEobj[k]", k from 0 to 14, written without leading zeros.
  const std::string_view prefix = kExtraListField;
  // The 3 stands for the bracket, at least one digit and the closing bracket. Testing the length
  // first keeps the index into `key` in range.
  if (key.size() < prefix.size() + 3 || key.substr(0, prefix.size()) != prefix || key[prefix.size()] != '[' || key.back() != ']')
    return std::nullopt;
  // For "PrefEobj[12]", 12 characters with a prefix of 8, this takes 12 - 8 - 2 = 2 characters
  // from position 9: "12".
  std::string_view digits = key.substr(prefix.size() + 1, key.size() - prefix.size() - 2);
  // "07" and "007" are refused while "0" passes, so each slot has one spelling. Two digits at most
  // also keep the sum below far from overflow.
  if (digits.empty() || digits.size() > 2 || (digits.size() == 2 && digits[0] == '0')) return std::nullopt;
  int k = 0;
  for (char ch : digits) {
    // Signs and blanks end here too.
    if (ch < '0' || ch > '9') return std::nullopt;
    k = k * 10 + (ch - '0');
  }
  if (k >= kExtraTemplateCount) return std::nullopt;
  return extraTemplate(k);
}

std::optional<ProgressCopy> copyNamed(std::string_view key) {
  for (const CopyKey& c : kCopyKeys)
    if (key == c.key) return c.copy;
  return std::nullopt;
}

// The way back from slotNamed: an index of 0 or more marks an extra template and is written in
// brackets, while the others take their name from the table. A slot found in neither gives "none".
std::string slotKey(TemplateSlot s) {
  if (int k = extraIndex(s); k >= 0) return std::string(kExtraListField) + "[" + std::to_string(k) + "]";
  for (const SlotKey& e : kSlotKeys)
    if (e.slot == s) return e.key;
  return "none";
}

}  // namespace kelso
