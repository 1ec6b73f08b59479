// The director's frame: the camera follows the swordsman, and when his room changes the old
// room is cleared and the new one populated.
#include <vector>

#include "area/encounter_bands.h"
#include "area/main_r.h"
#include "state/names.h"

namespace kelso {
namespace {

constexpr float kCameraRise = 2;
constexpr float kCameraBack = 5;
constexpr float kTownspersonTurn = 180;

}  // namespace

void MainR::update() {
  if (ninja) {
    // 1.
    tmp = ninja.position();
    // 2. Only the position follows him; the camera keeps its own rotation. The one found stays
    // while it lives and keeps its name: a search by name every frame is not free.
    if (!hogeCam || hogeCam.name() != names::kCamera) hogeCam = world().find(names::kCamera);
    if (hogeCam) {
      hogeCam.setPosition({tmp.x, tmp.y + kCameraRise, tmp.z - kCameraBack});
    } else if (!cameraMissingLogged_) {
      world().log("MainR: scene \"" + world().sceneName() + "\" has no object \"" + names::kCamera + "\"");
      cameraMissingLogged_ = true;
    }
    // 3.
    const Cell cell = cellOf(tmp);
    mx = cell.x;
    my = cell.y;
    mz = cell.z;
    // 4. Crossing into or out of a cell outside the grid is a room change like any other.
    // His heading only matters then, and working it out of his rotation every frame is not free.
    if (cell != lastCell()) RoomChange(ninja.yaw());
  }
  // 11.
  RunAnimationStep();
}

void MainR::RoomChange(float yaw) {
  // 5.
  world().log("mx = " + std::to_string(mx) + " : my = " + std::to_string(my) + " : mz = " + std::to_string(mz) +
              " : Aria = " + std::to_string(ReciveAria));
  // 6. Any enemy object anywhere (a shot, a boss) keeps the room he leaves uncleared.
  const std::vector<GameObject> enemies = world().collectByTag(tags::kEnemyTag);
  if (enemies.empty())
    if (int* state = Edead.find(lastCell())) *state = kRoomCleared;
  for (const GameObject& e : enemies) world().destroy(e);
  // 7.
  for (const GameObject& h : world().collectByTag(tags::kHumanTag)) world().destroy(h);
  mxBox = mx;
  myBox = my;
  mzBox = mz;
  // 8.
  SpawnEncounter(yaw);
  // 9.
  BossRoomChecks();
  // 10.
  PlaceTownsperson();
  AreaSixPushBack();
}

void MainR::SpawnEncounter(float yaw) {
  const Cell cell = currentCell();
  const TemplateRef* enemy = Eput.find(cell);
  // An empty slot (a boss room, or a scene that leaves the template out) spawns nothing.
  if (!enemy || !*enemy || Edead.get(cell) != 0) return;
  const EncounterBand* band = encounterBandFor(ceilToInt(yaw));
  if (!band) return;
  if (band->kind == EncounterBand::Kind::Dummy) {
    if (PrefDamy) world().spawn(PrefDamy, {tmp.x, tmp.y - kDummyDrop, tmp.z}, Quat::identity());
    return;
  }
  const Quat turn = Quat::yaw(band->turn);
  for (i = 0; i < Ekaz.get(cell); ++i) {
    a = world().random().range(band->xFrom, band->xTo);
    c = world().random().range(band->zFrom, band->zTo);
    world().spawn(*enemy, {tmp.x + static_cast<float>(a), tmp.y, tmp.z + static_cast<float>(c)}, turn);
  }
}

void MainR::PlaceTownsperson() {
  const Cell cell = currentCell();
  const TemplateRef* person = Hput.find(cell);
  // Placed on every entry, cleared room or not.
  if (!person || !*person) return;
  world().spawn(*person, {hposX.get(cell), hposY.get(cell), hposZ.get(cell)}, Quat::yaw(kTownspersonTurn));
}

}  // namespace kelso
