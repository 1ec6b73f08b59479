// The magic buttons: the select button steps through the magic he holds, the magic button casts
// the selected one, and the end of the speed magic puts the walking forces back.
#include <algorithm>
#include <climits>
#include <iterator>

#include "player/my_move.h"
#include "state/names.h"

namespace kelso {
namespace {

enum Magic { kNone = 0, kOintment = 1, kBomb = 2, kFireBall = 3, kCure = 4, kSpeed = 5 };

// Item slots and their values.
constexpr int kOintmentSlot = 0, kBombSlot = 1, kFireSlot = 2, kCureSlot = 3, kSpeedSlot = 4;
constexpr int kHeld = 2, kCureSpent = 3;

// ImgChange entries on the magic button.
constexpr int kPictureOf[] = {0, 1, 2, 3, 4, 6};
constexpr int kCureSpentPicture = 5;

int pictureOf(int magic) {
  if (magic == kCure && MyMove::Item[kCureSlot] == kCureSpent) return kCureSpentPicture;
  return kPictureOf[magic];
}

// Item[slot] within [lo, hi]; a slot of -1 always holds.
struct SlotTest {
  int slot = -1;
  int lo = 0, hi = 0;
  bool holds() const { return slot < 0 || (MyMove::Item[slot] >= lo && MyMove::Item[slot] <= hi); }
};
constexpr SlotTest is(int slot, int value) {
  return {slot, value, value};
}
constexpr SlotTest atLeast(int slot, int value) {
  return {slot, value, INT_MAX};
}

// The first row for the current selection whose tests hold picks the next one.
struct SelectRow {
  int from;
  SlotTest a, b;
  int to;
};
constexpr SelectRow kSelectRows[] = {
    {kNone, is(kBombSlot, kHeld), {}, kBomb},
    {kOintment, is(kBombSlot, kHeld), {}, kBomb},
    {kBomb, is(kCureSlot, 0), is(kOintmentSlot, kHeld), kOintment},
    {kBomb, atLeast(kCureSlot, kHeld), {}, kCure},
    {kCure, is(kFireSlot, 0), is(kOintmentSlot, kHeld), kOintment},
    {kCure, is(kOintmentSlot, 0), is(kFireSlot, 0), kBomb},
    {kCure, is(kFireSlot, kHeld), {}, kFireBall},
    {kFireBall, is(kSpeedSlot, 0), is(kOintmentSlot, kHeld), kOintment},
    {kFireBall, is(kOintmentSlot, 0), is(kSpeedSlot, 0), kBomb},
    {kFireBall, is(kSpeedSlot, kHeld), {}, kSpeed},
    {kSpeed, is(kOintmentSlot, kHeld), {}, kOintment},
    {kSpeed, is(kOintmentSlot, 0), {}, kBomb},
};

// Where the bomb and the fire ball appear; their own +x axis points the way he faces.
struct ShotRow {
  int code;  // DIST
  Vec3 bomb;
  Vec3 fire;
  float yaw;
};
constexpr ShotRow kShotRows[] = {
    {1, {-1, 1, 0}, {-0.8f, 1.2f, 0}, 180},
    {2, {1, 1, 0}, {0.8f, 1.2f, 0}, 0},
    {3, {0, 1, 1}, {0, 1.2f, 0.8f}, 270},
    {4, {0, 1, -1}, {0, 1.2f, -0.8f}, 90},
};

constexpr float kOintmentHeal = 20;

struct Gait {
  float power;
  float cap;
};
constexpr Gait kWalking{1000, 600};
constexpr Gait kSpeedMagic{2800, 1200};

// The cure magic in this room of area 9 takes its blocker out of play.
constexpr int kCureRoomArea = 9;
constexpr int kCureRoom[] = {5, 0, 3};
constexpr char kCureRoomBlocker[] = "area9Tes5";
constexpr Vec3 kBlockerAway{-36.3f, -2.07f, -21.9f};

void setGait(MyMove& m, const Gait& g) {
  m.power = m.powerZ = g.power;
  m.maxSpeed = m.maxspeedZ = g.cap;
}

void heal(MyMove& m, float amount) {
  m.world().spawn(m.CureObj, m.gameObject().position(), Quat::identity());
  MyMove::hp = std::min(MyMove::hp + amount, MyMove::maxhp);
  m.RefreshHud();
}

// The bomb and the fire ball: one at a time, found by their copy names.
void throwShot(MyMove& m, const TemplateRef& tmpl, const char* cloneName, Vec3 ShotRow::*offset) {
  if (m.world().find(cloneName)) return;
  auto row = std::find_if(std::begin(kShotRows), std::end(kShotRows), [&m](const ShotRow& r) { return r.code == m.DIST; });
  if (row == std::end(kShotRows)) return;  // a facing code the scene set wrongly throws nothing
  m.world().spawn(tmpl, m.gameObject().position() + (*row).*offset, Quat::yaw(row->yaw));
  if (m.animatorz) m.animatorz->setTrigger(names::anim::kMagicTrigger);
}

void castOintment(MyMove& m) {
  heal(m, kOintmentHeal);
  m.magicSelct = kNone;
  MyMove::Item[kOintmentSlot] = 0;
  m.SetButtonPicture(names::kMagicButton, pictureOf(kNone));
  m.SetItemPanel(kOintmentSlot, false);
}

void castBomb(MyMove& m) {
  throwShot(m, m.BomObj, names::kBombClone, &ShotRow::bomb);
}
void castFireBall(MyMove& m) {
  throwShot(m, m.FireObj, names::kFireBallClone, &ShotRow::fire);
}

void castCure(MyMove& m) {
  if (MyMove::Item[kCureSlot] == kCureSpent) return;
  MyMove::Item[kCureSlot] = kCureSpent;
  m.SetButtonPicture(names::kMagicButton, kCureSpentPicture);
  heal(m, static_cast<float>(MyMove::mp));
  if (MyMove::Aria != kCureRoomArea) return;
  m.ComputeCell();
  if (m.itiX == kCureRoom[0] && m.itiY == kCureRoom[1] && m.itiZ == kCureRoom[2]) {
    GameObject blocker = m.world().find(kCureRoomBlocker);
    if (GameObject first = blocker.firstChild()) first.setPosition(kBlockerAway);
  }
}

void castSpeed(MyMove& m) {
  if (m.animatorz) m.animatorz->setTrigger(names::anim::kMagicTrigger);
  setGait(m, kSpeedMagic);
}

// Indexed by the selection; none casts nothing.
void (*const kCasts[])(MyMove&) = {nullptr, castOintment, castBomb, castFireBall, castCure, castSpeed};

}  // namespace

void MyMove::BTsel() {
  auto row = std::find_if(std::begin(kSelectRows), std::end(kSelectRows),
                          [this](const SelectRow& r) { return r.from == magicSelct && r.a.holds() && r.b.holds(); });
  if (row == std::end(kSelectRows)) return;
  magicSelct = row->to;
  SetButtonPicture(names::kMagicButton, pictureOf(magicSelct));
}

void MyMove::MagicOn() {
  // One cast a press: the ointment clears the selection before anything else could read it.
  if (magicSelct < 0 || magicSelct >= static_cast<int>(std::size(kCasts)) || !kCasts[magicSelct]) return;
  kCasts[magicSelct](*this);
}

void MyMove::MagicOff() {
  setGait(*this, kWalking);
}

}  // namespace kelso
