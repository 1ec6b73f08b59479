#include "enemies/ehuwa.h"

#include <cmath>
#include <string>

#include "enemies/enemy_names.h"
#include "platform/world.h"
#include "state/names.h"

namespace kelso {
namespace {

using Stats = Ehuwa::Stats;
using Row = enemy::AreaRow<Stats>;
namespace en = enemy_names;

constexpr Stats kVirus{8, 7.5f, 35, Ehuwa::Dropper};
constexpr Stats kTop{13, 9.5f, 35};

constexpr Row kRows[] = {
    {4, nullptr, {1, 5, 25}}, {5, nullptr, {0, 5.5f, 30}}, {6, nullptr, {1, 5, 25}},     {7, nullptr, {1, 5, 25}},
    {8, nullptr, {1, 5, 25}}, {9, nullptr, {3, 5.2f, 26}}, {11, nullptr, {6, 5.6f, 31}}, {13, nullptr, {6, 7.5f, 35, Ehuwa::Dropper}},
    {14, nullptr, kTop},      {14, en::kVirus, kVirus},    {16, nullptr, kTop},          {16, en::kHuwa, {6, 5.6f, 31}},
    {16, en::kVirus, kVirus},
};

// The minions the speed guardian names "toge" are the same in every area.
constexpr int kTogeHp = 0;
constexpr float kTogeMaxSpd = 7;
constexpr float kTogePow = 29;

constexpr float kFacing = 180;
constexpr float kAlmostStill = 1;
constexpr float kShotDrop = 2;

// Signs of the push along its own right and forward axes, by diagonal code.
struct Diagonal {
  float right, forward;
};
constexpr Diagonal kDiagonals[] = {{0, 0}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};

}  // namespace

void Ehuwa::start() {
  scatterTimer();
  a = drawCode();
  setYaw(kFacing);
  const Stats s = settleIn<Stats>(kRows);
  ehp = s.ehp;
  maxSpd = s.maxSpd;
  powX = powZ = s.pow;
  strongS = s.strongS;
  if (gameObject().name() == names::kToge) {
    ehp = kTogeHp;
    maxSpd = kTogeMaxSpd;
    powX = powZ = kTogePow;
  }
  rigidy = gameObject().rigidBody();
}

void Ehuwa::fixedUpdate() {
  if (wanderTimerFires()) {
    a = drawCode();
    if (strongS == Dropper) spawnShot(gameObject().position() + Vec3{0, kShotDrop, 0}, 180);
  }
  if (!rigidy) return;
  const Vec3 v = rigidy->velocity();
  nowSpd = std::fabs(v.x) + std::fabs(v.z);
  if (nowSpd < kAlmostStill) a = drawCode();
  if (maxSpd > nowSpd) {
    const Diagonal d = kDiagonals[a >= 1 && a <= 4 ? a : 0];
    GameObject self = gameObject();
    rigidy->addForce(self.right() * (d.right * powX) + self.forward() * (d.forward * powZ), ForceMode::Force);
  }
}

void Ehuwa::onWall() {
  a = drawCode();
  world().log(enemy_names::kFloaterWallLine + std::to_string(a));
}

void Ehuwa::registerClass(ClassRegistry& reg) {
  auto b = reg.add<Ehuwa>("Ehuwa");
  commonFields(b);
}

}  // namespace kelso
