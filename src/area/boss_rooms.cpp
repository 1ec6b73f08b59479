// The checks the director runs on every room change: boss fights staged on entering their
// halls (the boss track, the swordsman placed, the lock boxes, the boss), the rooms behind them
// that end the staging for the scene, and the area gimmicks that hang on a room change.
#include <span>

#include "area/main_r.h"
#include "state/names.h"

namespace kelso {
namespace {

// One action of a row.
struct Action {
  enum class Kind {
    Sound,            // the sound from source `from` to source `to`
    StopSound,        // source `from` into its slot and stopped
    Swordsman,        // the swordsman to `at`
    LockBox,          // a lock box named `name` at `at`, scaled when `scaled`
    Boss,             // a copy of the slot's template at `at`, turned 180 degrees
    Named,            // the same, then given the name `name`
    Move,             // the scene object `name` to `at`
    EndStaging,       // the row's progress copy to 999
    OpenWhenCleared,  // the scene object `name` to `at` when every cell of `cells` is cleared
  };
  Kind kind;
  int from = 0, to = 0;
  const char* name = nullptr;
  Vec3 at{};
  bool scaled = false;
  Vec3 scale{};
  TemplateSlot slot = TemplateSlot::None;
  std::span<const Cell> cells{};
};

constexpr Action sound(int from, int to) {
  return {Action::Kind::Sound, from, to};
}
constexpr Action stopSound(int source) {
  return {Action::Kind::StopSound, source};
}
constexpr Action swordsman(Vec3 at) {
  return {Action::Kind::Swordsman, 0, 0, nullptr, at};
}
constexpr Action lockBox(const char* name, Vec3 at) {
  return {Action::Kind::LockBox, 0, 0, name, at};
}
constexpr Action lockBox(const char* name, Vec3 at, Vec3 scale) {
  return {Action::Kind::LockBox, 0, 0, name, at, true, scale};
}
constexpr Action boss(TemplateSlot slot, Vec3 at) {
  return {Action::Kind::Boss, 0, 0, nullptr, at, false, {}, slot};
}
constexpr Action named(TemplateSlot slot, const char* name, Vec3 at) {
  return {Action::Kind::Named, 0, 0, name, at, false, {}, slot};
}
constexpr Action move(const char* name, Vec3 at) {
  return {Action::Kind::Move, 0, 0, name, at};
}
constexpr Action endStaging() {
  return {Action::Kind::EndStaging};
}
constexpr Action openWhenCleared(const char* name, Vec3 at, std::span<const Cell> cells) {
  return {Action::Kind::OpenWhenCleared, 0, 0, name, at, false, {}, TemplateSlot::None, cells};
}

// What must hold, beyond area and cell, for a row to run.
enum class Guard {
  CopyIs,     // the director's copy `copy` holds `value`
  RoomClear,  // the row's own room is not yet cleared
  Always,
};

struct Row {
  int area;
  Cell cell;
  Guard guard;
  ProgressCopy copy;
  int value;
  std::span<const Action> actions;
};

constexpr int kStaged = 999;
constexpr int kKeyForThirdGuardian = 2;  // area 13 stages its guardian only with the second key
constexpr char kBreak3Fi[] = "Break3Fi";
constexpr char kBreak4F[] = "Break4F";
constexpr char kDoor22[] = "O-door2-2";

constexpr Action kRow1[] = {sound(1, 2), swordsman({409.6f, 34.6f, 275.07f}), lockBox(names::kLockBoxL, {403, 34.56f, 275.48f}),
                            lockBox(names::kLockBoxR, {430.86f, 34.56f, 275.48f}), boss(TemplateSlot::Moon, {416.63f, 33.67f, 295.01f})};
constexpr Action kRow2[] = {endStaging(), sound(2, 1)};
constexpr Action kRow3[] = {
    sound(3, 4), swordsman({175.7f, 0.4f, 113.1f}), lockBox(names::kLockBoxL, {175.85f, 2.85f, 100.55f}, {9.8f, 8.2f, 7}),
    lockBox(names::kLockBoxR, {175.85f, 2.85f, 148.78f}, {9.8f, 8.2f, 7}), boss(TemplateSlot::Bazz, {175.7f, 0.4f, 136.2f})};
constexpr Action kRow4[] = {endStaging(), sound(4, 3)};
constexpr Action kRow5[] = {
    sound(0, 1), swordsman({379.03f, 17.33f, 364.02f}), lockBox(names::kLockBoxR, {397.58f, 17.33f, 374.43f}, {8.71f, 2, 8.76f}),
    lockBox(names::kLockBoxL, {378.89f, 17.33f, 356.42f}, {14.06f, 2, 7}), boss(TemplateSlot::Golem, {378.72f, 17.36f, 385.15f})};
constexpr Action kRow6[] = {endStaging(), lockBox(names::kLockBoxR, {445.95f, 14.48f, 391.97f}, {8.7f, 2, 13.12f}), sound(1, 0)};
constexpr Action kRow7[] = {
    sound(0, 1), swordsman({164.92f, 49.81f, 174.81f}), lockBox(names::kLockBoxR, {191.73f, 49.8f, 175.57f}, {7, 2, 13.38f}),
    lockBox(names::kLockBoxL, {159.63f, 49.8f, 175.57f}, {7, 2, 13.38f}), boss(extraTemplate(3), {175.71f, 49.8f, 186.39f})};
constexpr Action kRow8[] = {endStaging(), sound(1, 0)};
constexpr Action kRow9[] = {
    sound(0, 1), swordsman({125, 49.61f, 463.49f}), lockBox(names::kLockBoxR, {125.01f, 49.62f, 489.97f}, {11.25f, 2, 7}),
    lockBox(names::kLockBoxL, {125.01f, 49.62f, 458.09f}, {11.25f, 2, 7}), boss(extraTemplate(4), {125.14f, 49.62f, 480.36f})};
constexpr Action kRow10[] = {endStaging(), sound(1, 0)};
constexpr Action kRow11[] = {
    sound(0, 1), swordsman({161.81f, 0.04f, 223.93f}), lockBox(names::kLockBoxR, {193.63f, 0.05f, 223.81f}, {7, 2, 24}),
    lockBox(names::kLockBoxL, {156.48f, 0.05f, 223.81f}, {7, 2, 24}), boss(extraTemplate(5), {175.36f, 0.05f, 232.83f})};
constexpr Action kRow12[] = {endStaging(), sound(1, 0)};
constexpr Action kRow13[] = {sound(0, 2),
                             swordsman({215.32f, 49.61f, 173.5f}),
                             move(kBreak3Fi, {209.29f, 49.03f, 175.04f}),
                             named(extraTemplate(1), names::kBosMira, {217.66f, 49.62f, 182.9f}),
                             named(extraTemplate(1), names::kBosMira, {229.3f, 49.62f, 182.9f}),
                             named(extraTemplate(1), names::kBosMira, {229.3f, 49.62f, 174.6f})};
constexpr Action kRow14[] = {sound(2, 0)};
constexpr Action kRow15[] = {sound(0, 1), swordsman({85.6f, 75.4f, 173.29f}), lockBox(names::kLockBoxR, {90.93f, 75.41f, 175}, {7, 2, 12}),
                             lockBox(names::kLockBoxL, {58.91f, 75.41f, 175}, {7, 2, 12}),
                             boss(extraTemplate(4), {74.72f, 75.41f, 184.62f})};
constexpr Action kRow16[] = {endStaging(), sound(1, 0)};
// The seven rooms of floor 4 whose clearing opens its passage.
constexpr Cell kFloorFourRooms[] = {{4, 3, 3}, {5, 3, 3}, {6, 3, 3}, {4, 3, 2}, {6, 3, 2}, {4, 3, 1}, {5, 3, 1}};
constexpr Action kRow17[] = {openWhenCleared(kBreak4F, {-5.29f, -11.03f, 0.04f}, kFloorFourRooms)};
constexpr Action kRow18[] = {sound(0, 1),
                             swordsman({135.77f, 102.57f, 374.24f}),
                             lockBox(names::kLockBoxR, {143.76f, 102.57f, 376.95f}, {12.929f, 2, 31.44f}),
                             move(names::kLockA16L, {106.47f, 102.57f, 376.95f}),
                             move(kDoor22, {43.37f, 105.55f, 374.24f}),
                             boss(extraTemplate(13), {125.18f, 102.571f, 387.07f})};
constexpr Action kRow19[] = {stopSound(1)};

using PC = ProgressCopy;
constexpr Row kRows[] = {
    {2, {8, 1, 5}, Guard::CopyIs, PC::Bom, 0, kRow1},
    {2, {9, 1, 5}, Guard::CopyIs, PC::Bom, 0, kRow2},
    {5, {3, 0, 2}, Guard::CopyIs, PC::Key, 0, kRow3},
    {5, {3, 0, 3}, Guard::CopyIs, PC::Key, 0, kRow4},
    {7, {7, 0, 7}, Guard::CopyIs, PC::Cur, 0, kRow5},
    {7, {8, 0, 7}, Guard::CopyIs, PC::Cur, 0, kRow6},
    {10, {3, 2, 3}, Guard::CopyIs, PC::Wat, 0, kRow7},
    {10, {4, 2, 3}, Guard::CopyIs, PC::Wat, 0, kRow8},
    {11, {2, 2, 9}, Guard::CopyIs, PC::Fir, 0, kRow9},
    {11, {2, 2, 10}, Guard::CopyIs, PC::Fir, 0, kRow10},
    {12, {3, 0, 4}, Guard::CopyIs, PC::Spd, 0, kRow11},
    {12, {4, 0, 4}, Guard::CopyIs, PC::Spd, 0, kRow12},
    {13, {4, 2, 3}, Guard::RoomClear, PC::Bom, 0, kRow13},
    {13, {5, 2, 3}, Guard::Always, PC::Bom, 0, kRow14},
    {13, {1, 3, 3}, Guard::CopyIs, PC::Key, kKeyForThirdGuardian, kRow15},
    {13, {0, 3, 3}, Guard::CopyIs, PC::Key, kKeyForThirdGuardian, kRow16},
    {16, {5, 3, 1}, Guard::Always, PC::Bom, 0, kRow17},
    {16, {2, 4, 7}, Guard::RoomClear, PC::Bom, 0, kRow18},
    {16, {1, 4, 7}, Guard::Always, PC::Bom, 0, kRow19},
};

constexpr float kBossTurn = 180;

}  // namespace

void MainR::BossRoomChecks() {
  const Cell cell = currentCell();
  auto spawnTurned = [&](TemplateSlot slot, const Vec3& at) { return world().spawn(slotTemplate(slot), at, Quat::yaw(kBossTurn)); };
  // A hall whose boss the scene does not provide stays open: closing it would shut him in
  // with nothing to fight.
  auto bossMissing = [&](const Row& r) {
    for (const Action& act : r.actions)
      if ((act.kind == Action::Kind::Boss || act.kind == Action::Kind::Named) && !slotTemplate(act.slot)) {
        world().log("MainR: scene \"" + world().sceneName() + "\" has no boss template for its hall; nothing is staged");
        return true;
      }
    return false;
  };
  auto run = [&](const Row& r, const Action& act) {
    switch (act.kind) {
      case Action::Kind::Sound:
        SwitchSound(act.from, act.to);
        break;
      case Action::Kind::StopSound:
        if (AudioSource* s = Source(act.from)) {
          sounds[static_cast<size_t>(act.from)] = s;
          s->stop();
        }
        break;
      case Action::Kind::Swordsman:
        if (GameObject n = world().find(names::kSwordsman)) n.setPosition(act.at);
        break;
      case Action::Kind::LockBox:
        if (!PreLock) {
          world().log("MainR: scene \"" + world().sceneName() + "\" has no lock-box template");
          break;
        }
        world().spawn(PreLock, act.at, Quat::identity()).setName(act.name);
        if (act.scaled) {
          hogeTora = world().find(act.name);
          hogeTora.setLocalScale(act.scale);
        }
        break;
      case Action::Kind::Boss:
        spawnTurned(act.slot, act.at);
        break;
      case Action::Kind::Named:
        if (GameObject g = spawnTurned(act.slot, act.at)) g.setName(act.name);
        break;
      case Action::Kind::Move:
        hogeTora = world().find(act.name);
        if (hogeTora)
          hogeTora.setPosition(act.at);
        else
          world().log("MainR: scene \"" + world().sceneName() + "\" has no object \"" + act.name + "\"");
        break;
      case Action::Kind::EndStaging:
        CopySlot(r.copy) = kStaged;
        break;
      case Action::Kind::OpenWhenCleared:
        boke = 0;
        for (const Cell& c : act.cells) boke += Edead.get(c);
        if (boke == kRoomCleared * static_cast<int>(act.cells.size())) {
          hogeTora = world().find(act.name);
          if (hogeTora) hogeTora.setPosition(act.at);
        }
        break;
    }
  };
  for (const Row& r : kRows) {
    if (r.area != ReciveAria || r.cell != cell) continue;
    // Each row reads the state as the rows before it left it.
    if (r.guard == Guard::CopyIs && progressCopy(r.copy) != r.value) continue;
    if (r.guard == Guard::RoomClear && Edead.get(r.cell) != 0) continue;
    if (bossMissing(r)) continue;
    for (const Action& act : r.actions) run(r, act);
  }
}

void MainR::SwitchSound(int from, int to) {
  if (AudioSource* s = Source(from)) {
    sounds[static_cast<size_t>(from)] = s;
    s->stop();
  }
  if (AudioSource* s = Source(to)) {
    sounds[static_cast<size_t>(to)] = s;
    s->play();
  }
}

}  // namespace kelso
