// The mini-boss steps of the floating figure: its copy "P-Vazz3-2(Clone)" in area 5 shows the
// boss gauge, keeps to its room by turning at fixed world limits, and at its death opens the
// lock of its room. Unlike the bosses it leaves the swordsman's height free.
#include "enemies/evazz.h"
#include "state/names.h"

namespace kelso {
namespace {

constexpr float kMiniBossHitPoints = 16;
// The limits of its room and the move codes they set.
constexpr float kSouth = 114.2f, kNorth = 137.95f, kEast = 185.86f, kWest = 165.63f;
constexpr int kAtSouth = 1, kAtNorth = 0, kAtEast = 2, kAtWest = 3;
constexpr float kCeiling = 0.5f, kFloorBack = 0.39f;

}  // namespace

void Evazz::miniBossStartUp() {
  miniBoss_ = ReciveAria == kMiniBossArea && gameObject().name() == kMiniBossCopy;
  if (!miniBoss_) return;
  maxehp = kMiniBossHitPoints;
  ActPanel = world().find(names::kBossGauge);
  if (ActPanel) ActPanel.setLocalScale(Vec3::one());
}

void Evazz::afterDamage() {
  if (miniBoss_ && ActPanel) ActPanel.setLocalScale({static_cast<float>(stats.ehp) / maxehp, 1, 1});
}

void Evazz::miniBossBox() {
  GameObject self = gameObject();
  if (self.position().z < kSouth) doPat = kAtSouth;
  if (self.position().z > kNorth) doPat = kAtNorth;
  if (self.position().x > kEast) doPat = kAtEast;
  if (self.position().x < kWest) doPat = kAtWest;
  const Vec3 p = self.position();
  if (p.y > kCeiling) self.setPosition({p.x, kFloorBack, p.z});
}

void Evazz::miniBossDeath() {
  ObjDestroyer = world().find(names::kLockBoxR);
  if (ObjDestroyer) world().destroy(ObjDestroyer);
  if (ActPanel) ActPanel.setLocalScale(Vec3::zero());
}

}  // namespace kelso
