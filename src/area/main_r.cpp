// The director's start-up: the progress copies, the area's music, the initial room, the room
// tables of the area, the placements that follow progress and the daily visitor.
#include "area/main_r.h"

#include <exception>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "player/my_move.h"
#include "state/names.h"

namespace kelso {
namespace {

constexpr char kDayKey[] = "SVday";
constexpr int kNoDayStored = 9999;  // no day value equals it, so a first run shows the visitor
constexpr float kVisitorTurn = 90;

// The extra-list entries that an area's rows name, with the rows' places in the block.
std::vector<std::pair<int, std::string>> extraEntriesNamed(const AreaData& area) {
  std::vector<std::pair<int, std::string>> out;
  auto add = [&](TemplateSlot s, const std::string& where) {
    if (int k = extraIndex(s); k >= 0) out.emplace_back(k, where);
  };
  for (size_t i = 0; i < area.rooms.size(); ++i) add(area.rooms[i].slot, "rooms[" + std::to_string(i) + "]");
  for (size_t i = 0; i < area.placed.size(); ++i) add(area.placed[i].slot, "placed[" + std::to_string(i) + "]");
  for (size_t i = 0; i < area.progress.size(); ++i) add(area.progress[i].slot, "progress[" + std::to_string(i) + "]");
  for (size_t i = 0; i < area.bossRooms.size(); ++i)
    for (size_t j = 0; j < area.bossRooms[i].actions.size(); ++j)
      add(area.bossRooms[i].actions[j].slot, "bossRooms[" + std::to_string(i) + "]: actions[" + std::to_string(j) + "]");
  return out;
}

}  // namespace

void MainR::start() {
  animator = animatorSource.animator();

  // 1. The director reads the progress record once, here, and never writes it.
  ReciveAria = MyMove::SendAriaNum();
#define KELSO_COPY_READ(copy, member, accessor) member = MyMove::accessor();
  KELSO_PROGRESS_COPIES(KELSO_COPY_READ)
#undef KELSO_COPY_READ
  // 2.
  world().log("ReciveAria=" + std::to_string(ReciveAria));
  // 3.
  sources_ = gameObject().audioSources();
  // 4.
  ninja = world().find(names::kSwordsman);
  if (!ninja) world().log("MainR: scene \"" + world().sceneName() + "\" has no object \"" + names::kSwordsman + "\"");
  // 5. A sum, not a date code: different dates share a value.
  now = world().today();
  todays = now.month + now.day;

  // 6. Before the first new game or continue the record names area 0: only the room of the
  // new-game position is taken. A scene without rules for the record's area (the ending, the
  // game over) fills nothing and starts no music.
  if (ReciveAria == 0) {
    mxBox = kNoGameRoom.x;
    myBox = kNoGameRoom.y;
    mzBox = kNoGameRoom.z;
    return;
  }
  const AreaData* area = AreaData::of(world(), ReciveAria);
  if (!area || !area->start) return;
  const AreaStart& begin = *area->start;
  if (begin.backgroundSource != kNoSource) {
    if (AudioSource* s = SlotSource(begin.backgroundSource)) s->play();
  }
  mxBox = begin.initialRoom.x;
  myBox = begin.initialRoom.y;
  mzBox = begin.initialRoom.z;
  FillRoomTables(*area);
  ApplyExtraPlacements(*area, ExtraPlacementRow::When::BeforeVisitor);
  if (begin.hasVisitor) DailyVisitor(begin.visitorPosition);
  ApplyExtraPlacements(*area, ExtraPlacementRow::When::AfterVisitor);
}

void MainR::FillRoomTables(const AreaData& area) {
  for (const EnemyRoomRow& r : area.rooms) {
    TemplateRef* enemy = Eput.find(r.cell);
    if (!enemy) continue;  // the loader keeps every room inside the grid
    *enemy = slotTemplate(r.slot);
    *Ekaz.find(r.cell) = r.count;
  }
  for (const PlacedRow& r : area.placed) SetTownsperson(r.cell, r.slot, r.position);
}

void MainR::SetTownsperson(const Cell& cell, TemplateSlot slot, const Vec3& where) {
  TemplateRef* t = Hput.find(cell);
  if (!t) return;
  *t = slotTemplate(slot);
  *hposX.find(cell) = where.x;
  *hposY.find(cell) = where.y;
  *hposZ.find(cell) = where.z;
}

void MainR::ApplyExtraPlacements(const AreaData& area, ExtraPlacementRow::When when) {
  for (const ExtraPlacementRow& r : area.progress) {
    if (r.when != when || progressCopy(r.copy) != r.value) continue;
    if (r.kind == ExtraPlacementRow::Kind::Townsperson) {
      SetTownsperson(r.cell, r.slot, r.position);
      continue;
    }
    MoveSceneObject(r.objectName, r.position);
  }
}

void MainR::DailyVisitor(const Vec3& where) {
  Ldays = world().prefs().getInt(kDayKey, kNoDayStored);
  world().log("todays=" + std::to_string(todays));
  world().log("Ldays=" + std::to_string(Ldays));
  if (todays == Ldays) return;
  // A scene without the visitor's template shows nobody, so the day's visit is not used up.
  if (!PHhat) return;
  world().spawn(PHhat, where, Quat::yaw(kVisitorTurn));
  try {
    world().prefs().setInt(kDayKey, todays);
  } catch (const std::exception& e) {
    // The visitor simply comes again on the next start; the stored game is untouched.
    world().log(std::string("MainR: could not store \"") + kDayKey + "\": " + e.what());
  }
}

AudioSource* MainR::SlotSource(int k) {
  if (k < 0 || static_cast<size_t>(k) >= sources_.size()) {
    world().log("MainR: the director of scene \"" + world().sceneName() + "\" has no audio source " + std::to_string(k));
    return nullptr;
  }
  const auto slot = static_cast<size_t>(k);
  sounds[slot] = sources_[slot];
  return sounds[slot];
}

void MainR::MoveSceneObject(const std::string& name, const Vec3& to) {
  hogeTora = world().find(name);
  if (hogeTora)
    hogeTora.setPosition(to);
  else
    world().log("MainR: scene \"" + world().sceneName() + "\" has no object \"" + name + "\"");
}

MainR::Room MainR::room(const Cell& cell) const {
  if (!inGrid(cell)) return {};
  return {Eput.get(cell), Ekaz.get(cell), Edead.get(cell), Hput.get(cell), {hposX.get(cell), hposY.get(cell), hposZ.get(cell)}};
}

int MainR::progressCopy(ProgressCopy which) const {
  return const_cast<MainR*>(this)->CopySlot(which);
}

int& MainR::CopySlot(ProgressCopy which) {
  static constexpr int MainR::*kCopies[] = {
#define KELSO_COPY_POINTER(copy, member, accessor) &MainR::member,
      KELSO_PROGRESS_COPIES(KELSO_COPY_POINTER)
#undef KELSO_COPY_POINTER
  };
  return this->*kCopies[static_cast<size_t>(which)];
}

const TemplateRef& MainR::slotTemplate(TemplateSlot s) const {
  static const TemplateRef kEmpty;
  if (int k = extraIndex(s); k >= 0) return PrefEobj[static_cast<size_t>(k)];
  // Indexed by TemplateSlot, whose values are made from the same rows after None.
  static constexpr TemplateRef MainR::*kNamed[] = {nullptr,
#define KELSO_SLOT_POINTER(slot, member) &MainR::member,
                                                   KELSO_DIRECTOR_SLOTS(KELSO_SLOT_POINTER)
#undef KELSO_SLOT_POINTER
  };
  const auto idx = static_cast<size_t>(s);
  if (idx >= std::size(kNamed) || !kNamed[idx]) return kEmpty;
  return this->*kNamed[idx];
}

void MainR::CheckSlots() const {
  const auto* area = dynamic_cast<const AreaData*>(world().sceneBlock(AreaData::kKey));
  if (!area) return;
  for (const auto& [k, where] : extraEntriesNamed(*area))
    if (!PrefEobj[static_cast<size_t>(k)])
      throw DataError(std::string(AreaData::kKey) + ": " + where + ": slot \"" + slotKey(extraTemplate(k)) +
                      "\" is empty in the director \"" + gameObject().name() + "\"'s \"" + kExtraListField + "\" list");
}

void MainR::registerClass(ClassRegistry& reg) {
  auto cls = reg.add<MainR>("MainR");
  cls.checkScene(&MainR::CheckSlots)
      .field("animator", &MainR::animatorSource)
      .field(KELSO_FIELD(MainR, hogeCam))
      .field(kExtraListField, &MainR::PrefEobj)
      .field(KELSO_FIELD(MainR, PrefDamy))
      .field(KELSO_FIELD(MainR, PreLock))
      .handler("PushL", &MainR::PushL)
      .handler("Losita", &MainR::Losita)
      .handler("Lhanasita", &MainR::Lhanasita);
  // Each slot's field is registered under the member's own name, its data key.
#define KELSO_SLOT_FIELD(slot, member) cls.field(KELSO_FIELD(MainR, member));
  KELSO_DIRECTOR_SLOTS(KELSO_SLOT_FIELD)
#undef KELSO_SLOT_FIELD
}

}  // namespace kelso
