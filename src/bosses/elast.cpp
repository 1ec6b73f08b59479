#include "bosses/elast.h"

#include <span>

#include "state/names.h"

namespace kelso {
namespace {

constexpr int kStartCode = 1;
constexpr float kOpeningTime = 2;
constexpr Vec3 kShotRise{0, 1, 0};
// An approach runs while the timer is below this; arriving jumps it to kAttackMark.
constexpr float kApproach = 0.5f;
constexpr float kAttackMark = 1;

// The aimed series: a shot in each window; the first is one or two steps wide.
constexpr float kSeriesHold = 0.5f, kSeriesFirstUntil = 0.53f;
struct SeriesShot {
  float from, to, jumpTo;
  bool ends;
};
constexpr SeriesShot kSeriesShots[] = {{1.5f, 2, 2.1f, false}, {3, 3.5f, 3.6f, false}, {4.5f, 5, 5.6f, true}};

// The orbit circles a quarter turn a second, shooting every 50 steps and at random.
constexpr float kCircling = 0.9f;
constexpr float kOrbitDegreesPerSecond = 90;
constexpr int kOrbitShotEvery = 50;
constexpr int kOrbitExtraDraws = 300, kOrbitExtraDraw = 77;
constexpr float kOrbitTime = 18;

// The wall volley: the first volley in (0.9, 2), the second a second later, the end after 5.5.
constexpr float kVolleyFrom = 0.9f, kVolleyUntil = 2, kVolleyMark = 2;
constexpr float kSecondFrom = 1.9f, kSecondUntil = 3, kSecondAt = 3, kSecondMark = 4.5f;
constexpr float kVolleyEndFrom = 4.4f, kVolleyEnd = 5.5f;
constexpr float kWallHeight = 104.86f;
struct Layout {
  float yaw;
  std::span<const Vec3> at;  // (x, 0, z)
};
constexpr Vec3 kLayout0[] = {{137.1f, 0, 390.99f},  {131.61f, 0, 390.99f}, {125.66f, 0, 390.99f},
                             {120.35f, 0, 390.99f}, {115.3f, 0, 390.99f},  {137.1f, 0, 385.15f},
                             {137.1f, 0, 379.76f},  {137.1f, 0, 374.08f},  {137.1f, 0, 369.13f}};
constexpr Vec3 kLayout1[] = {{110.36f, 0, 390.99f}, {131.61f, 0, 390.99f}, {125.66f, 0, 390.99f},
                             {120.35f, 0, 390.99f}, {115.3f, 0, 390.99f},  {110.36f, 0, 385.15f},
                             {110.36f, 0, 379.76f}, {110.36f, 0, 374.08f}, {110.36f, 0, 369.13f}};
constexpr Vec3 kLayout2[] = {{137.19f, 0, 388.9f}, {138.1f, 0, 385.26f},  {138.93f, 0, 381.35f}, {139.87f, 0, 377.17f},
                             {140.62f, 0, 372.8f}, {141.25f, 0, 368.93f}, {141.98f, 0, 365.48f}};
constexpr Layout kLayouts[] = {{225, kLayout0}, {135, kLayout1}, {270, kLayout2}};

// The chase: ten seconds along the axes, a small aimed shot from the start point every 60 steps.
constexpr float kChaseTime = 10;
constexpr int kChaseShotEvery = 60;

// The ring burst at the arena centre.
constexpr float kRingFrom = 0.9f, kRingUntil = 2, kRingMark = 3;
constexpr float kRingEndFrom = 2.9f, kRingEnd = 4.5f;
struct RingShot {
  float dx, dz, yaw;
};
constexpr RingShot kRingShots[] = {{0, -1.5f, 180}, {1.5f, -1.5f, 135},  {1.5f, 0, 90},   {1.5f, 1.5f, 45},
                                   {0, 1.5f, 0},    {-1.5f, -1.5f, 225}, {-1.5f, 0, 270}, {-1.5f, 1.5f, 315}};

constexpr int kPatternDraws = 6;
constexpr float kYawEast = 90, kYawWest = 270, kYawNorth = 0, kYawSouth = 180;

}  // namespace

Elast::Elast() {
  ehp = maxehp = 250;
  Espd = 0.14f;
  a = kStartCode;
}

void Elast::start() {
  findSwordsman();
  turnTo(kStartCode);
  captureCreation();
  Espd = 0.14f;
  ehp = maxehp = 250;
  fillGauge();
  takeAnimator();
  lockHeight();
}

// Each block runs when the code holds its value on reaching it, so an attack that ends by
// setting 99 hands over to the draw in the same step.
void Elast::fixedUpdate() {
  if (bosPat == Opening) opening();
  if (bosPat == Series) series();
  if (bosPat == Orbit) orbit();
  if (bosPat == WallVolley) wallVolley();
  if (bosPat == Chase) chase();
  if (bosPat == Ring) ring();
  if (bosPat == Draw) draw();
}

void Elast::shot() {
  spawnAt(EtamaLB, position() + kShotRise, gameObject().yaw());
}

void Elast::opening() {
  moveForward(Espd);
  delta += step();
  if (delta > kOpeningTime) {
    bosPat = Draw;
    delta = 0;
    drawHeading();
  }
}

void Elast::series() {
  delta += step();
  if (delta <= kSeriesHold) return;
  look();
  if (delta < kSeriesFirstUntil) {
    shot();
    return;
  }
  for (const SeriesShot& s : kSeriesShots) {
    if (!enemy::between(s.from, delta, s.to)) continue;
    shot();
    delta = s.jumpTo;
    if (s.ends) bosPat = Draw;
    return;
  }
}

void Elast::orbit() {
  if (delta < kApproach) {
    moveToward(defo, Espd);
    if (position().z == defo.z) {
      cnt = 0;
      delta = kAttackMark;
    }
  }
  if (delta > kCircling) {
    delta += step();
    ++cnt;
    gameObject().rotateAround(cir, Vec3::up(), step() * kOrbitDegreesPerSecond);
    look();
    if (cnt % kOrbitShotEvery == 0) shot();
    randou = world().random().range(0, kOrbitExtraDraws);
    if (randou == kOrbitExtraDraw) shot();
  }
  if (delta > kOrbitTime) {
    delta = 0;
    bosPat = Draw;
  }
}

void Elast::wallLayout() {
  randou = world().random().range(0, static_cast<int>(std::size(kLayouts)));
  const Layout& l = kLayouts[randou];
  for (const Vec3& p : l.at) spawnAt(EtamaSB, {p.x, kWallHeight, p.z}, l.yaw);
}

void Elast::wallVolley() {
  if (delta < kApproach) {
    moveToward(defo, Espd);
    if (position().z == defo.z) {
      look();
      trigger(names::anim::kEmagicTrig);
      delta = kAttackMark;
    }
  }
  if (enemy::between(kVolleyFrom, delta, kVolleyUntil)) {
    wallLayout();
    delta = kVolleyMark;
  }
  if (enemy::between(kSecondFrom, delta, kSecondUntil)) {
    delta += step();
    if (delta > kSecondAt) {
      wallLayout();
      trigger(names::anim::kEmagicTrig);
      delta = kSecondMark;
    }
  }
  if (delta > kVolleyEndFrom) {
    delta += step();
    if (delta > kVolleyEnd) {
      delta = 0;
      bosPat = Draw;
    }
  }
}

void Elast::chase() {
  delta += step();
  ++cnt;
  if (delta < kChaseTime) {
    const Vec3 p = swordsmanPosition();
    auto go = [&](float yaw) {
      setYaw(yaw);
      moveForward(Espd);
    };
    if (position().x < p.x) go(kYawEast);
    if (position().x > p.x) go(kYawWest);
    if (position().z < p.z) go(kYawNorth);
    if (position().z > p.z) go(kYawSouth);
  }
  if (cnt % kChaseShotEvery == 0) spawnAt(EtamaSA, defo + kShotRise, 0);
  if (delta > kChaseTime) {
    delta = 0;
    bosPat = Draw;
    cnt = 0;
  }
}

void Elast::ring() {
  if (delta < kApproach) {
    moveToward(cir, Espd);
    if (position().x == cir.x && position().z == cir.z) {
      look();
      trigger(names::anim::kEmagicTrig2);
      delta = kAttackMark;
    }
  }
  if (enemy::between(kRingFrom, delta, kRingUntil)) {
    const Vec3 at = position();
    for (const RingShot& r : kRingShots) spawnAt(EtamaLB, at + Vec3{r.dx, 0, r.dz} + kShotRise, r.yaw);
    delta = kRingMark;
  }
  if (delta > kRingEndFrom) {
    delta += step();
    if (delta > kRingEnd) {
      delta = 0;
      bosPat = Draw;
    }
  }
}

void Elast::draw() {
  doPat = world().random().range(0, kPatternDraws);
  if (doPat < Series || doPat > Ring) return;  // 0: stand and draw again next step
  delta = 0;
  bosPat = doPat;
  if (bosPat == Series) {
    look();
    trigger(names::anim::kEmagicTrig2);
  }
  if (bosPat == Chase) cnt = 0;
}

// A sword wave that finds it still walking to the place of its attack makes it attack where it
// stands.
void Elast::hitReaction(Weapon w) {
  if (w != Weapon::Sword) return;
  if (bosPat == WallVolley && delta < kApproach) {
    look();
    trigger(names::anim::kEmagicTrig);
    delta = kAttackMark;
  } else if (bosPat == Orbit && delta < kApproach) {
    cnt = 0;
    delta = kAttackMark;
  } else if (bosPat == Ring && delta < kApproach) {
    look();
    trigger(names::anim::kEmagicTrig2);
    delta = kAttackMark;
  }
}

void Elast::onSwordsman() {
  if (bosPat != Chase) return;
  delta = 0;
  bosPat = Draw;
  cnt = 0;
}

void Elast::unlock() {
  hide(names::kLockA16L);
}

void Elast::registerClass(ClassRegistry& reg) {
  auto b = reg.add<Elast>("Elast");
  commonFields(b).field("EtamaLB", &Elast::EtamaLB).field("EtamaSB", &Elast::EtamaSB).field("EtamaSA", &Elast::EtamaSA);
}

}  // namespace kelso
