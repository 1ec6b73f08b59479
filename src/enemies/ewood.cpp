/*
 * Switches a charger between ambling and charging, depending on whether the swordsman is in line
 * with it. lineUpCharge() is asked on every step, and its answer, kept in maai, decides whether
 * the next step ambles. The heading code in a is shared by the amble, the charge and the shield
 * test, so it has to match the way the enemy faces. Shooters fire at each turn of the amble and at
 * intervals while in line.
 */
#include "enemies/ewood.h"

#include "enemies/enemy_names.h"
#include "platform/world.h"
#include "state/names.h"

namespace kelso {
namespace {

using Stats = Ewood::Stats;
using Row = enemy::AreaRow<Stats>;
namespace en = enemy_names;

// The negative Espd makes the charge run backwards, so this one retreats while it faces the
// swordsman.
constexpr Stats kSnowman{.ehp = 13, .Espd = -0.2f, .EspdR = 0.06f, .ranger = 3, .strongS = Ewood::Shooter};
constexpr Stats kMummy{.ehp = 13, .Espd = 0.07f, .EspdR = 0.05f, .ranger = 3, .strongS = Ewood::Shielded};

constexpr Row kRows[] = {
    {1, nullptr, {.ehp = 0, .Espd = 0.05f}},
    {4, nullptr, {.ehp = 1, .Espd = 0.06f}},
    {8, nullptr, {.ehp = 1, .Espd = 0.08f, .ranger = 3}},
    {9, nullptr, {.ehp = 4, .Espd = 0.07f, .EspdR = 0.04f, .ranger = 3}},
    {13, nullptr, {.ehp = 13, .Espd = 0.06f, .EspdR = 0.04f, .ranger = 3, .strongS = Ewood::Shielded}},
    {13, names::kBosMira, {.ehp = 34, .Espd = 0.06f, .EspdR = 0.04f, .ranger = 3, .strongS = Ewood::Shielded}},
    {14, en::kSnowman, kSnowman},
    {14, en::kMummy, kMummy},
    {16, en::kBones, {.ehp = 24, .Espd = 0.07f, .EspdR = 0.05f, .ranger = 3, .strongS = Ewood::Shielded}},
    {16, en::kSnowman, kSnowman},
    {16, en::kMummy, kMummy},
};

constexpr float kShotAhead = 1.5f;
constexpr Vec3 kRewardHP{275.68f, 49.44f, 187.67f};
constexpr Vec3 kRewardBreak3Fi{-109, -26, -60};
constexpr Vec3 kRewardBreak1F{-109, -12, -60};

using enemy::between;
using enemy::within;

}  // namespace

void Ewood::start() {
  OBJninja = world().find(names::kSwordsman);
  scatterTimer();
  drawDirection();
  settleIn(kRows);
}

void Ewood::shootToward(float yaw) {
  // Compares exact values, so callers must pass 0, 90, 180 or 270; whatever is not one of the
  // first three gets code 4.
  int code = yaw == 180 ? 1 : yaw == 0 ? 2 : yaw == 90 ? 3 : 4;
  spawnShot(gameObject().position() + enemy::headingDirection(code) * kShotAhead, yaw);
}

void Ewood::fixedUpdate() {
  GameObject self = gameObject();
  // Still holds the previous step's answer, so on the step when he comes into line the amble runs
  // once more before the charge. An EspdR of 0 makes it stand and only turn.
  if (maai == 0) {
    moveForward(stats.EspdR);
    if (wanderTimerFires()) {
      drawDirection();
      if (stats.strongS == Shooter) shootToward(enemy::headingYaw(a));
    }
  }
  // The callback stores the code before takeHeading(), which keeps a in step with the facing for
  // ignores().
  const bool inLine = lineUpCharge(static_cast<float>(stats.ranger), stats.Espd, [this](int code) {
    a = code;
    takeHeading();
  });
  maai = inLine ? 2 : 0;
  if (stats.strongS == Shooter && maai == 2) {
    delta += step();
    if (delta > period()) {
      delta = 0;
      const float psi = self.yaw();
      // Rounds the yaw to the exact quarter turn that shootToward() needs: 175 becomes 180. A yaw
      // outside the four ranges, such as 65, fires nothing, and the timer has already been reset.
      if (between(160, psi, 200))
        shootToward(180);
      else if (psi < 60)
        shootToward(0);
      else if (between(70, psi, 110))
        shootToward(90);
      else if (between(250, psi, 290))
        shootToward(270);
    }
  }
}

bool Ewood::ignores(Weapon w) {
  if (w != Weapon::Sword || stats.strongS != Shielded) return false;
  const float theta = swordsmanYaw();
  // Tests the heading code against the swordsman's yaw. Code 2 faces yaw 0, so a swordsman at 180
  // meets the shield, while one at 0 is behind it and his wave counts.
  const bool faceToFace = (a == 2 && within(160, theta, 200)) || (a == 1 && theta <= 60) || (a == 4 && within(70, theta, 110)) ||
                          (a == 3 && within(250, theta, 290));
  // Without an audio source the wave is still blocked, only silently.
  if (faceToFace)
    if (AudioSource* s = gameObject().audio()) s->playOneShot(sound1);
  return faceToFace;
}

void Ewood::die(Weapon /*w*/) {
  if (gameObject().name() == names::kBosMira) {
    world().log(enemy::enemyListLine(world()));
    // This enemy is still to go through standardDeath(), so 1 means no other is left. If others
    // outlive it, the reward stays where it is, as their own deaths do not pass this name test.
    if (enemy::liveEnemies(world()) == 1) {
      if (GameObject o = world().find(names::kTresHP)) o.setPosition(kRewardHP);
      if (GameObject o = world().find(enemy_names::kBreak3Fi)) o.setPosition(kRewardBreak3Fi);
      if (GameObject o = world().find(enemy_names::kBreak1F)) o.setPosition(kRewardBreak1F);
    }
  }
  standardDeath();
}

void Ewood::registerClass(ClassRegistry& reg) {
  auto b = reg.add<Ewood>("Ewood");
  commonFields(b).field("sound1", &Ewood::sound1);
}

}  // namespace kelso
