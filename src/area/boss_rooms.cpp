// The checks the director runs on every room change: the rows of the area block's "bossRooms",
// which stage boss fights on entering their halls (the boss track, the swordsman placed, the lock
// boxes, the boss), end the staging in the rooms behind them, and open the ways that hang on a
// room change.
#include "area/area_data.h"
#include "area/main_r.h"
#include "state/names.h"

namespace kelso {
namespace {

constexpr int kStaged = 999;
constexpr float kBossTurn = 180;

}  // namespace

void MainR::BossRoomChecks() {
  const AreaData* area = AreaData::of(world(), ReciveAria);
  if (!area) return;
  const Cell cell = currentCell();
  using Kind = BossRoomAction::Kind;
  // A hall whose boss the scene does not provide stays open: closing it would shut him in
  // with nothing to fight.
  auto bossMissing = [&](const BossRoomRow& r) {
    for (const BossRoomAction& act : r.actions)
      if (act.kind == Kind::Boss && !slotTemplate(act.slot)) {
        world().log("MainR: scene \"" + world().sceneName() + "\" has no boss template for its hall; nothing is staged");
        return true;
      }
    return false;
  };
  auto run = [&](const BossRoomRow& r, const BossRoomAction& act) {
    switch (act.kind) {
      case Kind::SwitchSound:
        SwitchSound(act.from, act.to);
        break;
      case Kind::StopSound:
        if (AudioSource* s = SlotSource(act.from)) s->stop();
        break;
      case Kind::Swordsman:
        if (GameObject n = world().find(names::kSwordsman)) n.setPosition(act.at);
        break;
      case Kind::LockBox:
        if (!PreLock) {
          world().log("MainR: scene \"" + world().sceneName() + "\" has no lock-box template");
          break;
        }
        world().spawn(PreLock, act.at, Quat::identity()).setName(act.name);
        if (act.scale) {
          hogeTora = world().find(act.name);
          hogeTora.setLocalScale(*act.scale);
        }
        break;
      case Kind::Boss:
        if (GameObject g = world().spawn(slotTemplate(act.slot), act.at, Quat::yaw(kBossTurn)); g && !act.name.empty()) g.setName(act.name);
        break;
      case Kind::Move:
        MoveSceneObject(act.name, act.at);
        break;
      case Kind::EndStaging:
        CopySlot(r.copy) = kStaged;
        break;
      case Kind::OpenWhenCleared:
        boke = 0;
        for (const Cell& c : act.cells) boke += Edead.get(c);
        if (boke == kRoomCleared * static_cast<int>(act.cells.size())) {
          hogeTora = world().find(act.name);
          if (hogeTora) hogeTora.setPosition(act.at);
        }
        break;
    }
  };
  for (const BossRoomRow& r : area->bossRooms) {
    if (r.cell != cell) continue;
    // Each row reads the state as the rows before it left it.
    if (r.guard == BossRoomRow::Guard::CopyIs && progressCopy(r.copy) != r.value) continue;
    if (r.guard == BossRoomRow::Guard::NotCleared && Edead.get(r.cell) != 0) continue;
    if (bossMissing(r)) continue;
    for (const BossRoomAction& act : r.actions) run(r, act);
  }
}

void MainR::SwitchSound(int from, int to) {
  if (AudioSource* s = SlotSource(from)) s->stop();
  if (AudioSource* s = SlotSource(to)) s->play();
}

}  // namespace kelso
