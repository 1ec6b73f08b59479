// The sword button: a swing that throws a sword wave ahead of the swordsman. The physics step
// starts the sword timer (movement.cpp); a swing is refused while it runs.
#include <algorithm>
#include <iterator>

#include "player/my_move.h"
#include "state/names.h"

namespace kelso {
namespace {

// The wave's own +x axis points the way he faces.
struct WaveRow {
  int code;  // DIST
  Vec3 offset;
  float yaw;
};
constexpr WaveRow kWaveRows[] = {
    {1, {-1, 1.5f, 0}, 180},
    {2, {1, 1.5f, 0}, 0},
    {3, {0, 1.5f, 1}, 270},
    {4, {0, 1.5f, -1}, 90},
};

}  // namespace

void MyMove::ShowdOn() {
  if (deltaSWD > 0) return;
  swdFlg = 2;
  if (animatorz) animatorz->setTrigger(names::anim::kSwdTrigger);
  auto row = std::find_if(std::begin(kWaveRows), std::end(kWaveRows), [this](const WaveRow& r) { return r.code == DIST; });
  if (row == std::end(kWaveRows)) return;  // a facing code the scene set wrongly throws nothing
  world().spawn(SwdObject, gameObject().position() + row->offset, Quat::yaw(row->yaw));
}

}  // namespace kelso
